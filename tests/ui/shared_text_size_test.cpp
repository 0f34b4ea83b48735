/*
 * Checks that labels bound to one SharedTextSize are drawn at a common font size, the one at which
 * the most demanding text fits. Both labels have equal boxes and the same full size, so their
 * texts alone decide the result. Sizes are read from LaidOut after two frames, once the binding or
 * a new text has taken effect.
 */
#include "engine/canvas/canvas.h"
#include "support/engine/canvas_test.h"
#include "ui/kit/kit.h"
#include "ui/widgets/shared_text_size.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
class SharedTextSizeTest : public CanvasTest
{
protected:
    static constexpr float FullSize = 48.0f;

    UiRect& root = Canvas::Create("Screen").GetRect();
    Label& shortText = Kit::Paragraph(root, "Short", "Win!", {{0, 200}, {690, 130}}, FullSize);
    Label& longText = Kit::Paragraph(root, "Long", LongText(), {{0, 0}, {690, 130}}, FullSize);
    SharedTextSize& shared = root.Add<SharedTextSize>();

    static std::string LongText()
    {
        return "Clear levels in a row without failing, and the longer the streak the bigger the share of the prize";
    }
};

TEST_F(SharedTextSizeTest, EveryLabelTakesTheSizeAtWhichTheLongestFits)
{
    shared.Bind({shortText, longText});
    Step(2);
    const float fitted = longText.LaidOut().FontSize();
    EXPECT_LT(fitted, FullSize) << "the long text must shrink for the test to show anything";
    EXPECT_FALSE(longText.LaidOut().Overflows());
    // The short text would fit at 48, so an equal size can only come from the sharing.
    EXPECT_FLOAT_EQ(shortText.LaidOut().FontSize(), fitted);
    EXPECT_FLOAT_EQ(shared.SharedSize(), fitted);
}

TEST_F(SharedTextSizeTest, ANewTextFitsTheSetAgainBothWays)
{
    shared.Bind({shortText, longText});
    Step(2);
    longText.SetText("Lose!");
    Step(2);
    EXPECT_FLOAT_EQ(shortText.LaidOut().FontSize(), FullSize) << "grows back once the long text is gone";
    EXPECT_FLOAT_EQ(longText.LaidOut().FontSize(), FullSize);

    // Now the other label is the demanding one, with twice the long text, so the size must not
    // depend on which label was long at binding.
    shortText.SetText(LongText() + " " + LongText());
    Step(2);
    EXPECT_FALSE(shortText.LaidOut().Overflows());
    EXPECT_LT(shortText.LaidOut().FontSize(), FullSize);
    EXPECT_FLOAT_EQ(longText.LaidOut().FontSize(), shortText.LaidOut().FontSize());
}

TEST_F(SharedTextSizeTest, ATextNotYetLoadedDoesNotShrinkTheOthers)
{
    longText.SetText("");
    // The set holds an empty text and a null reference, and neither may affect the size or break
    // the fitting.
    shared.Bind({shortText, longText, Ref<Label>()});
    Step(2);
    EXPECT_FLOAT_EQ(shortText.LaidOut().FontSize(), FullSize);
}
} // namespace
} // namespace Pourwell
