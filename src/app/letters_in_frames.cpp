/*
 * Renders a string's glyphs in slices, waiting for frame budget before each one and charging the
 * time of each to it.
 */
#include "app/letters_in_frames.h"

#include "app/frame_work_budget.h"
#include "engine/text/text_layout.h"

namespace Pourwell
{
Task<> RenderLettersInFramesAsync(std::u32string letters, std::size_t lettersPerStep, std::stop_token cancel)
{
    FrameWorkBudget budget;
    for (std::size_t first = 0; first < letters.size(); first += lettersPerStep)
    {
        co_await budget.BeforeWorkAsync(cancel);
        const FrameWorkBudget::Scope measured = budget.Measure();
        // The last slice may be shorter: 10 letters in steps of 4 give 4, 4 and 2.
        TextLayout::RenderGlyphs(std::u32string_view(letters).substr(first, lettersPerStep));
    }
}
} // namespace Pourwell
