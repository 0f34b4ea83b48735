#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "lobby/ui/lobby_side_icon.h"
#include "support/engine/canvas_test.h"

namespace Pourwell::Lobby
{
namespace
{
using LobbySideIconTest = CanvasTest;

/// The tag's round ends begin to curve at once: letters nearer to an end than this share of the tag's height touch
/// its rim.
constexpr float LeastEndRoomShare = 0.25f;

TEST_F(LobbySideIconTest, TheTagKeepsRoomAtItsRoundEndsForEveryLabel)
{
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column").Place({}, {200, 600});
    for (const char* text : {"メールボックス", "目標 Lv.100", "22:59:23", "22h 59m", "Freecash", "받기"})
    {
        const LobbySideIcon icon = LobbySideIcon::Create(column, "Icon", "common/star", Tone::Blue, text);
        Step();
        const UiRect& tag = *icon.label.GetRect().Parent();
        const float endRoom = tag.Height() * LeastEndRoomShare;
        // The label lies in the tag's middle; its letters, in its own space.
        const Rect letters = icon.label.LaidOut().Bounds();
        const Rect room = icon.label.GetRect().LocalRect();
        const float tagLeft = room.x - (tag.Width() - room.width) * 0.5f;
        SCOPED_TRACE(text);
        EXPECT_GE(letters.x - tagLeft, endRoom);
        EXPECT_GE(tagLeft + tag.Width() - letters.XMax(), endRoom);
        EXPECT_FALSE(icon.label.LaidOut().Overflows());
    }
}
} // namespace
} // namespace Pourwell::Lobby
