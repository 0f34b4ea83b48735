#pragma once

#include "base/json.h"

#include <functional>

namespace Pourwell::Achievements
{
POURWELL_ENUM(AchievementMetric, ClearLevel, FirstTryWins, LongestWinStreak, NoAssistClears, HardClears, VeryHardClears,
              UsedFreeze, UsedWand, UsedShovel, DeliveryDay7Claims, VadiruVidizWins, WeeklyFirsts, OtterChampions,
              CoralTops);

/// A standard achievement is unlocked at its target; an incremental one is told each step on the way.
POURWELL_ENUM(AchievementKind, Standard, Incremental);

struct AchievementDefinition
{
    /// Throws ArgumentError for a blank key, and RangeError for a target below 1.
    AchievementDefinition(std::string key, AchievementMetric metric, int target, AchievementKind kind);

    std::string Key;
    AchievementMetric Metric;
    int Target;
    AchievementKind Kind;
};

class AchievementCatalog
{
public:
    /// Throws ArgumentError when a key comes twice.
    explicit AchievementCatalog(std::vector<AchievementDefinition> definitions = {});

    const std::vector<AchievementDefinition>& All() const { return _definitions; }
    /// In catalog order.
    std::vector<AchievementDefinition> For(AchievementMetric metric) const;

private:
    std::vector<AchievementDefinition> _definitions;
};

/// The settings asset. An entry's name and points are for whoever sets up the games service.
struct AchievementCatalogSO
{
    static constexpr std::string_view ResourcePath = "Settings/AchievementCatalog";

    struct Entry
    {
        std::string key;
        std::string name;
        AchievementMetric metric = AchievementMetric::ClearLevel;
        int target = 1;
        AchievementKind kind = AchievementKind::Standard;
        int points = 0;

        POURWELL_JSON_FIELDS(key, name, metric, target, kind, points)
    };

    std::vector<Entry> entries;

    POURWELL_JSON_FIELDS(entries)

    AchievementCatalog Build() const;
};

struct AchievementReport
{
    std::string Key;
    bool IsUnlock = false;
    int Steps = 0;
    int Target = 0;

    static AchievementReport Unlock(std::string key, int target) { return {std::move(key), true, target, target}; }
    static AchievementReport SetSteps(std::string key, int steps, int target)
    {
        return {std::move(key), false, steps, target};
    }

    bool operator==(const AchievementReport&) const = default;
};

namespace AchievementEvaluator
{
/// What there is to report, in the order of the definitions.
std::vector<AchievementReport> Evaluate(const std::vector<AchievementDefinition>& definitions,
                                        const std::function<int(AchievementMetric)>& valueOf);
} // namespace AchievementEvaluator
} // namespace Pourwell::Achievements
