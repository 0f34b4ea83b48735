#pragma once

#include "app/settings/audio_library.h"

namespace Pourwell
{
/// The sounds of a reward that shows up in the middle of the screen and flies to its icon.
class CenterFlySfx
{
public:
    static constexpr AudioLibrarySounds Appear = AudioLibrarySounds::HiddenReveal;
    static constexpr AudioLibrarySounds Arrive = AudioLibrarySounds::Small_Reward;

    static void PlayAppear() { Play(Appear); }
    static void PlayArrive() { Play(Arrive); }
    static void Play(AudioLibrarySounds sound);
};

/// The sound of a claimed reward.
class RewardClaimSfx
{
public:
    static constexpr AudioLibrarySounds Sound = AudioLibrarySounds::Small_Reward;

    static void Play();
};
} // namespace Pourwell
