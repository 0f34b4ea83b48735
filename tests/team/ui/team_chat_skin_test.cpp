/*
 * Builds chat rows on a canvas, fills them with messages and a skin, and reads back the sprite,
 * colour, text and hit state they ended up with. The fixture's skin holds a differently named
 * sprite for each pill and bubble, so the name tells which one was chosen. A row is built once and
 * can be filled many times, so one test fills the same row three times to find leftovers of the
 * line before. The last test looks at the text layout instead of the skin.
 */
#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/text/markup.h"
#include "support/services/services_test.h"
#include "team/ui/team_chat_rows.h"
#include "team/ui/team_chat_skin.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Team
{
namespace
{
// The sprites differ only in their name and the height of their ends. Two ends of 34 take 68 of
// the 72 in height, two of 20 take 40.
SpritePtr Pill(std::string name, float endHeight)
{
    return std::make_shared<const Sprite>(
        Sprite{.name = std::move(name), .size = {100, 72}, .border = {38, endHeight, 38, endHeight}});
}

class TeamChatSkinTest : public ServicesTest
{
protected:
    TeamChatSkinTest()
    {
        _skin.SystemPill = Pill("system", 20);
        _skin.JoinPill = Pill("join", 34);
        _skin.LeavePill = Pill("leave", 34);
        _skin.MineBubble = Pill("mine", 20);
        _skin.OtherBubble = Pill("other", 20);
    }

    // Each call creates another canvas, so a test that wants its rows together keeps the returned
    // reference.
    UiRect& Rows() { return Canvas::Create("Chat").GetRect(); }
    static UiRect& ChatRow(UiRect& rows)
    {
        UiRect& row = rows.CreateChild("Row");
        TeamChatRow::BuildChat(row);
        return row;
    }
    static UiRect& SystemRow(UiRect& rows)
    {
        UiRect& row = rows.CreateChild("Row");
        TeamChatRow::BuildSystem(row);
        return row;
    }
    TeamChatSkin& Skin() { return _skin; }

    // The path must name a child that has an Image, since both lookups are dereferenced without a
    // check.
    static const Image& ImageAt(const UiRect& row, std::string_view path)
    {
        return *row.Object().TryFind(path)->Get<Image>();
    }
    static const Label& LabelAt(const UiRect& row, std::string_view path)
    {
        return *row.Object().TryFind(path)->Get<Label>();
    }

private:
    TeamChatSkin _skin;
};

TEST_F(TeamChatSkinTest, EventPillsTakeTheirTonesSpriteTintAndWords)
{
    struct Case
    {
        std::string event;
        std::string sprite;
        Color tint;
        Color text;
    };
    const TeamChatSkin& skin = Skin();
    // kick shares the look of leave, while create and role take the plain pill with its text
    // colour.
    const std::vector<Case> cases{
        {"join", "join", Color::White(), skin.JoinText},     {"kick", "leave", skin.LeaveTint, skin.LeaveText},
        {"leave", "leave", skin.LeaveTint, skin.LeaveText},  {"create", "system", Color::White(), skin.SystemText},
        {"role", "system", Color::White(), skin.SystemText},
    };
    UiRect& rows = Rows();
    for (const Case& c : cases)
    {
        UiRect& row = SystemRow(rows);
        TeamChatRow::FillSystem(row, {.IsSystem = true, .Name = "ann", .Event = c.event}, &skin);
        // The event is added to each check so that a failure inside the loop names its case.
        EXPECT_EQ(ImageAt(row, "Pill").GetSprite()->name, c.sprite) << c.event;
        EXPECT_EQ(ImageAt(row, "Pill").GetColor(), c.tint) << c.event;
        EXPECT_EQ(LabelAt(row, "Text").GetColor(), c.text) << c.event;
    }
}

TEST_F(TeamChatSkinTest, PillWithoutItsOwnSpriteFallsBackToThePlainOneAndFitsItsEnds)
{
    // Without the join sprite its text colour is dropped too: sprite and words both come from the
    // plain pill, so they still match.
    Skin().JoinPill = nullptr;
    Image& pill = Rows().Add<Image>();
    Label& text = pill.Object().CreateChild("Text").Add<Label>("", 32.0f);
    TeamChatRow::PaintSystem(&pill, &text, SystemTone::Join, Skin(), 54);
    EXPECT_EQ(pill.GetSprite()->name, "system");
    EXPECT_EQ(text.GetColor(), Skin().SystemText);
    // Ends of 20 and 20 fit into 54; ends of 34 and 34 do not.
    EXPECT_FLOAT_EQ(pill.PixelsPerUnitMultiplier(), 1.0f);
    // The same image is painted again. Ends of 68 in a height of 54 need the factor 68 / 54, about
    // 1.26, which brings each end from 34 down to 27.
    TeamChatRow::PaintSystem(&pill, &text, SystemTone::Leave, Skin(), 54);
    EXPECT_FLOAT_EQ(pill.PixelsPerUnitMultiplier(), 68.0f / 54.0f);
}

TEST_F(TeamChatSkinTest, BubblesTakeTheSkinOfTheirSpeakerAndKeepTheirLookWithout)
{
    UiRect& rows = Rows();
    // Both sides are filled with this one line, so it is the flag given to FillMessage, not the
    // UserId, that decides whose bubble it is.
    const TeamChatMessage line{.Seq = 1, .UserId = "ann", .Name = "ann", .Text = "hi"};
    UiRect& mine = ChatRow(rows);
    TeamChatRow::FillMessage(mine, line, true, {}, &Skin());
    EXPECT_EQ(ImageAt(mine, "Bubble").GetSprite()->name, "mine");
    EXPECT_EQ(LabelAt(mine, "Text").GetColor(), Skin().MineText);
    UiRect& theirs = ChatRow(rows);
    TeamChatRow::FillMessage(theirs, line, false, {}, &Skin());
    EXPECT_EQ(ImageAt(theirs, "Bubble").GetSprite()->name, "other");
    EXPECT_EQ(LabelAt(theirs, "Text").GetColor(), Skin().OtherText);

    UiRect& bare = ChatRow(rows);
    // With no skin the bubble still has a sprite and the text a colour, only not those of the
    // skin.
    TeamChatRow::FillMessage(bare, line, true, {}, nullptr);
    EXPECT_NE(ImageAt(bare, "Bubble").GetSprite()->name, "mine");
    EXPECT_NE(LabelAt(bare, "Text").GetColor(), Skin().MineText);
}
TEST_F(TeamChatSkinTest, ARowFilledAgainTakesOnTheNewLineWholly)
{
    UiRect& rows = Rows();
    UiRect& row = ChatRow(rows);
    int retries = 0;
    // A failed line can be pressed to retry, so its bubble takes hits and the row has full alpha.
    // The text holds a closing tag that would end the literal part if it were read as markup.
    TeamChatRow::FillPending(row, {.Text = "</noparse><b>hi", .Failed = true}, {}, [&retries] { ++retries; }, &Skin());
    ASSERT_TRUE(row.Object().TryFind("Bubble")->Get<UI_Button>());
    EXPECT_TRUE(ImageAt(row, "Bubble").IsHitTarget());
    EXPECT_EQ(row.Object().Get<GroupAlpha>()->Alpha(), 1.0f);
    // The player's words stay as written, and the note follows on a line of its own.
    std::string shown;
    // Reading the markup back gives the characters as they are shown, so a tag that took effect
    // would be missing from the string.
    for (const TextGlyph& glyph : ReadMarkup(LabelAt(row, "Text").Text(), {}))
        shown += ToUtf8(std::u32string(1, glyph.character));
    EXPECT_EQ(shown, "</noparse><b>hi\n" + TeamChatText::FailedNote());
    EXPECT_FALSE(row.Object().TryFind("Avatar")->IsActiveSelf());

    // The row now holds a line still being sent. The hit target left by the failed line has to go,
    // and the alpha drops to the pending one.
    TeamChatRow::FillPending(row, {.Text = "hi"}, {}, [&retries] { ++retries; }, &Skin());
    EXPECT_FALSE(ImageAt(row, "Bubble").IsHitTarget());
    EXPECT_EQ(row.Object().Get<GroupAlpha>()->Alpha(), TeamChatRow::PendingAlpha);

    // A received line must undo both fills before it: avatar and name come back, the bubble takes
    // the other speaker's sprite, and the alpha is full again.
    TeamChatRow::FillMessage(row, {.Seq = 2, .UserId = "bo", .Name = "bo", .Text = "yo"}, false, {}, &Skin());
    EXPECT_TRUE(row.Object().TryFind("Avatar")->IsActiveSelf());
    EXPECT_TRUE(row.Object().TryFind("Name")->IsActiveSelf());
    EXPECT_EQ(LabelAt(row, "Name").Text(), "bo");
    EXPECT_EQ(ImageAt(row, "Bubble").GetSprite()->name, "other");
    EXPECT_FALSE(ImageAt(row, "Bubble").IsHitTarget());
    EXPECT_EQ(row.Object().Get<GroupAlpha>()->Alpha(), 1.0f);
    // Filling a row only hands over the callback and must not run it; nothing in this test presses
    // the bubble.
    EXPECT_EQ(retries, 0);
}

TEST_F(TeamChatSkinTest, AWordWiderThanTheBubbleBreaksAtTheSizeOfTheOtherLines)
{
    // Laughter or a link has no space to break at; it must not shrink the line into a corner of its bubble.
    UiRect& rows = Rows();
    const std::string unbroken(160, 'k');
    for (const bool mine : {true, false})
    {
        UiRect& row = ChatRow(rows);
        TeamChatRow::FillMessage(row, {.Seq = 1, .UserId = "ann", .Name = "ann", .Text = unbroken}, mine, {}, &Skin());
        const Label& text = LabelAt(row, "Text");
        // An equal size shows that the text was not shrunk to fit. More than one line and no
        // overflow show that it was broken inside the word instead, for either speaker.
        EXPECT_EQ(text.LaidOut().FontSize(), text.FontSize());
        EXPECT_GT(text.LaidOut().LineCount(), 1);
        EXPECT_FALSE(text.LaidOut().Overflows());
    }
}
} // namespace
} // namespace Pourwell::Team
