#include "simulation/items/pellet.h"

#include <mutex>
#include <unordered_set>

namespace Pourwell::Core
{
namespace
{
/// Never freed: a pellet may be destroyed by another static's destructor.
const std::string& Kept(const std::string& text)
{
    static std::mutex guard;
    static auto& texts = *new std::unordered_set<std::string>();
    const std::scoped_lock lock(guard);
    return *texts.insert(text).first;
}
} // namespace

const std::string SourceId::NoText;

SourceId::SourceId(const std::string& text) : _text(text.empty() ? &NoText : &Kept(text)) {}

SourceId::SourceId(const char* text) : SourceId(std::string(text)) {}

PelletClock PelletTiming::ApplyTo(Pellet& pellet) const
{
    pellet.MagnetCurveSign = curveSign;
    return {.FlightSeconds = flightSeconds, .StartDelayRemaining = startDelaySeconds};
}

PelletTiming PelletLaunchScheduler::Compute(int index, int total, float totalDurationSeconds)
{
    constexpr float FirstStart = 0.083333336f;
    constexpr float StartSpread = 0.25f;
    constexpr float FirstArrival = 0.5833333f;
    constexpr float ArrivalSpread = 0.4166667f;
    constexpr int BendPeriod = 3;

    const float t = total < 2 ? 1.0f : Clamp01(static_cast<float>(index) / static_cast<float>(total - 1));
    const float delay = totalDurationSeconds * (FirstStart + t * StartSpread);
    const float arrival = totalDurationSeconds * (FirstArrival + t * ArrivalSpread);
    return {delay, arrival - delay, static_cast<int8_t>(index % BendPeriod == 0 ? -1 : 1)};
}

void DrawPelletShades(SeededDraws& random, std::span<int8_t> shades)
{
    random.InRun([shades](SeededDraws::Run& run) {
        for (int8_t& shade : shades)
            shade = DrawPelletShade(run);
    });
}
} // namespace Pourwell::Core
