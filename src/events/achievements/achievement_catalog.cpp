/*
 * Turns the settings asset into a checked list of definitions, and works out from the present
 * metric values what there is to report. Build passes each entry through the definition's
 * constructor and then the catalog's, so one bad entry makes the whole catalog fail with an
 * exception. Evaluate remembers nothing, so the same values give the same reports again.
 */
#include "events/achievements/achievement_catalog.h"

#include "base/format.h"
#include "base/strings.h"

#include <set>

namespace Pourwell::Achievements
{
AchievementDefinition::AchievementDefinition(std::string key, AchievementMetric metric, int target,
                                             AchievementKind kind)
    : Key(std::move(key)), Metric(metric), Target(target), Kind(kind)
{
    if (IsBlank(Key))
        throw ArgumentError("Achievement key is required.");
    if (Target < 1)
        throw RangeError("Target must be at least 1.");
}

AchievementCatalog::AchievementCatalog(std::vector<AchievementDefinition> definitions)
    : _definitions(std::move(definitions))
{
    // The views point into the keys of _definitions, which does not change while the set lives.
    std::set<std::string_view> keys;
    for (const AchievementDefinition& definition : _definitions)
    {
        if (!keys.insert(definition.Key).second)
            throw ArgumentError(Format("Duplicate achievement key '{0}'.", definition.Key));
    }
}

std::vector<AchievementDefinition> AchievementCatalog::For(AchievementMetric metric) const
{
    std::vector<AchievementDefinition> found;
    std::ranges::copy_if(_definitions, std::back_inserter(found),
                         [metric](const AchievementDefinition& definition) { return definition.Metric == metric; });
    return found;
}

AchievementCatalog AchievementCatalogSO::Build() const
{
    std::vector<AchievementDefinition> definitions;
    for (const Entry& entry : entries)
        definitions.emplace_back(entry.key, entry.metric, entry.target, entry.kind);
    return AchievementCatalog(std::move(definitions));
}

std::vector<AchievementReport> AchievementEvaluator::Evaluate(const std::vector<AchievementDefinition>& definitions,
                                                              const std::function<int(AchievementMetric)>& valueOf)
{
    std::vector<AchievementReport> reports;
    for (const AchievementDefinition& definition : definitions)
    {
        // Capped at the target: 12 against a target of 10 gives 10, which unlocks a standard
        // achievement and reports 10 of 10 for an incremental one. A value of 0 reports neither,
        // as targets start at 1.
        const int steps = std::min(valueOf(definition.Metric), definition.Target);
        if (definition.Kind == AchievementKind::Standard && steps == definition.Target)
            reports.push_back(AchievementReport::Unlock(definition.Key, definition.Target));
        else if (definition.Kind == AchievementKind::Incremental && steps >= 1)
            reports.push_back(AchievementReport::SetSteps(definition.Key, steps, definition.Target));
    }
    return reports;
}
} // namespace Pourwell::Achievements
