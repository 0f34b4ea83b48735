#include "team/ui/team_chat_rows.h"

#include "localization/loc.h"
#include "team/ui/team_chat_skin.h"
#include "team/ui/team_markup.h"
#include "team/ui/team_member_profile.h"

namespace Pourwell::Team
{
namespace
{
constexpr float TextFont = 40.0f;
constexpr float NameFont = 32.0f;
constexpr float NoteHeight = 44.0f;
constexpr Color NameColor = Color::Hex(0x9a6a2c);
constexpr Color FailedRed = Color::Hex(0xe5484d);
/// The tail's sprite points down, and turns to point at the speaker.
constexpr float TailTurn = -90.0f;

constexpr float SystemFont = 32.0f;
constexpr float SystemRowGap = 6.0f;

template <typename T>
Ref<T> Find(const UiRect& row, std::string_view path)
{
    const Ref<SceneObject> child = row.Object().TryFind(path);
    return child ? child->Get<T>() : Ref<T>();
}

void SetSprite(const Ref<Image>& image, const SpritePtr& sprite)
{
    if (image && sprite)
        image->SetSprite(sprite);
}

/// The skin's bubble, tail and text colour for the player's own line or another member's.
void PaintBubble(const UiRect& row, bool mine, const TeamChatSkin* skin)
{
    if (!skin)
        return;
    SetSprite(Find<Image>(row, "Bubble"), mine ? skin->MineBubble : skin->OtherBubble);
    SetSprite(Find<Image>(row, "Tail"), mine ? skin->MineTail : skin->OtherTail);
    if (const Ref<Label> text = Find<Label>(row, "Text"))
        text->SetColor(mine ? skin->MineText : skin->OtherText);
}

struct BubbleText
{
    std::string text;
    std::string note;
};

UiRect& Row(UiRect& rows, std::string name, float height)
{
    UiRect& row = rows.CreateChild(std::move(name));
    row.SetSizeDelta({TeamChatRow::RowWidth, height});
    return row;
}

/// Places a piece by its top-left corner, y measured downwards from the row's top.
void Put(UiRect& rect, const Rect& r)
{
    rect.Place(Anchor::TopLeft, {r.x, -r.y}, {r.width, r.height});
}

/// Places the tail by its centre, turned to point at the speaker's side: its sprite points down.
void PutTail(UiRect& rect, const Rect& r, bool onRight)
{
    rect.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({r.x + r.width / 2.0f, -(r.y + r.height / 2.0f)});
    rect.SetSizeDelta({r.height, r.width});
    rect.Object().SetLocalRotation(onRight ? -TailTurn : TailTurn);
}

/// Lays a line out as its words need: another member's after the avatar with the name inside the bubble, the
/// player's own at the right edge.
UiRect& Bubble(UiRect& rows, const std::string& name, const BubbleText& words, bool mine, const TeamChatSkin* skin)
{
    UiRect& row = Row(rows, "Row", TeamChatLayout::AvatarSize);
    if (!mine)
        TeamMemberProfile::AddAvatar(row, {{0, 0}, {TeamChatLayout::AvatarSize, TeamChatLayout::AvatarSize}});
    UiRect& bubble = Kit::Card(row, "Bubble", {{}, {TeamChatLayout::MaxBubbleWidth, 100}});
    Image& tail =
        Kit::Picture(row, "Tail", "common/speech_tail", {{}, {TeamChatLayout::TailWidth, TeamChatLayout::TailHeight}});
    Label& text = Kit::Paragraph(row, "Text", {}, {{}, {TeamChatLayout::MaxTextWidth, 100}}, TextFont);
    text.SetMarkup(false).SetText(words.text);
    text.SetAlign(TextAlign::Left, TextVerticalAlign::Top);

    const Vec2 measured = text.Measure(words.text, TeamChatLayout::MaxTextWidth);
    const float textWidth = std::min(measured.x, TeamChatLayout::MaxTextWidth);
    const float noteHeight = words.note.empty() ? 0.0f : NoteHeight;
    const float textHeight = measured.y + noteHeight;
    ChatBubbleLayout layout;
    if (mine)
        layout = TeamChatLayout::Mine(TeamChatRow::RowWidth, textWidth, textHeight);
    else
    {
        Label& nameLabel = Kit::Text(row, "Name", {}, {{}, {400, TeamChatLayout::NameHeight}}, NameFont, Tone::Cream);
        nameLabel.SetMarkup(false).SetText(name);
        nameLabel.SetStyle({}).SetColor(NameColor);
        nameLabel.SetAlign(TextAlign::Left);
        layout = TeamChatLayout::Other(textWidth, textHeight, nameLabel.Measure(name).x);
        Put(nameLabel.GetRect(), layout.Name);
        if (const Ref<SceneObject> avatar = row.Object().TryFind("Avatar"))
            Put(UiRect::Of(*avatar), layout.Avatar);
    }
    Put(bubble, layout.Bubble);
    PutTail(tail.GetRect(), layout.Tail, layout.TailOnRight);
    PaintBubble(row, mine, skin);
    Put(text.GetRect(), {layout.Text.x, layout.Text.y, layout.Text.width, measured.y});
    row.SetSizeDelta({TeamChatRow::RowWidth, layout.Height});

    if (!words.note.empty())
    {
        Label& note = Kit::Paragraph(row, "Note", {}, {}, 32, FailedRed);
        note.SetText(words.note);
        note.SetAlign(TextAlign::Left);
        Put(note.GetRect(),
            {layout.Text.x, layout.Text.y + measured.y, std::max(layout.Text.width, 300.0f), noteHeight});
    }
    return row;
}
} // namespace

float TeamChatLayout::Width(float content)
{
    return std::clamp(content + 2.0f * PadX, MinBubbleWidth, MaxBubbleWidth);
}

ChatBubbleLayout TeamChatLayout::Other(float textWidth, float textHeight, float nameWidth)
{
    const float width = Width(std::max(textWidth, nameWidth));
    const float bubbleHeight = PadY + NameHeight + NameGap + textHeight + PadY;
    return {
        .Avatar = {AvatarLeft, 0.0f, AvatarSize, AvatarSize},
        .Bubble = {BubbleLeft, 0.0f, width, bubbleHeight},
        .Tail = {BubbleLeft - TailWidth + TailOverlap, TailTop, TailWidth, TailHeight},
        .Name = {BubbleLeft + PadX, PadY, width - 2.0f * PadX, NameHeight},
        .Text = {BubbleLeft + PadX, PadY + NameHeight + NameGap, width - 2.0f * PadX, textHeight},
        .Height = std::max(bubbleHeight, AvatarSize),
        .TailOnRight = false,
    };
}

ChatBubbleLayout TeamChatLayout::Mine(float rowWidth, float textWidth, float textHeight)
{
    const float width = Width(textWidth);
    const float x = rowWidth - MineRight - width;
    return {
        .Bubble = {x, 0.0f, width, textHeight + 2.0f * PadY},
        .Tail = {x + width - TailOverlap, TailTop, TailWidth, TailHeight},
        .Text = {x + PadX, PadY, width - 2.0f * PadX, textHeight},
        .Height = textHeight + 2.0f * PadY,
        .TailOnRight = true,
    };
}

Rect TeamChatLayout::SystemPill(float rowWidth, float textWidth)
{
    const float width = textWidth + 2.0f * PillPadX;
    return {(rowWidth - width) / 2.0f, 0.0f, width, PillHeight};
}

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

std::string TeamChatText::NewMessageLine(const TeamChatMessage& message)
{
    if (message.IsSystem)
        return "<noparse>" + InsideNoParse(System(message)) + "</noparse>";
    const std::string name = message.Name.empty() ? Loc::Get("Team_Someone") : message.Name;
    return "<b><noparse>" + InsideNoParse(name) + "</noparse></b>  <noparse>" + InsideNoParse(message.Text) +
           "</noparse>";
}

std::string TeamChatText::FailedNote()
{
    return Loc::Get("Team_ChatNotSent");
}

UiRect& TeamChatRow::Message(UiRect& rows, const TeamChatMessage& message, bool mine, const TeamMember& member,
                             const TeamChatSkin* skin)
{
    UiRect& row = Bubble(rows, message.Name, {message.Text, {}}, mine, skin);
    TeamMemberProfile::Fill(row, member);
    return row;
}

SystemTone TeamChatRow::Tone(const std::string& event)
{
    if (event == "join")
        return SystemTone::Join;
    if (event == "leave" || event == "kick")
        return SystemTone::Leave;
    return SystemTone::Default;
}

UiRect& TeamChatRow::System(UiRect& rows, const TeamChatMessage& message, const TeamChatSkin* skin)
{
    UiRect& row = Row(rows, "Row", TeamChatLayout::PillHeight + SystemRowGap);
    Image& pill = Kit::Capsule(row, "Pill", Sprites::Find("common/pill"), {});
    Label& text = Kit::Text(row, "Text", {}, {}, SystemFont);
    text.SetMarkup(false).SetText(TeamChatText::System(message));
    text.SetStyle({});
    const float textWidth = std::min(text.Measure(text.Text()).x, RowWidth - 2.0f * TeamChatLayout::PillPadX);
    const Rect place = TeamChatLayout::SystemPill(RowWidth, textWidth);
    Put(pill.GetRect(), place);
    Put(text.GetRect(), place);
    if (skin)
        PaintSystem(&pill, &text, Tone(message.Event), *skin, TeamChatLayout::PillHeight);
    return row;
}

void TeamChatRow::PaintSystem(Image* pill, Label* text, SystemTone tone, const TeamChatSkin& skin, float height)
{
    SpritePtr sprite = tone == SystemTone::Join ? skin.JoinPill : tone == SystemTone::Leave ? skin.LeavePill : nullptr;
    if (!sprite)
    {
        // A joining or a leaving without a pill of its own looks like any other event.
        sprite = skin.SystemPill;
        tone = SystemTone::Default;
    }
    if (pill && sprite)
    {
        pill->SetSprite(sprite);
        pill->SetColor(tone == SystemTone::Leave ? skin.LeaveTint : Color::White());
        // A sliced pill whose ends are taller than the row is drawn smaller, so that its ends still meet.
        pill->SetPixelsPerUnitMultiplier(std::max(1.0f, (sprite->border.bottom + sprite->border.top) / height));
    }
    if (text)
        text->SetColor(tone == SystemTone::Join    ? skin.JoinText
                       : tone == SystemTone::Leave ? skin.LeaveText
                                                   : skin.SystemText);
}

UiRect& TeamChatRow::Pending(UiRect& rows, const TeamPendingChat& pending, const std::string& myName,
                             std::function<void()> retry, const TeamChatSkin* skin)
{
    UiRect& row = Bubble(rows, myName, {pending.Text, pending.Failed ? TeamChatText::FailedNote() : ""}, true, skin);
    if (!pending.Failed)
        row.Object().Add<GroupAlpha>(PendingAlpha);
    else if (const Ref<SceneObject> bubble = row.Object().TryFind("Bubble"))
        Kit::MakeButton(UiRect::Of(*bubble)).Rebind(std::move(retry));
    return row;
}
} // namespace Pourwell::Team
