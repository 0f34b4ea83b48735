#pragma once

#include "base/event.h"

#include <string>
#include <string_view>

namespace Pourwell
{
enum class AudioChannel
{
    Effects,
    /// Loops until it is stopped.
    Music
};

struct AudioPlay
{
    /// The clip sounds/<name>.wav among the resources. A missing one is recorded as a failed lookup.
    std::string name;
    AudioChannel channel = AudioChannel::Effects;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// Seconds into the clip.
    float offset = 0.0f;
};

/// Plays clips. Until a device is open, and when the machine has none, all of it works in silence.
class Audio
{
public:
    /// For the host. False when there is no sound device.
    static bool OpenDevice();

    static void Play(const AudioPlay& play);
    static void Stop(std::string_view name);
    static void StopAll(AudioChannel channel);
    /// A muted channel plays on unheard.
    static void SetMuted(AudioChannel channel, bool muted);
    static bool IsMuted(AudioChannel channel);

    /// Raised for each clip that starts, heard or not.
    static Event<const AudioPlay&>& Played();
};
} // namespace Pourwell
