/*
 * Keeps the music and effects switches in engine state, mirrors each change to SettingData and to
 * the channel's mute, and turns clip requests into Audio calls. Initialized must run first,
 * because the play methods look only at the cached switches, which start out false. Vibration is
 * left to Haptic, which holds its own switch.
 */
#include "app/settings/setting.h"

#include "app/player/setting_data.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/audio.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct SettingState
{
    bool initialized = false;
    bool music = false;
    bool effects = false;
};

SettingState& State()
{
    return EngineState<SettingState>();
}
} // namespace

void Setting::Initialized()
{
    if (IsInitialized())
        return;
    // The record must be open before Haptic::Initialize and the three setters read from it.
    SettingData::Init();
    Haptic::Initialize();
    SetHaptic(SettingData::Haptic());
    // Going through the setter writes the same value back, but also fills the cache and sets the
    // channel's mute.
    SetBGM(SettingData::BGM());
    SetSFX(SettingData::SFX());
    State().initialized = true;
    Log::Info("[Setting] Initialized");
}

bool Setting::IsInitialized()
{
    return State().initialized;
}

bool Setting::HapticOn()
{
    return Haptic::Using();
}

bool Setting::BGMOn()
{
    // Before initialization the saved value answers if the record is open, otherwise false.
    return IsInitialized() ? State().music : SettingData::IsInitialized() && SettingData::BGM();
}

bool Setting::SFXOn()
{
    return IsInitialized() ? State().effects : SettingData::IsInitialized() && SettingData::SFX();
}

void Setting::SetHaptic(bool on)
{
    Haptic::SetUsing(on);
}

void Setting::SetBGM(bool on)
{
    State().music = on;
    SettingData::SetBGM(on);
    Audio::SetMuted(AudioChannel::Music, !on);
}

void Setting::SetSFX(bool on)
{
    State().effects = on;
    SettingData::SetSFX(on);
    Audio::SetMuted(AudioChannel::Effects, !on);
}

void Setting::PlayBGM(AudioLibraryMusic clip, float volume)
{
    // A request made while music is off is dropped, not remembered.
    if (!State().music)
        return;
    // Stops the whole music channel first, so that two tracks never overlap; asking for the
    // current clip restarts it.
    StopBGM();
    Audio::Play({.name = EnumName(clip), .channel = AudioChannel::Music, .volume = Clamp01(volume)});
}

void Setting::PlaySFX(AudioLibrarySounds clip, float volume, float startTime)
{
    // A negative start time becomes 0, and the volume is held to 0 to 1.
    if (State().effects)
        Audio::Play({.name = EnumName(clip), .volume = Clamp01(volume), .offset = std::max(0.0f, startTime)});
}

void Setting::PlaySFXPitched(AudioLibrarySounds clip, float pitch, float volume)
{
    if (State().effects)
        Audio::Play({.name = EnumName(clip), .volume = Clamp01(volume), .pitch = pitch});
}

void Setting::StopBGM()
{
    Audio::StopAll(AudioChannel::Music);
}

void Setting::StopSFX()
{
    Audio::StopAll(AudioChannel::Effects);
}

void Setting::StopSFX(AudioLibrarySounds clip)
{
    Audio::Stop(EnumName(clip));
}

void Setting::StopAllSound()
{
    StopBGM();
    StopSFX();
}
} // namespace Pourwell
