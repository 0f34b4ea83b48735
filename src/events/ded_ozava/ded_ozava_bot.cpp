/*
 * Draws an opponent's name, looks and jitter, then plays its stages against elapsed seconds. A
 * stage gets its length when it starts, and its progress runs from 0 to 1; Advance spends time on
 * it, adds the fish at its end and starts the next. The slowdowns are not part of that length but
 * are applied as time is spent, so a change of lead also affects a stage already under way. All
 * progress lives in the record, so a new simulator continues where the last one stopped.
 */
#include "events/ded_ozava/ded_ozava_bot.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/resources.h"
#include "events/ded_ozava/ded_ozava_pace.h"

namespace Pourwell::DedOzava
{
namespace
{
constexpr int HighestNameSuffix = 99;
constexpr double ShortestStageSeconds = 1.0;

// Turning "\r" into a line break also splits "\r\n" files, at the cost of an empty line between
// words, which is dropped below.
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    for (const std::string& line : Split(ReplaceAll(text, "\r", "\n"), '\n'))
    {
        const std::string word = Trim(line);
        if (!word.empty() && !word.starts_with('#') && std::ranges::count(words, word) == 0)
            words.push_back(word);
    }
    return words;
}

std::string LoadText(const std::string& path)
{
    const std::optional<std::string> text = Resources::TryReadText(path);
    if (!text)
        Log::Warning("[DedOzava] Bot name table not found: Resources/{0}", path);
    return text.value_or("");
}

// An empty list gives the fallback without a draw, so the draws that follow it shift by one.
std::string Pick(const std::vector<std::string>& choices, CountedRandom& rng, std::string fallback = {})
{
    return choices.empty() ? fallback : choices[rng.Next(CountOf(choices))];
}

double Between(double min, double max, CountedRandom& rng)
{
    return min + (max - min) * rng.NextDouble();
}

// Eleven tries in all: the first and MaxNameRerolls more. If each one matches the nickname, a
// number from 1 to 99 is added, and the longer name can no longer equal it. With both word lists
// empty, a player called "lucky fish" meets "Lucky Fish 42", for instance.
std::string DrawName(const DedOzavaNameCatalog& names, std::string_view userNickname, CountedRandom& rng)
{
    std::string name;
    for (int attempt = 0; attempt <= DedOzavaBotFactory::MaxNameRerolls; ++attempt)
    {
        name = Pick(names.Adjectives, rng, "Lucky");
        name += " " + Pick(names.Creatures, rng, "Fish");
        if (!EqualsIgnoreCase(name, Trim(userNickname)))
            return name;
    }
    return Format("{0} {1}", name, rng.Next(HighestNameSuffix) + 1);
}
} // namespace

DedOzavaNameCatalog DedOzavaNameCatalog::Parse(std::string_view adjectivesText, std::string_view creaturesText)
{
    return {WordsOf(adjectivesText), WordsOf(creaturesText)};
}

DedOzavaNameCatalog DedOzavaNameCatalog::LoadDefault()
{
    return Parse(LoadText("TextAsset/DedOzavaBot_Adjectives_EN"), LoadText("TextAsset/DedOzavaBot_Creatures_EN"));
}

DedOzavaBotSaveData DedOzavaBotFactory::Create(const DedOzavaBotLooks& looks, std::string_view userNickname,
                                               const DedOzavaBotTuning& tuning, CountedRandom& rng)
{
    // Braced initializers run in order, so the draws are name, avatar, frame, jitter. Reordering
    // the fields would give other opponents for the same seed.
    return {.nickname = DrawName(looks.Names, userNickname, rng),
            .avatarId = Pick(looks.AvatarIds, rng),
            .frameId = Pick(looks.FrameIds, rng),
            .roundJitter = static_cast<float>(Between(tuning.RoundJitterMin, tuning.RoundJitterMax, rng))};
}

// Rounded up: 7 fish take 3 stages, and a target already passed takes none.
int DedOzavaBotSimulator::StagesFor(int fish)
{
    return CeilDivide(std::max(0, fish), FishPerStage);
}

