/*
 * Checks the calculations behind the chat's input and scrolling by giving them numbers and
 * comparing the results: text edits, keyboard heights, scroll positions, visible rows and the
 * state of the bar. All but the last two tests work on values alone. Those two build real rects,
 * let a helper change the layout, and check that it is put back afterwards.
 */
#include "engine/canvas/ui_rect.h"
#include "support/services/services_test.h"
#include "team/ui/clipboard_edit.h"
#include "team/ui/keyboard_avoid.h"
#include "team/ui/keyboard_input_preview.h"
#include "team/ui/team_chat_row_culling.h"
#include "team/ui/team_chat_scroll.h"
#include "team/ui/team_header_buttons.h"

namespace Pourwell::Team
{
namespace
{
using TeamChatInput = ServicesTest;

TEST_F(TeamChatInput, EditMenuOffersWhatTheSelectionAndClipboardAllow)
{
    using enum EditMenuItems;
    // With the first three flags set, SelectAll is not offered. The last flag adds Paste, even
    // when it is the only one set.
    EXPECT_EQ(ClipboardEdit::Items(true, true, true, false), Cut | Copy);
    EXPECT_EQ(ClipboardEdit::Items(true, true, true, true), Cut | Copy | Paste);
    EXPECT_EQ(ClipboardEdit::Items(true, false, false, false), SelectAll);
    EXPECT_EQ(ClipboardEdit::Items(false, false, false, true), Paste);
}

TEST_F(TeamChatInput, CopyCutAndPasteKeepToTheSelectionTheLineAndTheLimit)
{
    // An empty selection gives no value at all, which is not the same as an empty text.
    EXPECT_EQ(ClipboardEdit::Copy("abc", 2, 2), std::nullopt);
    // Positions count characters, not bytes, and the ends may come in either order: 3 and 1 select
    // the second and third.
    EXPECT_EQ(ClipboardEdit::Copy("팀원들", 3, 1), "원들");
    // Taking 1 to 4 out of "hello" leaves "ho", with the caret at the lower end of the cut.
    const ClipboardEdit::Edited cut = ClipboardEdit::Cut("hello", 4, 1);
    EXPECT_EQ(cut.text, "ho");
    EXPECT_EQ(cut.caret, 1);

    // Each line break becomes one space, the pair \r\n too, and a limit of 0 cuts nothing off.
    const ClipboardEdit::Edited lines = ClipboardEdit::Paste("", 0, 0, "a\r\nb\nc", 0, true);
    EXPECT_EQ(lines.text, "a b c");
    EXPECT_EQ(lines.caret, 5);
    // Eight characters stay outside the selection, so two of the clip fit under ten.
    const ClipboardEdit::Edited limited = ClipboardEdit::Paste("abcdefghij", 2, 4, "XYZ", 10, true);
    EXPECT_EQ(limited.text, "abXYefghij");
    // The caret stands after the part that was pasted: 2 + 2 = 4.
    EXPECT_EQ(limited.caret, 4);
    // A syllable in jamo is not cut in two.
    const ClipboardEdit::Edited whole = ClipboardEdit::Paste("abcdefgh", 8, 8, "x\u1100\u1161", 10, true);
    // The x takes the ninth place. The syllable needs two and only one is left, so it is dropped
    // whole.
    EXPECT_EQ(whole.text, "abcdefghx");
}

TEST_F(TeamChatInput, StripSitsOnTheKeyboardOrOnItsFallback)
{
    // The height comes in pixels and is divided by the scale: 900 / 2 = 450. A height of -1 is an
    // unknown one and takes the fallback, and a scale of 0 gives 0 instead of a division by it.
    EXPECT_EQ(KeyboardInputPreview::Lift(900, 0, 2000, 2), 450);
    EXPECT_EQ(KeyboardInputPreview::Lift(-1, 0, 2000, 2), 425);
    EXPECT_EQ(KeyboardInputPreview::Lift(-1, 600, 2000, 2), 325);
    EXPECT_EQ(KeyboardInputPreview::Lift(900, 600, 2000, 0), 0);
    EXPECT_EQ(KeyboardInputPreview::Offset(false, 600, 2000, 0, 2), 0);
    EXPECT_EQ(KeyboardInputPreview::Offset(true, 600, 2000, 50, 2), 300);
    EXPECT_FALSE(KeyboardInputPreview::CanSend("   "));
    EXPECT_TRUE(KeyboardInputPreview::CanSend(" hi "));
}

TEST_F(TeamChatInput, KeyboardHeightComesFromTheWindowsInsetsOnNewerSystemsOnly)
{
    const ImeWindowInsets tall{.bottomPx = 900, .decorHeightPx = 1800};
    // The inset is taken as a share of its window's height and applied to the screen: 900 / 1800 *
    // 2000 = 1000.
    EXPECT_EQ(AndroidImeInsets::BottomPx(34, tall, 2000), 1000);
    EXPECT_EQ(AndroidImeInsets::BottomPx(AndroidImeInsets::MinSdk, tall, 2000), 1000);
    // -1 tells that no height is known: a system below MinSdk, no insets, or a window height of 0,
    // by which nothing can be divided.
    EXPECT_EQ(AndroidImeInsets::BottomPx(29, tall, 2000), -1);
    EXPECT_EQ(AndroidImeInsets::BottomPx(34, std::nullopt, 2000), -1);
    EXPECT_EQ(AndroidImeInsets::BottomPx(34, ImeWindowInsets{.bottomPx = 900, .decorHeightPx = 0}, 2000), -1);
    // An older system's strip stands on the keyboard area, or on its share of the screen.
    EXPECT_EQ(KeyboardInputPreview::Lift(AndroidImeInsets::BottomPx(29, tall, 2000), 0, 2000, 2), 425);
}

TEST_F(TeamChatInput, ChatFollowsNearTheBottomAndGlidesBack)
{
    // A list shorter than its view counts as near the bottom even at 0.9. Otherwise the distance
    // decides: 1800 - 800 = 1000 can be scrolled, so 0.04 is 40 away and near, while 0.05 is 50
    // away and not.
    EXPECT_TRUE(TeamChatScroll::IsNearBottom(500, 800, 0.9f));
    EXPECT_TRUE(TeamChatScroll::IsNearBottom(1800, 800, 0.04f));
    EXPECT_FALSE(TeamChatScroll::IsNearBottom(1800, 800, 0.05f));
    // Five times the distance takes only half as long again, and no distance at all still takes
    // 0.2 seconds.
    EXPECT_FLOAT_EQ(TeamChatScroll::GlideSeconds(3000), 0.45f);
    EXPECT_FLOAT_EQ(TeamChatScroll::GlideSeconds(600), 0.3f);
    EXPECT_FLOAT_EQ(TeamChatScroll::GlideSeconds(0), 0.2f);
    // Position 0 is the bottom, and a finished glide has to end on it exactly.
    EXPECT_EQ(TeamChatScroll::Glide(0.5f, 1.0f), 0.0f);
    // The gap below keeps its length while the scroll range grows: 0.5 * 1000 = 500, and 500 /
    // 2000 = 0.25.
    EXPECT_FLOAT_EQ(TeamChatScroll::KeepBottomGap(0.5f, 1000, 2000), 0.25f);
    EXPECT_TRUE(TeamChatScroll::GrabImmediately(31));
    EXPECT_FALSE(TeamChatScroll::GrabImmediately(30));
    EXPECT_TRUE(TeamChatScroll::ShowJumpButton(true, false, false));
    EXPECT_FALSE(TeamChatScroll::ShowJumpButton(true, false, true));
}

TEST_F(TeamChatInput, PillShowsTheNewestLineOfOthersUntilTheListFollows)
{
    const TeamChatMessage mine{.Seq = 5, .UserId = "me", .Text = "mine"};
    const TeamChatMessage theirs{.Seq = 6, .UserId = "ann", .Text = "hi"};
    const TeamChatMessage later{.Seq = 7, .UserId = "bob", .Text = "yo"};
    // The player's own line gives no hint, although its 5 is past the 4 given as seen.
    EXPECT_EQ(TeamChatScroll::Hint(std::nullopt, mine, 4, false, "me"), std::nullopt);
    EXPECT_EQ(TeamChatScroll::Hint(std::nullopt, theirs, 5, false, "me")->Text, "hi");
    EXPECT_EQ(TeamChatScroll::Hint(theirs, later, 6, false, "me")->Text, "yo");
    // Nothing is newer than 6, so the hint shown before stays. In the next check the list follows,
    // which clears it.
    EXPECT_EQ(TeamChatScroll::Hint(theirs, theirs, 6, false, "me")->Text, "hi");
    EXPECT_EQ(TeamChatScroll::Hint(theirs, later, 6, true, "me"), std::nullopt);
}

TEST_F(TeamChatInput, RowsAreDrawnWithinAViewportsHeightOfTheView)
{
    // The view spans 0 to 100; a row's top 150 below its bottom edge is out, 90 below is in.
    EXPECT_FALSE(TeamChatRowCulling::IsVisible(-200, -150, 0, 100, 100));
    EXPECT_TRUE(TeamChatRowCulling::IsVisible(-140, -90, 0, 100, 100));
    // The margin of 100 also applies above the view, up to 200: a row that starts at 190 is in,
    // one at 201 is out.
    EXPECT_TRUE(TeamChatRowCulling::IsVisible(190, 240, 0, 100, 100));
    EXPECT_FALSE(TeamChatRowCulling::IsVisible(201, 260, 0, 100, 100));
}

TEST_F(TeamChatInput, ChatBarShowsLivesChatOrTheInputRow)
{
    const auto bar = [](bool mode, bool enabled, bool hearts) {
        const ChatBarState state = TeamChatBar::State(mode, enabled, hearts);
        return std::tuple(state.Ask, state.Chat, state.InputRow);
    };
    EXPECT_EQ(bar(false, true, true), std::tuple(true, true, false));
    EXPECT_EQ(bar(true, true, true), std::tuple(false, false, true));
    // Input mode counts only while chat is enabled; without it the input row stays hidden and the
    // lives button remains.
    EXPECT_EQ(bar(true, false, true), std::tuple(true, false, false));
    EXPECT_EQ(bar(false, true, false), std::tuple(false, true, false));
}

TEST_F(TeamChatInput, ListRisesAboveTheCoverAndComesBack)
{
    UiRect& parent = UiRect::Create("Parent");
    parent.Place(Anchor::BottomLeft, {0, 0}, {1000, 1000});
    UiRect& list = parent.CreateChild("List");
    list.SetAnchors({0, 0}, {1, 1}).SetOffsets({0, 100}, {0, 0});
    KeyboardAvoid avoid(list);
    // Apply takes a point on the screen, so the parent's lower left corner is converted first and
    // the heights are counted from there.
    const Vec2 origin = parent.LocalToScreen({parent.LocalRect().x, parent.LocalRect().y});
    // The list's edge is at 100 already, and 0.4 more is too little to move it. The returned value
    // tells whether anything moved.
    EXPECT_FALSE(avoid.Apply(origin + Vec2{0, 100.4f}));
    EXPECT_FALSE(avoid.IsRaised());
    EXPECT_TRUE(avoid.Apply(origin + Vec2{0, 400}));
    EXPECT_TRUE(avoid.IsRaised());
    EXPECT_NEAR(list.OffsetMin().y, 400, 0.01f);
    // Without a cover the list returns to its own offset of 100, not to 0.
    EXPECT_TRUE(avoid.Apply(std::nullopt));
    EXPECT_FALSE(avoid.IsRaised());
    EXPECT_NEAR(list.OffsetMin().y, 100, 0.01f);
    parent.Object().Destroy();
}

TEST_F(TeamChatInput, InfoButtonTakesTheRequestsPlaceWhileThatIsHidden)
{
    UiRect& header = UiRect::Create("Header");
    UiRect& info = header.CreateChild("Info").Place(Anchor::Right, {-190, 0}, {130, 130});
    UiRect& requests = header.CreateChild("Requests").Place(Anchor::Right, {-60, 0}, {130, 130});
    TeamHeaderButtons buttons(info, requests);
    requests.Object().SetActive(false);
    buttons.Apply();
    // Info stretches to the right edge of the hidden button: the two stand 130 apart and are 130
    // wide, so 130 + 130 = 260.
    EXPECT_EQ(info.SizeDelta(), (Vec2{260, 130}));
    EXPECT_EQ(info.OffsetMax().x, requests.OffsetMax().x);
    requests.Object().SetActive(true);
    // Once the other button shows again, Info must get back the width and place it had at first,
    // or the two would overlap.
    buttons.Apply();
    EXPECT_EQ(info.SizeDelta(), (Vec2{130, 130}));
    EXPECT_EQ(info.AnchoredPosition(), (Vec2{-190, 0}));
    header.Object().Destroy();
}
} // namespace
} // namespace Pourwell::Team
