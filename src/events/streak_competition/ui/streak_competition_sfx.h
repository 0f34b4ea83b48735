#pragma once

#include "app/settings/audio_library.h"
#include "base/enum.h"

namespace Pourwell::StreakCompetition
{
POURWELL_ENUM(StreakCompetitionSfxKind, ProfilePop, MatchComplete, Jump, Splash, Fail, Win);

/// The competition's sounds, each heard once a frame, and the profile pop at most once in a short while.
namespace StreakCompetitionSfx
{
inline constexpr float ProfilePopMinInterval = 0.07f;

void Play(StreakCompetitionSfxKind kind);
bool TryMap(StreakCompetitionSfxKind kind, AudioLibrarySounds& sound);
} // namespace StreakCompetitionSfx
} // namespace Pourwell::StreakCompetition
