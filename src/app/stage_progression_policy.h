#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Pourwell
{
/// Chooses which main level to play. Levels count from 1.
namespace StageProgressionPolicy
{
/// Whether a level can be loaded.
using IsAvailable = std::function<bool(int level)>;
/// The levels on offer, ascending.
using Candidates = std::vector<int>;

inline constexpr int LobbyReturnClearedLevel = 10;
/// The preference that holds the level which the lobby offers next.
inline constexpr std::string_view LevelPrefKey = "Pourwell.Level";
/// Callers pass restoreHighestCleared until they have set this preference, once per installation.
inline constexpr std::string_view RestoreHighestClearedPrefKey = "Pourwell.StageProgression.RestoreHighestCleared.v1";

int SelectForSession(int storedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                     std::optional<int> explicitLevel, bool restoreHighestCleared,
                     const std::optional<Candidates>& orderedCandidates);
int SelectForSessionFromCandidates(int storedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                                   bool restoreHighestCleared, const Candidates& orderedCandidates);
int SelectAfterClear(int clearedLevel, int highestClearedLevel, const IsAvailable& isAvailable,
                     const std::optional<Candidates>& orderedCandidates);
/// The first levels lead straight into one another.
bool ReturnsToLobbyAfterClear(int clearedLevel, int highestClearedLevel);

/// These two give 0 when there is none.
int FindFirstAvailableAfter(int index, int upperInclusive, const Candidates& candidates,
                            const IsAvailable& isAvailable);
int FindLastAvailableAtOrBefore(int index, const Candidates& candidates, const IsAvailable& isAvailable);
} // namespace StageProgressionPolicy
} // namespace Pourwell
