#include "simulation/items/pellet.h"

#include "base/errors.h"
#include "base/format.h"

#include <array>
#include <mutex>
#include <unordered_map>

namespace Pourwell::Core
{
namespace
{
/// The texts of the source ids, in numbered slots that never move, so that a text is read without a lock: the number
/// that reaches a reader was handed out after its text was written.
class KeptTexts
{
public:
    static KeptTexts& Instance()
    {
        // Never freed: a pellet may be read by another static's destructor.
        static auto& texts = *new KeptTexts();
        return texts;
    }

    uint16_t NumberOf(const std::string& text)
    {
        const std::scoped_lock lock(_guard);
        if (const auto kept = _numbers.find(text); kept != _numbers.end())
            return kept->second;
        // Refused before anything is kept, so that the text is not left with a number that names no text.
        if (_count >= MaxTexts)
            throw InvalidOperationError("Too many distinct pellet source ids.");
        const auto number = static_cast<uint16_t>(_count);
        std::string*& chunk = _chunks[number / ChunkSize];
        if (!chunk)
            chunk = new std::string[ChunkSize];
        chunk[number % ChunkSize] = text;
        _numbers.emplace(text, number);
        ++_count;
        return number;
    }

    const std::string& TextOf(uint32_t number) const
    {
        if (number == 0)
            return _empty;
        return _chunks[number / ChunkSize][number % ChunkSize];
    }

private:
    static constexpr uint32_t ChunkSize = 1024;
    static constexpr uint32_t ChunkCount = 64;
    static constexpr uint32_t MaxTexts = ChunkSize * ChunkCount;

    std::mutex _guard;
    std::unordered_map<std::string, uint16_t> _numbers;
    std::array<std::string*, ChunkCount> _chunks{};
    /// 0 stands for the empty text.
    uint32_t _count = 1;
    const std::string _empty;
};

/// The smallest draw of the generator that Next(lowest, limit) turns into more than lowest: the number grows with the
/// draw.
int FirstDrawInRangeAbove(int lowest, int limit)
{
    const auto inRange = [&](int draw) {
        return SubtractiveGenerator::InRange([draw] { return draw; }, lowest, limit);
    };
    int below = 0;
    int atOrAbove = MaxInt - 1;
    while (below < atOrAbove)
    {
        const int middle = below + (atOrAbove - below) / 2;
        if (inRange(middle) > lowest)
            atOrAbove = middle;
        else
            below = middle + 1;
    }
    return below;
}
} // namespace

SourceId::SourceId(const std::string& text) : _number(text.empty() ? 0 : KeptTexts::Instance().NumberOf(text)) {}

SourceId::SourceId(const char* text) : SourceId(std::string(text)) {}

const std::string& SourceId::Text() const
{
    return KeptTexts::Instance().TextOf(_number);
}

void PelletCell::ThrowOutOfRange(int value)
{
    throw RangeError(Format("A pellet cannot start at the grain coordinate {0}.", value));
}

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

void DrawPelletShades(SeededDraws& random, std::span<Pellet> pellets)
{
    using namespace PelletShades;
    // The draws below it are those of which Next(0, ShadedOneIn) gives 0: found once, so that the loop compares the
    // draw itself where it would turn it into a fraction.
    static const int firstPlainDraw = FirstDrawInRangeAbove(0, ShadedOneIn);
    random.InRun([pellets](SeededDraws::Run& run) {
        for (Pellet& pellet : pellets)
        {
            pellet.Shade = run.Next() >= firstPlainDraw ? 0 : static_cast<int8_t>(run.Next(-MaxShade, MaxShade + 1));
        }
    });
}
} // namespace Pourwell::Core
