#pragma once

#include "base/seeded_random.h"
#include "engine/animation/ui_particles.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/pointer_handlers.h"

namespace Pourwell::Lobby
{
namespace LobbyIdlePicker
{
/// Any index below count but the previous one, each as likely.
int Next(int count, int previous, SeededRandom& random);
} // namespace LobbyIdlePicker

/// The lobby's otter: it chains idle clips, wears the player's skin and answers a tap.
class UI_LobbyCharacterIdle final : public Component, public IClickHandler
{
public:
    static constexpr const char* ChristmasSkinPrefix = "Christmas/Christmas_";

    /// The colour skin that was last applied, for other screens' otters. Empty until the lobby has shown.
    static const std::string& CurrentSkin();
    static void SetCurrentSkin(std::string skin);
    static void ResetStatics() { SetCurrentSkin({}); }

    /// The tap effect is played under the anchor.
    UI_LobbyCharacterIdle(UiRig& animation, Ref<UiRect> tapEffectAnchor);

    /// Takes the colour skin of the player's avatar. For one that the rig lacks it keeps its earlier skin, which at
    /// first is a random one.
    void WearAvatarSkin(const std::string& avatarSkin);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WearSelectedAvatar();
    void ChooseSkeleton();
    void ApplySkin();
    void PlayNextIdle();
    void PlayTapEffect();

    Ref<UiRig> _animation;
    Ref<UiRect> _tapEffectAnchor;
    Ref<UiParticles> _tapEffect;
    RigDataPtr _defaultSkeleton;
    std::vector<std::string> _colorSkins;
    std::string _colorSkin;
    SeededRandom _random{Random::Range(0, MaxInt)};
    int _current = -1;
    bool _playingTap = false;
    bool _christmas = false;
};
} // namespace Pourwell::Lobby
