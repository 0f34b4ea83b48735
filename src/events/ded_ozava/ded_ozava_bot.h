#pragma once

#include "events/common/counted_random.h"
#include "events/ded_ozava/ded_ozava_config.h"

// The simulated opponent of a round.
namespace Pourwell::DedOzava
{
class DedOzavaP50Table;

/// The two words from which opponents' names are made.
struct DedOzavaNameCatalog
{
    std::vector<std::string> Adjectives;
    std::vector<std::string> Creatures;

    /// A word to a line; "#" begins a comment line, and repeats are dropped.
    static DedOzavaNameCatalog Parse(std::string_view adjectivesText, std::string_view creaturesText);
    static DedOzavaNameCatalog LoadDefault();
};

/// What an opponent can be called, and what it can wear. Neither list of ids is empty.
struct DedOzavaBotLooks
{
    DedOzavaNameCatalog Names;
    std::vector<std::string> AvatarIds;
    std::vector<std::string> FrameIds;
};

namespace DedOzavaBotFactory
{
inline constexpr int MaxNameRerolls = 10;

/// It never has the player's name.
DedOzavaBotSaveData Create(const DedOzavaBotLooks& looks, std::string_view userNickname,
                           const DedOzavaBotTuning& tuning, CountedRandom& rng);
} // namespace DedOzavaBotFactory

/// Moves the opponent of a record through its stages. It is made for one change of that record.
class DedOzavaBotSimulator
{
public:
    static constexpr int FishPerStage = 3;

    DedOzavaBotSimulator(DedOzavaSaveData& data, const DedOzavaConfig& config, const DedOzavaP50Table& p50)
        : _data(data), _config(config), _p50(p50)
    {
    }

    /// The stages that it takes to catch so many.
    static int StagesFor(int fish);

    void StartNextStage(CountedRandom& rng, int level);
    /// Answers whether it has reached the target. While the player is away it never does, and gains no more than one
    /// stage of lead.
    bool Advance(CountedRandom& rng, const std::function<int()>& level, double seconds, bool away);
    /// After the player's fish were added.
    void OnUserClear();
    /// The factor on the length of its stage.
    double Slowdown(bool away) const;

private:
    int Target() const { return _config.RoundOf(_data.round).TargetFish; }
    bool IsOnWinningStage() const { return _data.bot.fish >= Target() - FishPerStage; }
    bool HoldsAtStageEnd() const { return _data.bot.stagesCleared > _data.userStagesCleared || IsOnWinningStage(); }
    void CheckFinalSlowdown();

    DedOzavaSaveData& _data;
    const DedOzavaConfig& _config;
    const DedOzavaP50Table& _p50;
};
} // namespace Pourwell::DedOzava
