#pragma once

#include "events/common/counted_random.h"
#include "events/otter_race/otter_race_save_data.h"
#include "events/streak_competition/streak_competition_profile_catalog.h"

// The simulated racers. The order of the draws is part of the save: a stored race resumes the same sequence.
namespace Pourwell::OtterRace
{
/// The names that racers may have, each once and in their first order.
class OtterRaceNicknameCatalog
{
public:
    static constexpr std::string_view Placeholder = "Otter";

    explicit OtterRaceNicknameCatalog(const std::vector<std::string>& names);
    /// Names are separated by line breaks, commas or spaces.
    static OtterRaceNicknameCatalog Parse(std::string text);
    /// Empty, with a warning, when the table is missing.
    static OtterRaceNicknameCatalog LoadDefault();

    const std::vector<std::string>& Names() const { return _names; }
    /// So many different names. Numbered ones make up for a catalog that is too short.
    std::vector<std::string> Pick(int count, CountedRandom& random) const;

private:
    std::vector<std::string> _names;
};

namespace OtterRaceBotRoster
{
/// Four racers in lane order. Throws ArgumentError unless there are four rates.
std::vector<OtterRaceBotSaveData> Create(std::vector<float> winRates, const OtterRaceNicknameCatalog& nicknames,
                                         const StreakCompetition::StreakCompetitionProfileCatalog& profiles,
                                         CountedRandom& random);
} // namespace OtterRaceBotRoster

namespace OtterRaceBotSimulator
{
inline constexpr int MaxAdvancePerTick = 2;

/// Gives up to two racers a win, though none beyond the target, and returns their lanes.
std::vector<int> Tick(std::vector<OtterRaceBotSaveData>& bots, int targetWins, CountedRandom& random);
} // namespace OtterRaceBotSimulator
} // namespace Pourwell::OtterRace
