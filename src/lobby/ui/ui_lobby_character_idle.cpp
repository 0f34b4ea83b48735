/*
 * Keeps a rigged character playing random idle clips in the colour of the player's avatar, and
 * answers taps with a clip and a burst of particles. OnEnable picks the rig, then the skin, then
 * starts the first clip; from there each ClipCompleted leads to PlayNextIdle, which picks another.
 * A tap interrupts the idle clip, and the end of its own clip returns the character to the same
 * loop. Profile changes dress the character again while it is enabled.
 */
#include "lobby/ui/ui_lobby_character_idle.h"

#include "account/profile/profile_runtime.h"
#include "app/settings/setting.h"
#include "engine/animation/particle_emitter.h"
#include "engine/system/engine_state.h"
#include "ui/effects/christmas_theme.h"

namespace Pourwell::Lobby
{
namespace
{
// The Christmas rig extends the everyday one, and so has the same clips.
constexpr std::array IdleAnimations{"A_idle1", "A_idle2", "A_idle4"};
constexpr const char* TapAnimation = "A_idle3";
constexpr const char* ChristmasRig = "otter_christmas";

// Held in the engine's state, so that CurrentSkin can be asked without an instance of the
// character.
struct WornSkin
{
    std::string name;
};

ParticleSettings TapBurst()
{
    return {.sprites = {Sprites::Find("particles/star"), Sprites::Find("particles/sparkle"),
                        Sprites::Find("particles/bubble")},
            .playOnEnable = false,
            .unscaledTime = true,
            .bursts = {{0.12f, 22}},
            .shapeSize = {3.6f, 3.0f},
            .spread = 240.0f,
            .lifetime = {0.7f, 1.1f},
            .speed = {5.0f, 9.0f},
            .size = {0.35f, 0.7f},
            .spin = {-160.0f, 160.0f},
            .colors = {Color::White(), Color::Hex(0xffe066), Color::Hex(0xffb3cd)},
            .gravity = 4.0f,
            .drag = 2.0f,
            .sizeOverLife = {{0.0f, 0.3f}, {0.15f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}}};
}
} // namespace

int LobbyIdlePicker::Next(int count, int previous, SeededRandom& random)
{
    if (count < 2)
        return 0;
    if (previous < 0 || previous >= count)
        return random.Next(count);
    // One fewer is drawn and the previous index is stepped over, which leaves the others equally
    // likely. With a count of 3 and a previous 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
    const int drawn = random.Next(count - 1);
    return drawn >= previous ? drawn + 1 : drawn;
}

const std::string& UI_LobbyCharacterIdle::CurrentSkin()
{
    return EngineState<WornSkin>().name;
}

void UI_LobbyCharacterIdle::SetCurrentSkin(std::string skin)
{
    EngineState<WornSkin>().name = std::move(skin);
}

UI_LobbyCharacterIdle::UI_LobbyCharacterIdle(UiRig& animation, Ref<UiRect> tapEffectAnchor)
    : _animation(animation), _tapEffectAnchor(std::move(tapEffectAnchor)), _defaultSkeleton(animation.Data()),
      _colorSkins(animation.SkinNames())
{
}

void UI_LobbyCharacterIdle::WearAvatarSkin(const std::string& avatarSkin)
{
    // An unknown name leaves the earlier colour in place.
    if (std::ranges::count(_colorSkins, avatarSkin) > 0)
        _colorSkin = avatarSkin;
    ApplySkin();
}

void UI_LobbyCharacterIdle::OnPointerClick(const PointerEvent&)
{
    // Further taps are ignored until PlayNextIdle clears the flag, so the tap clip is not
    // restarted halfway.
    if (std::exchange(_playingTap, true))
        return;
    _animation->Play(TapAnimation);
    PlayTapEffect();
    Setting::HapticSoft();
}

void UI_LobbyCharacterIdle::WearSelectedAvatar()
{
    WearAvatarSkin(Profile::ProfileRuntime::Profile().SelectedAvatar().LobbyCharacterSkin);
}

void UI_LobbyCharacterIdle::OnEnable()
{
    // Goes first because ApplySkin reads _christmas and asks the current rig for its skins.
    ChooseSkeleton();
    WearSelectedAvatar();
    Profile::ProfileRuntime::Profile().Changed.Add(this, &UI_LobbyCharacterIdle::WearSelectedAvatar);
    _animation->ClipCompleted.Add(this, &UI_LobbyCharacterIdle::PlayNextIdle);
    PlayNextIdle();
}

void UI_LobbyCharacterIdle::OnDisable()
{
    _animation->ClipCompleted.Remove(this);
    if (_tapEffect)
    {
        _tapEffect->Stop();
        _tapEffect->Clear();
    }
}

void UI_LobbyCharacterIdle::ChooseSkeleton()
{
    _christmas = ChristmasTheme::IsInSeason();
    const RigDataPtr wanted = _christmas ? RigData::Load(ChristmasRig) : _defaultSkeleton;
    if (wanted == _animation->Data())
        return;
    _animation->SetData(wanted);
    // No clip counts as the previous one on a new rig, so the next draw is among all of them.
    _current = -1;
}

void UI_LobbyCharacterIdle::ApplySkin()
{
    if (_colorSkins.empty())
        return;
    // Reached when no known avatar skin has been worn yet; the random colour is then kept for
    // later calls.
    if (_colorSkin.empty())
        _colorSkin = _colorSkins[_random.Next(CountOf(_colorSkins))];
    SetCurrentSkin(_colorSkin);

    const std::string festive = ChristmasSkinPrefix + _colorSkin;
    const std::string& skin = _christmas && _animation->HasSkin(festive) ? festive : _colorSkin;
    if (skin != _animation->SkinName())
        _animation->SetSkin(skin);
}

void UI_LobbyCharacterIdle::PlayNextIdle()
{
    _playingTap = false;
    _current = LobbyIdlePicker::Next(CountOf(IdleAnimations), _current, _random);
    _animation->Play(IdleAnimations[_current]);
}

void UI_LobbyCharacterIdle::PlayTapEffect()
{
    if (!_tapEffectAnchor)
        return;
    // Built at the first tap and reused. The burst does not play on enable, so Restart is what
    // sets it off.
    if (!_tapEffect)
    {
        UiRect& effect = _tapEffectAnchor->CreateChild("TapEffect");
        _tapEffect = effect.Add<UiParticles>();
        effect.Add<ParticleEmitter>(TapBurst());
    }
    _tapEffect->Restart();
}
} // namespace Pourwell::Lobby
