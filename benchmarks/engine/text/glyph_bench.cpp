#include "base/strings.h"
#include "engine/scene/frame_loop.h"
#include "engine/text/text_layout.h"

#include <benchmark/benchmark.h>

namespace Pourwell
{
namespace
{
constexpr char32_t FirstHangulSyllable = U'\uAC00';
constexpr int HangulSyllables = 11172;

/// Draws a Hangul syllable that has not been drawn before, as a popup does with each letter that it shows first.
void DrawNewLetter(benchmark::State& state)
{
    Engine::Reset();
    const TextFormat format{.wrap = false, .markup = false};
    int next = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        if (next == HangulSyllables)
        {
            state.SkipWithError("Every syllable has been drawn.");
            break;
        }
        const std::u32string letter(1, FirstHangulSyllable + next++);
        const TextLayout layout(ToUtf8(letter), format, Rect::FromMinMax({}, {format.fontSize * 2, format.fontSize}));
        Mesh mesh;
        layout.AppendTo(mesh);
        benchmark::DoNotOptimize(mesh);
    }
}

BENCHMARK(DrawNewLetter)->Iterations(2000)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell
