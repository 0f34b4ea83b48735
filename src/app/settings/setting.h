#pragma once

#include "app/settings/audio_library.h"
#include "app/settings/haptic.h"

namespace Pourwell
{
/// The player's three switches, and the only road by which music and sound effects reach the speakers.
class Setting
{
public:
    /// Opens the settings record and applies it.
    static void Initialized();
    static bool IsInitialized();

    static bool HapticOn();
    static bool BGMOn();
    static bool SFXOn();
    static void SetHaptic(bool on);
    /// Switching on only lifts the mute: music that never started begins with the next PlayBGM.
    static void SetBGM(bool on);
    static void SetSFX(bool on);

    static void PlayBGM(AudioLibraryMusic clip, float volume = 1.0f);
    static void PlaySFX(AudioLibrarySounds clip, float volume = 1.0f, float startTime = 0.0f);
    static void PlaySFXPitched(AudioLibrarySounds clip, float pitch, float volume = 1.0f);
    static void StopBGM();
    static void StopSFX();
    static void StopSFX(AudioLibrarySounds clip);
    static void StopAllSound();

    static void HapticWeak() { Haptic::Weak(); }
    static void HapticSoft() { Haptic::Soft(); }
    static void HapticMedium() { Haptic::Medium(); }
    static void HapticHard() { Haptic::Hard(); }
    static void HapticSelection() { Haptic::Selection(); }
};
} // namespace Pourwell
