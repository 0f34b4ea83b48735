/*
 * Builds a canvas with one switched-off variant for each entry of Looks. Switching a variant on
 * starts its Announcement, which runs the whole show as one sequence on unscaled time. The embers
 * take their timing from the same constants, so the sequence and the particles end together.
 * Change the constants rather than single numbers, because the player takes the end of the
 * particles as the end of the intro.
 */
#include "board_view/effects/difficulty_intro_layout.h"

#include "board_view/effects/difficulty_intro_player.h"
#include "engine/animation/ui_particles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "localization/loc_key.h"
#include "ui/kit/kit.h"

namespace Pourwell::View::DifficultyIntroLayout
{
namespace
{
/// The curtain of the scene change still hides much of the first second.
constexpr float ShowSeconds = 2.7f;
constexpr float FadeSeconds = 0.25f;
constexpr float PopSeconds = 0.4f;
constexpr float BadgeDelay = 0.15f;

struct Look
{
    std::string_view name;
    const char* titleKey;
    std::string_view badgeKey;
    Tone tone;
    Color dim;
    Color glow;
};

// The names come from DifficultyIntroPlayer, which finds a variant by comparing them with the
// names of the children.
constexpr std::array Looks{
    Look{DifficultyIntroPlayer::HardVariantName, LocKey::Lobby_Hard, "board/intro/badge_violet", Tone::Violet,
         Color::Hex(0x24104f, 0.72f), Color::Hex(0xc49bff)},
    Look{DifficultyIntroPlayer::VeryHardVariantName, LocKey::Lobby_SuperHard, "board/intro/badge_red", Tone::Red,
         Color::Hex(0x3d0714, 0.72f), Color::Hex(0xff8a50)},
};

/// Fades its variant in, pops the ribbon, slams the badge down on it, and fades all out again.
class Announcement final : public Component
{
public:
    Announcement(SceneObject& ribbon, SceneObject& badge) : _ribbon(ribbon), _badge(badge) {}

protected:
    // Sets the start values before the tweens run, so that the finished look does not flash up
    // first. The sequence fades in until 0.25 s, opens the ribbon until 0.4 s, pops the badge from
    // 0.15 to 0.55 s and shakes it after that. The fade out takes the time from 2.45 to 2.7 s.
    void OnEnable() override
    {
        GroupAlpha& group = Object().GetOrAdd<GroupAlpha>();
        group.SetAlpha(0.0f);
        // Only x starts at zero, so the ribbon opens sideways at its full height.
        _ribbon->SetLocalScale({0.0f, 1.0f});
        _badge->SetLocalScale(0.0f);
        Sequence(*this)
            .Append(UiTween::Fade(group, 1.0f, FadeSeconds))
            .Join(Tween::Scale(*_ribbon, 1.0f, PopSeconds).Ease(Ease::OutBack))
            .Insert(BadgeDelay, Tween::Scale(*_badge, 1.0f, PopSeconds).Ease(Ease::OutBack, 3.0f))
            .Insert(BadgeDelay + PopSeconds, Tween::PunchRotation(*_badge, 9.0f, 0.7f, 8))
            .Insert(ShowSeconds - FadeSeconds, UiTween::Fade(group, 0.0f, FadeSeconds))
            .Unscaled();
    }

private:
    Ref<SceneObject> _ribbon;
    Ref<SceneObject> _badge;
};

/// The last of them dies as the announcement fades, which ends the intro.
ParticleSettings Embers(const Look& look)
{
    // Emission stops one lifetime before the end: 2.7 - 0.9 = 1.8 s, so a particle born last dies
    // at 2.7 s. The burst comes at 0.15 + 0.25 = 0.4 s, while the badge is still popping.
    constexpr float Lifetime = 0.9f;
    return {.sprites = {Sprites::Find("particles/sparkle"), Sprites::Find("particles/dot")},
            .duration = ShowSeconds - Lifetime,
            .unscaledTime = true,
            .rate = 60.0f,
            .bursts = {{BadgeDelay + FadeSeconds, 40}},
            .shapeSize = {4.0f, 3.0f},
            .lifetime = Lifetime,
            .speed = {3.0f, 8.0f},
            .size = {0.2f, 0.6f},
            .colors = {look.glow, Color::White(), Color::Hex(0xffe066)},
            .gravity = -2.0f,
            .drag = 1.2f,
            .sizeOverLife = {{0.5f, 1.0f}, {1.0f, 0.0f}}};
}

void BuildVariant(UiRect& root, const Look& look)
{
    constexpr Vec2 BadgePosition{0.0f, 230.0f};

    UiRect& variant = Kit::Fill(root, std::string(look.name));
    // Switched off before the Announcement is added, so that its OnEnable waits for the player.
    variant.SetActive(false);
    Kit::Fill(variant, "Dim").Add<Image>(look.dim);
    Kit::Rays(variant, BadgePosition, 1250.0f, look.glow.WithAlpha(0.7f));
    UiRect& embers = Kit::Node(variant, "Embers", {BadgePosition, {}});
    embers.Add<UiParticles>();
    embers.Add<ParticleEmitter>(Embers(look));

    // The announcement scales this outer node, and the ribbon inside it follows.
    UiRect& ribbon = Kit::Node(variant, "Title", {{0.0f, -90.0f}, {}});
    Kit::Ribbon(ribbon, "Ribbon", Kit::Key(look.titleKey), {{}, {900.0f, 210.0f}}, look.tone);
    Image& badge = Kit::Picture(variant, "Badge", look.badgeKey, {BadgePosition, {560.0f, 560.0f}});
    variant.Add<Announcement>(ribbon.Object(), badge.Object());
}
} // namespace

void Build(SceneObject& root)
{
    UiRect& rect = root.Add<Canvas>().GetRect();
    for (const Look& look : Looks)
        BuildVariant(rect, look);
}
} // namespace Pourwell::View::DifficultyIntroLayout
