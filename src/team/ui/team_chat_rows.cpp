#include "team/ui/team_chat_rows.h"

#include "localization/loc.h"

namespace Pourwell::Team
{
namespace
{
constexpr float TextFont = 44.0f;
constexpr float NameFont = 36.0f;
constexpr float NameHeight = 50.0f;
constexpr float BubblePadding = 30.0f;
constexpr float MinBubbleWidth = 110.0f;
constexpr float MaxBubbleWidth = 640.0f;
constexpr float MineRight = 28.0f;
constexpr float OtherLeft = 28.0f;
constexpr float NoteHeight = 44.0f;
constexpr Color MineText = Color::Hex(0x33541a);
constexpr Color FailedRed = Color::Hex(0xe5484d);

struct BubbleText
{
    std::string text;
    std::string note;
};

UiRect& Row(UiRect& rows, std::string name, float height)
{
    UiRect& row = rows.CreateChild(std::move(name));
    row.SetSizeDelta({TeamChatRows::RowWidth, height});
    return row;
}

/// Sizes the bubble to its words, below the sender's name for another player's line.
UiRect& Bubble(UiRect& rows, const std::string& name, const BubbleText& words, bool mine)
{
    const float nameSpace = mine ? 0.0f : NameHeight;
    UiRect& row = Row(rows, "Row", 100);
    if (!mine)
    {
        Label& nameLabel =
            Kit::Text(row, "Name", {}, {{OtherLeft + 10, 0}, {600, NameHeight}, Anchor::TopLeft}, NameFont);
        nameLabel.SetMarkup(false).SetText(name);
        nameLabel.SetAlign(TextAlign::Left);
    }
    const Vec2 anchor = mine ? Anchor::TopRight : Anchor::TopLeft;
    const float x = mine ? -MineRight : OtherLeft;
    UiRect& bubble =
        Kit::Card(row, "Bubble", {{x, -nameSpace}, {MaxBubbleWidth, 100}, anchor}, mine ? Tone::Green : Tone::Cream);
    Label& text = Kit::Paragraph(bubble, "Text", {}, {{0, -BubblePadding + 6}, {MaxBubbleWidth, 100}, Anchor::Top},
                                 TextFont, mine ? MineText : Kit::Cocoa);
    text.SetMarkup(false).SetText(words.text);
    text.SetAlign(TextAlign::Left, TextVerticalAlign::Top);

    const Vec2 textSize = text.Measure(words.text, MaxBubbleWidth - 2 * BubblePadding);
    const float noteHeight = words.note.empty() ? 0.0f : NoteHeight;
    const float width = std::clamp(textSize.x + 2 * BubblePadding, MinBubbleWidth, MaxBubbleWidth);
    const float height = textSize.y + noteHeight + 2 * (BubblePadding - 6);
    text.GetRect().SetSizeDelta({width - 2 * BubblePadding + 8, textSize.y + 4});
    bubble.SetSizeDelta({width, height});
    row.SetSizeDelta({TeamChatRows::RowWidth, height + nameSpace + 8});

    if (!words.note.empty())
    {
        Label& note = Kit::Paragraph(bubble, "Note", {}, {{0, BubblePadding - 12}, {width - 40, 40}, Anchor::Bottom},
                                     34, FailedRed);
        note.SetText(words.note);
    }
    return row;
}
} // namespace

std::string TeamChatText::System(const TeamChatMessage& message)
{
    const std::string name = message.Name.empty() ? Loc::Get("Team_Someone") : message.Name;
    if (message.Event == "create")
        return Loc::Get("Team_ChatCreated", name);
    if (message.Event == "join")
        return Loc::Get("Team_ChatJoined", name);
    if (message.Event == "leave")
        return Loc::Get("Team_ChatLeft", name);
    if (message.Event == "kick")
        return Loc::Get("Team_ChatKicked", name);
    if (message.Event == "role")
        return Loc::Get(message.Role == "vice" ? "Team_ChatNowCoLeader" : "Team_ChatNowMember", name);
    if (message.Event == "leader")
        return Loc::Get("Team_ChatNowLeader", name);
    return message.Text;
}

std::string TeamChatText::FailedNote()
{
    return Loc::Get("Team_ChatNotSent");
}

UiRect& TeamChatRows::Message(UiRect& rows, const TeamChatMessage& message, bool mine)
{
    return Bubble(rows, message.Name, {message.Text, {}}, mine);
}

UiRect& TeamChatRows::System(UiRect& rows, const TeamChatMessage& message)
{
    UiRect& row = Row(rows, "Row", 70);
    Label& text = Kit::Text(row, "Text", {}, {{0, 0}, {RowWidth - 80, 56}}, 36);
    text.SetMarkup(false).SetText(TeamChatText::System(message));
    text.SetColor(Color::Hex(0xdff1ff));
    return row;
}

UiRect& TeamChatRows::Pending(UiRect& rows, const TeamPendingChat& pending, const std::string& myName,
                              std::function<void()> retry)
{
    UiRect& row = Bubble(rows, myName, {pending.Text, pending.Failed ? TeamChatText::FailedNote() : ""}, true);
    if (!pending.Failed)
        row.Object().Add<GroupAlpha>(PendingAlpha);
    else if (const Ref<SceneObject> bubble = row.Object().TryFind("Bubble"))
        Kit::MakeButton(UiRect::Of(*bubble)).Rebind(std::move(retry));
    return row;
}
} // namespace Pourwell::Team