// With pace 1, a p50 of 160, multiplier 1, round jitter 1.2 and stage jitter 1, the stage lasts
// about 192 seconds. A pace that is not positive counts as 1.
void DedOzavaBotSimulator::StartNextStage(CountedRandom& rng, int level)
{
    DedOzavaBotSaveData& bot = _data.bot;
    bot.stageLevel = std::max(1, level);
    const double p50 = _p50.GetOrDefault({bot.stageLevel}, _config.Bot.DefaultP50Seconds);
    const double stageJitter = Between(_config.Bot.StageJitterMin, _config.Bot.StageJitterMax, rng);
    const double pace = _data.userPace > 0.0f ? _data.userPace : 1.0f;
    const double usualSeconds = pace * p50 * _config.RoundOf(_data.round).Multiplier * bot.roundJitter;
    // The floor keeps the length above zero, because Advance divides by it and reads zero as "no
    // stage started".
    bot.stageSeconds = std::max(ShortestStageSeconds, stageJitter * usualSeconds);
    bot.stageProgress = 0.0;
    CheckFinalSlowdown();
}

// Example, far from the target and level with the player: 150 seconds on a fresh stage of 100
// clear it and leave 50. If the next is also 100 long, the lead of one stretches it to 110, and
// progress ends near 0.45.
bool DedOzavaBotSimulator::Advance(CountedRandom& rng, const std::function<int()>& level, double seconds, bool away)
{
    DedOzavaBotSaveData& bot = _data.bot;
    if (bot.fish >= Target())
        return true;
    if (bot.stageSeconds <= 0.0)
        StartNextStage(rng, level());

    for (double remaining = seconds; remaining > 0.0;)
    {
        const double rate = 1.0 / (bot.stageSeconds * Slowdown(away));
        const double need = (1.0 - bot.stageProgress) / rate;
        // Time that just fills the stage leaves progress at 1, and the next call with the player
        // present clears it at once. While away, a leading or winning opponent waits at 1 and the
        // surplus time is dropped.
        if (remaining <= need || (away && HoldsAtStageEnd()))
        {
            bot.stageProgress = std::min(1.0, bot.stageProgress + remaining * rate);
            return false;
        }
        bot.fish = SaturatingAdd(bot.fish, FishPerStage);
        ++bot.stagesCleared;
        if (bot.fish >= Target())
            return true;
        remaining -= need;
        StartNextStage(rng, level());
    }
    return false;
}

// Before the first stage there is nothing to slow; StartNextStage makes the same check itself.
void DedOzavaBotSimulator::OnUserClear()
{
    if (_data.bot.stageSeconds > 0.0)
        CheckFinalSlowdown();
}

// With the default tuning, a lead of 2 gives 1.2, and a lead of 4 is capped at 1.35. The factors
// multiply: 1.35 with the final slowdown is 2.16, and away as well 4.32. An opponent that trails
// has a lead of 0, so it is never sped up.
double DedOzavaBotSimulator::Slowdown(bool away) const
{
    const DedOzavaBotTuning& tuning = _config.Bot;
    const double lead = std::max(0, _data.bot.stagesCleared - _data.userStagesCleared);
    const double catchUp = std::min<double>(tuning.CatchUpCap, tuning.CatchUpPerStage * lead);
    return (1.0 + catchUp) * (_data.bot.finalSlowdownUsed ? tuning.FinalSlowdown : 1.0f) *
           (away ? tuning.AwaySlowdown : 1.0f);
}

// Nothing in this class clears the flag once it is set. For a target of 30 and the default of 2
// stages, it needs the opponent at 27 fish or more and the player at 24 or more.
void DedOzavaBotSimulator::CheckFinalSlowdown()
{
    if (IsOnWinningStage() && StagesFor(Target() - _data.userFish) <= _config.Bot.FinalSlowdownUserStages)
        _data.bot.finalSlowdownUsed = true;
}
} // namespace Pourwell::DedOzava
