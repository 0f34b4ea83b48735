#pragma once

#include "events/ded_ozava/ded_ozava_save_data.h"
#include "levels/sources/stage_ab_session.h"

// How fast the player is, compared with the typical player.
namespace Pourwell::DedOzava
{
struct DedOzavaStageKey
{
    int Level = 0;
    Core::StageAbVariant Variant = Core::StageAbVariant::A;

    auto operator<=>(const DedOzavaStageKey&) const = default;
};

/// The median seconds that players need for each stage.
class DedOzavaP50Table
{
public:
    /// Rows of "level,variant,seconds". Those that cannot be read are skipped, with one warning for all.
    static DedOzavaP50Table Parse(std::string_view csv, const std::function<void(const std::string&)>& warn = {});

    int Count() const { return static_cast<int>(_seconds.size()); }
    /// A B variant without a row of its own takes A's.
    std::optional<float> TryGet(DedOzavaStageKey key) const;
    float GetOrDefault(DedOzavaStageKey key, float fallbackSeconds) const
    {
        return TryGet(key).value_or(fallbackSeconds);
    }

private:
    bool TryAddRow(std::string_view line);

    std::map<DedOzavaStageKey, float> _seconds;
};

namespace DedOzavaPaceCalculator
{
/// The clamped median of the ratios, or 1 while there are too few. Above 1 the player is slower than most.
float Compute(std::vector<float> ratios, int minSamples, float min, float max);
} // namespace DedOzavaPaceCalculator

namespace DedOzavaPaceHistory
{
/// Only the time between two clears of one sitting is a sample.
inline constexpr int MinCycleSeconds = 5;
inline constexpr int MaxCycleSeconds = 1800;

void RecordClear(DedOzavaSaveData& save, std::int64_t nowUnix, float p50Seconds, int window);
} // namespace DedOzavaPaceHistory

/// Notes the time of each clear in the player record, whether or not the race is on.
namespace DedOzavaPaceRecorder
{
inline constexpr const char* P50ResourcePath = "TextAsset/DedOzavaP50";
inline constexpr float DefaultP50Seconds = 160.0f;

void RecordClear(int levelIndex);
/// The server's table, or else the built-in one. It is read once.
const DedOzavaP50Table& Table();
void ResetTable();
} // namespace DedOzavaPaceRecorder
} // namespace Pourwell::DedOzava
