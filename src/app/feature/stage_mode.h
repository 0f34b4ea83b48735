#pragma once

#include "base/errors.h"
#include "levels/model/level_data.h"

#include <functional>
#include <string>

namespace Pourwell::Profile
{
struct ProfileStatsChange;
class ProfileStatsService;
} // namespace Pourwell::Profile

namespace Pourwell::Game
{
/// The stage mode has no stage to play. The message is the whole line that the log gives.
class StageModeAborted : public Error
{
public:
    using Error::Error;
};

/// What a stage mode may ask of the stage that loads its level.
struct StageModeLoader
{
    /// Reads and parses the level of an index under the given name; a level that is not fit to play throws
    /// InvalidLevelException.
    std::function<Core::LevelData(int levelIndex, const std::string& name)> parse;
};

/// The level that a stage mode has chosen for the stage, and the round that it plays.
struct StageModeLevel
{
    Core::LevelData level;
    int levelIndex = 0;
    /// From 1.
    int round = 0;
    /// How often the mode's list of stages has come round, from 1.
    int lap = 0;
};

/// A way of playing that a feature owns, in place of the main levels: its own stages, counted in rounds. Such a stage
/// raises no clear level, chooses no next level and goes back to the lobby after its clear. At most one mode is active
/// for a stage; the first registered that is active plays it.
struct StageMode
{
    /// The content that the stage's analytics report while the mode plays.
    std::string analyticsContent;
    /// Whether the next stage is played in this mode. Asked once, when the stage is built.
    std::function<bool()> isActive;
    /// Chooses and loads the stage. Throws StageModeAborted when the mode has none to play.
    std::function<StageModeLevel(const StageModeLoader& loader)> load;
    /// Ends the mode's run: the stage is left or reloaded, the lobby is entered or the game restarts.
    std::function<void()> end;
    /// The highest main level that may be offered while the mode applies; 0 for no cap. Never throws.
    std::function<int()> mainStageCap;
    /// Counts a clear in the player's statistics, in place of a main level's win.
    std::function<Profile::ProfileStatsChange(Profile::ProfileStatsService& stats)> recordProfileWin;
};
} // namespace Pourwell::Game
