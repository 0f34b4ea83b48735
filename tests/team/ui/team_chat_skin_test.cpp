#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "support/services/services_test.h"
#include "team/ui/team_chat_rows.h"
#include "team/ui/team_chat_skin.h"

namespace Pourwell::Team
{
namespace
{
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

    UiRect& Rows() { return Canvas::Create("Chat").GetRect(); }
    TeamChatSkin& Skin() { return _skin; }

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
    const std::vector<Case> cases{
        {"join", "join", Color::White(), skin.JoinText},     {"kick", "leave", skin.LeaveTint, skin.LeaveText},
        {"leave", "leave", skin.LeaveTint, skin.LeaveText},  {"create", "system", Color::White(), skin.SystemText},
        {"role", "system", Color::White(), skin.SystemText},
    };
    UiRect& rows = Rows();
    for (const Case& c : cases)
    {
        const UiRect& row = TeamChatRow::System(rows, {.IsSystem = true, .Name = "ann", .Event = c.event}, &skin);
        EXPECT_EQ(ImageAt(row, "Pill").GetSprite()->name, c.sprite) << c.event;
        EXPECT_EQ(ImageAt(row, "Pill").GetColor(), c.tint) << c.event;
        EXPECT_EQ(LabelAt(row, "Text").GetColor(), c.text) << c.event;
    }
}

TEST_F(TeamChatSkinTest, PillWithoutItsOwnSpriteFallsBackToThePlainOneAndFitsItsEnds)
{
    Skin().JoinPill = nullptr;
    Image& pill = Rows().Add<Image>();
    Label& text = pill.Object().CreateChild("Text").Add<Label>("", 32.0f);
    TeamChatRow::PaintSystem(&pill, &text, SystemTone::Join, Skin(), 54);
    EXPECT_EQ(pill.GetSprite()->name, "system");
    EXPECT_EQ(text.GetColor(), Skin().SystemText);
    // Ends of 20 and 20 fit into 54; ends of 34 and 34 do not.
    EXPECT_FLOAT_EQ(pill.PixelsPerUnitMultiplier(), 1.0f);
    TeamChatRow::PaintSystem(&pill, &text, SystemTone::Leave, Skin(), 54);
    EXPECT_FLOAT_EQ(pill.PixelsPerUnitMultiplier(), 68.0f / 54.0f);
}

TEST_F(TeamChatSkinTest, BubblesTakeTheSkinOfTheirSpeakerAndKeepTheirLookWithout)
{
    UiRect& rows = Rows();
    const TeamChatMessage line{.Seq = 1, .UserId = "ann", .Name = "ann", .Text = "hi"};
    const UiRect& mine = TeamChatRow::Message(rows, line, true, {}, &Skin());
    EXPECT_EQ(ImageAt(mine, "Bubble").GetSprite()->name, "mine");
    EXPECT_EQ(LabelAt(mine, "Text").GetColor(), Skin().MineText);
    const UiRect& theirs = TeamChatRow::Message(rows, line, false, {}, &Skin());
    EXPECT_EQ(ImageAt(theirs, "Bubble").GetSprite()->name, "other");
    EXPECT_EQ(LabelAt(theirs, "Text").GetColor(), Skin().OtherText);

    const UiRect& bare = TeamChatRow::Message(rows, line, true, {}, nullptr);
    EXPECT_NE(ImageAt(bare, "Bubble").GetSprite()->name, "mine");
    EXPECT_NE(LabelAt(bare, "Text").GetColor(), Skin().MineText);
}
} // namespace
} // namespace Pourwell::Team
