/*
 * Forwards every sound request to Setting and keeps no state of its own. Clear is not overridden,
 * so leaving a scene does not stop the music through this manager.
 */
#pragma once

#include "app/managers/manager.h"
#include "app/settings/setting.h"

namespace Pourwell
{
/// Music and sound effects for scenes and screens.
class SoundManager final : public ContentManager
{
public:
    void PlaySFX(AudioLibrarySounds clip, float volume = 1.0f) const { Setting::PlaySFX(clip, volume); }
    void PlayBGM(AudioLibraryMusic clip, float volume = 1.0f) const { Setting::PlayBGM(clip, volume); }
    void StopBGM() const { Setting::StopBGM(); }
    void StopSFX() const { Setting::StopSFX(); }
    void StopSFX(AudioLibrarySounds clip) const { Setting::StopSFX(clip); }
    void StopAll() const { Setting::StopAllSound(); }
};
} // namespace Pourwell
