/*
 * Builds, words and lays out the rows of the team chat. The Build functions make a template's
 * pieces under fixed names, and the Fill functions find them again by those names, write the
 * words, and then call a layout function that measures the labels and places everything around
 * them. The words must therefore be in the labels before the layout runs. Rows are filled again in
 * place, so each fill also resets what an earlier line may have left behind, such as a retry, a
 * hidden avatar or a half-strength alpha.
 */
#include "team/ui/team_chat_rows.h"

#include "localization/loc.h"
#include "team/ui/team_chat_skin.h"
#include "team/ui/team_markup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_view_kit.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Team
{
namespace
{
constexpr float TextFont = 40.0f;
constexpr float NameFont = 32.0f;
constexpr Color NameColor = Color::Hex(0x9a6a2c);
/// The tail's sprite points down, and turns to point at the speaker.
constexpr float TailTurn = -90.0f;

constexpr float SystemFont = 32.0f;
constexpr float SystemRowGap = 6.0f;

// Gives null both for a missing child and for a child without the component. Callers check the
// result, so a row that lacks a piece is still filled with the rest.
template <typename T>
Ref<T> Find(const UiRect& row, std::string_view path)
{
    const Ref<SceneObject> child = row.Object().TryFind(path);
    return child ? child->Get<T>() : Ref<T>();
}

void SetSprite(const Ref<Image>& image, const SpritePtr& sprite)
{
    // A skin without this sprite leaves the picture that the image already has.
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

/// Places a piece by its top-left corner, y measured downwards from the row's top.
void Put(UiRect& rect, const Rect& r)
{
    rect.Place(Anchor::TopLeft, {r.x, -r.y}, {r.width, r.height});
}

/// Places the tail by its centre, turned to point at the speaker's side: its sprite points down.
void PutTail(UiRect& rect, const Rect& r, bool onRight)
{
    // The pivot is the centre, so the turn below does not move the tail away from the middle of
    // its rectangle.
    rect.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({r.x + r.width / 2.0f, -(r.y + r.height / 2.0f)});
    // Width and height are swapped because a quarter turn swaps them back: a tail of 26 by 38 is
    // set 38 wide and 26 high, and covers 26 by 38 once turned.
    rect.SetSizeDelta({r.height, r.width});
    rect.Object().SetLocalRotation(onRight ? -TailTurn : TailTurn);
}

void SetHeight(UiRect& row, float height)
{
    row.SetSizeDelta({TeamChatRow::RowWidth, height});
}

/// The retry of a failed line, on a tap of its bubble; a line that has not failed takes no taps.
void BindRetry(const UiRect& row, std::function<void()> retry)
{
    const Ref<SceneObject> bubble = row.Object().TryFind(TeamChatRow::BubbleName);
    if (!bubble)
        return;
    const Ref<UI_Button> existing = bubble->Get<UI_Button>();
    // Without a retry and without a button from an earlier fill there is nothing to undo, so an
    // ordinary line gets no button at all.
    if (!retry && !existing)
        return;
    // A bubble that takes no taps lets them through, so that it is never drawn as a disabled button.
    const bool retries = static_cast<bool>(retry);
    UI_Button& button = existing ? *existing : Kit::MakeButton(UiRect::Of(*bubble));
    // The empty function replaces the retry of an earlier fill, so a row filled again for a sent
    // line does not hold on to the old one.
    button.Rebind(retries ? std::move(retry) : std::function<void()>([] {}));
    if (const Ref<Image> image = bubble->Get<Image>())
        image->SetHitTarget(retries);
}

/// A line on its way is drawn at half strength; a failed one, which waits for a tap, at full strength.
void SetAlpha(UiRect& row, float alpha)
{
    row.Object().GetOrAdd<GroupAlpha>().SetAlpha(alpha);
}
} // namespace

float TeamChatLayout::Width(float content)
{
    // A content of 20 gives 80 and is raised to 110, one of 300 gives 360, and one of MaxTextWidth
    // gives 540 + 60 = 600, exactly the upper limit. MaxTextWidth, PadX and MaxBubbleWidth have to
    // change together, or the widest text no longer fits its bubble.
    return std::clamp(content + 2.0f * PadX, MinBubbleWidth, MaxBubbleWidth);
}

// The bubble is as wide as the wider of the name and the words. A text of 200 by 50 under a name
// of 260 gives a bubble of 320 by 18 + 40 + 2 + 50 + 18 = 128. A text only 20 high gives a bubble
// of 98, and the row then takes the avatar's 124, so that the next row does not run into the
// picture. The tail starts at 176 - 26 + 6 = 156 and reaches 6 units into the bubble, which leaves
// no gap between them.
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

// Works from the right edge: in a row of 920, a text of 200 by 50 gives a bubble 260 wide at 920 -
// 28 - 260 = 632 and 86 high. The tail runs from 886 to 912, inside the margin on the right.
// Avatar and Name stay empty rectangles, and Layout hides those pieces instead of placing them.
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
    // A text of 200 in a row of 920 gives a pill 256 wide that starts at 332, with the same space
    // on both sides.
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
    // A role other than "vice" is announced as an ordinary member.
    if (message.Event == "role")
        return Loc::Get(message.Role == "vice" ? "Team_ChatNowCoLeader" : "Team_ChatNowMember", name);
    if (message.Event == "leader")
        return Loc::Get("Team_ChatNowLeader", name);
    // An event not known here falls back to the text that came with the message.
    return message.Text;
}

std::string TeamChatText::NewMessageLine(const TeamChatMessage& message)
{
    if (message.IsSystem)
        return "<noparse>" + InsideNoParse(System(message)) + "</noparse>";
    const std::string name = message.Name.empty() ? Loc::Get("Team_Someone") : message.Name;
    // The name and the words are wrapped apart, so that the bold tags around the name are the part
    // read as markup.
    return "<b><noparse>" + InsideNoParse(name) + "</noparse></b>  <noparse>" + InsideNoParse(message.Text) +
           "</noparse>";
}

std::string TeamChatText::FailedNote()
{
    return Loc::Get("Team_ChatNotSent");
}

std::string TeamChatText::Literal(std::string_view text)
{
    return "<noparse>" + InsideNoParse(text) + "</noparse>";
}

std::string TeamChatText::Pending(std::string_view text, bool failed)
{
    if (!failed)
        return Literal(text);
    // The line break, the colour and the size stand after the literal part has closed; inside it
    // they would be shown as letters.
    return Literal(text) + "\n<color=#E5484D><size=80%>" + InsideNoParse(FailedNote()) + "</size></color>";
}

void TeamChatRow::BuildChat(UiRect& row)
{
    // The sizes given here are only a start: Layout places the pieces anew from the measured
    // words, and sets the row's height.
    SetHeight(row, TeamChatLayout::AvatarSize);
    TeamMemberProfile::AddAvatar(row, {{0, 0}, {TeamChatLayout::AvatarSize, TeamChatLayout::AvatarSize}});
    Kit::Card(row, std::string(BubbleName), {{}, {TeamChatLayout::MaxBubbleWidth, 100}});
    Kit::Picture(row, std::string(TailName), "common/speech_tail",
                 {{}, {TeamChatLayout::TailWidth, TeamChatLayout::TailHeight}});
    // The words of a line are written literally; only the note of a failed line is markup.
    Label& text = Kit::Paragraph(row, std::string(TextName), {}, {{}, {TeamChatLayout::MaxTextWidth, 100}}, TextFont);
    text.SetMarkup(true);
    text.SetAlign(TextAlign::Left, TextVerticalAlign::Top);
    // The bubble is sized to the line at its own size, so a word too long for it breaks instead of shrinking it all.
    TextFormat format = text.GetFormat();
    format.autoSize = false;
    text.SetFormat(format);
    // The name is drawn over the bubble, in its top line.
    Label& name =
        Kit::Text(row, std::string(NameName), {}, {{}, {400, TeamChatLayout::NameHeight}}, NameFont, Tone::Cream);
    // Markup is off for the name, so it can be written into the label without the wrapping that
    // the words need.
    name.SetMarkup(false).SetStyle({});
    name.SetColor(NameColor);
    name.SetAlign(TextAlign::Left);
}

void TeamChatRow::BuildSystem(UiRect& row)
{
    SetHeight(row, TeamChatLayout::PillHeight + SystemRowGap);
    Kit::Capsule(row, std::string(PillName), Sprites::Find("common/pill"), {});
    Label& text = Kit::Text(row, std::string(TextName), {}, {}, SystemFont);
    // This label reads no markup, which is why FillSystem passes the event's line unwrapped.
    text.SetMarkup(false).SetStyle({});
}

void TeamChatRow::Layout(UiRect& row, bool mine, const TeamChatSkin* skin)
{
    const Ref<Label> text = Find<Label>(row, TextName);
    // The height comes from the words wrapped at MaxTextWidth, and becomes the height of the
    // text's rectangle and, through it, of the bubble.
    const Vec2 measured = text ? text->Measure(text->Text(), TeamChatLayout::MaxTextWidth) : Vec2{};
    const float textWidth = std::min(measured.x, TeamChatLayout::MaxTextWidth);
    ChatBubbleLayout layout;
    const Ref<Label> name = Find<Label>(row, NameName);
    const Ref<UiRect> avatar = Find<UiRect>(row, AvatarName);
    if (mine)
        layout = TeamChatLayout::Mine(RowWidth, textWidth, measured.y);
    else
    {
        // The name is measured without a limit, but Width stops the bubble at 600, so a very long
        // name gets a rectangle of 540 at most.
        layout = TeamChatLayout::Other(textWidth, measured.y, name ? name->Measure(name->Text()).x : 0.0f);
        if (name)
            Put(name->GetRect(), layout.Name);
        if (avatar)
            Put(*avatar, layout.Avatar);
    }
    // Set for both sides each time, because the same row may have shown a line of the other side
    // before.
    if (name)
        name->Object().SetActive(!mine);
    if (avatar)
        avatar->Object().SetActive(!mine);
    if (const Ref<UiRect> bubble = Find<UiRect>(row, BubbleName))
        Put(*bubble, layout.Bubble);
    if (const Ref<UiRect> tail = Find<UiRect>(row, TailName))
        PutTail(*tail, layout.Tail, layout.TailOnRight);
    if (text)
        Put(text->GetRect(), layout.Text);
    PaintBubble(row, mine, skin);
    SetHeight(row, layout.Height);
}

void TeamChatRow::LayoutSystem(UiRect& row, SystemTone tone, const TeamChatSkin* skin)
{
    const Ref<Label> text = Find<Label>(row, TextName);
    const Ref<Image> pill = Find<Image>(row, PillName);
    // The limit is 920 - 56 = 864, so the pill is never wider than the row: a text of 1000 counts
    // as 864 and gives a pill of 920 that starts at 0.
    const float textWidth =
        text ? std::min(text->Measure(text->Text()).x, RowWidth - 2.0f * TeamChatLayout::PillPadX) : 0.0f;
    const Rect place = TeamChatLayout::SystemPill(RowWidth, textWidth);
    if (pill)
        Put(pill->GetRect(), place);
    // The words get the whole pill as their rectangle, not the part inside the padding.
    if (text)
        Put(text->GetRect(), place);
    if (skin)
        PaintSystem(pill.Get(), text.Get(), tone, *skin, TeamChatLayout::PillHeight);
    SetHeight(row, TeamChatLayout::PillHeight + SystemRowGap);
}

void TeamChatRow::FillMessage(UiRect& row, const TeamChatMessage& message, bool mine, const TeamMember& member,
                              const TeamChatSkin* skin)
{
    TeamViewKit::Text(row, NameName, message.Name);
    if (const Ref<Label> text = Find<Label>(row, TextName))
        text->SetText(TeamChatText::Literal(message.Text));
    TeamMemberProfile::Fill(row, member);
    Layout(row, mine, skin);
    // A row that showed a failed line before may still carry its button and its alpha; this call
    // and the next one clear both.
    BindRetry(row, nullptr);
    SetAlpha(row, 1.0f);
}

void TeamChatRow::FillSystem(UiRect& row, const TeamChatMessage& message, const TeamChatSkin* skin)
{
    TeamViewKit::Text(row, TextName, TeamChatText::System(message));
    LayoutSystem(row, Tone(message.Event), skin);
}

void TeamChatRow::FillPending(UiRect& row, const TeamPendingChat& pending, const TeamMember& me,
                              std::function<void()> retry, const TeamChatSkin* skin)
{
    TeamViewKit::Text(row, NameName, me.Name);
    // The note of a failed line is part of the label's text, so Layout measures it too and the
    // bubble grows to hold it.
    if (const Ref<Label> text = Find<Label>(row, TextName))
        text->SetText(TeamChatText::Pending(pending.Text, pending.Failed));
    TeamMemberProfile::Fill(row, me);
    Layout(row, true, skin);
    // The retry is handed on only for a failed line; while the line is still on its way, a tap on
    // the bubble does nothing.
    BindRetry(row, pending.Failed ? std::move(retry) : nullptr);
    SetAlpha(row, pending.Failed ? 1.0f : PendingAlpha);
}

SystemTone TeamChatRow::Tone(const std::string& event)
{
    if (event == "join")
        return SystemTone::Join;
    if (event == "leave" || event == "kick")
        return SystemTone::Leave;
    // Events such as "create", "role" and "leader" end here and get the plain look.
    return SystemTone::Default;
}

// Picks the sprite first, since a missing one changes the tone and with it the tint and the colour
// of the words. The pill's multiplier is the height of its two borders over the row's height, but
// at least 1: borders of 40 and 40 in a row of 54 give about 1.48, while 20 and 20 give 0.74 and
// stay at 1.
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
        // White takes away the tint that a leaving may have left on a row now used for another
        // event.
        pill->SetColor(tone == SystemTone::Leave ? skin.LeaveTint : Color::White());
        // A sliced pill whose ends are taller than the row is drawn smaller, so that its ends still meet.
        pill->SetPixelsPerUnitMultiplier(std::max(1.0f, (sprite->border.bottom + sprite->border.top) / height));
    }
    if (text)
        text->SetColor(tone == SystemTone::Join    ? skin.JoinText
                       : tone == SystemTone::Leave ? skin.LeaveText
                                                   : skin.SystemText);
}

} // namespace Pourwell::Team
