/*
 * Checks how the title of a kit popup fits its ribbon: a short title keeps to one line, and a long
 * one breaks into two rather than shrink too far.
 */
#include "engine/canvas/canvas.h"
#include "support/engine/canvas_test.h"
#include "ui/kit/kit.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
class KitPopupTest : public CanvasTest
{
protected:
    /// A popup as narrow as the account's messages.
    const Label& TitleOf(std::string title)
    {
        // Each call builds a canvas of its own. The label belongs to that canvas, so the reference
        // stays good after the returned popup parts are gone.
        UiRect& root = Canvas::Create("Screen").GetRect();
        return Kit::Popup(root, {.title = std::move(title), .size = {840, 900}}).title;
    }
};

TEST_F(KitPopupTest, ATitleThatFitsOneLineStaysOnIt)
{
    for (const char* title : {"Settings", "設定"})
    {
        const TextLayout& layout = TitleOf(title).LaidOut();
        EXPECT_EQ(layout.LineCount(), 1) << title;
        EXPECT_FLOAT_EQ(layout.FontSize(), TitleOf(title).FontSize()) << title;
    }
    // Only the line count is checked here, as this title may shrink.
    EXPECT_EQ(TitleOf("Delete Account?").LaidOut().LineCount(), 1) << "shrinks a little rather than break";
}

TEST_F(KitPopupTest, ALongTitleTakesASecondLineRatherThanShrinkFarOnOne)
{
    const Label& title = TitleOf("アカウントを削除しますか？");
    const TextLayout& layout = title.LaidOut();
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_FALSE(layout.Overflows());
    EXPECT_GT(layout.FontSize(), title.FontSize() * 0.6f) << "on one line it would read at half the ribbon's size";
}
} // namespace
} // namespace Pourwell
