/*
 * Holds the arithmetic of the chat's scrolling, together with two overlays on it, the new-message
 * pill and the jump button. The functions keep no state: they work out from the values passed in
 * how near the list is to its end, how to keep that distance when the content changes, how a glide
 * runs and which message to announce. Both overlays are created hidden, are shown and hidden from
 * outside, and answer a tap only by raising Clicked, so the scrolling itself is left to the
 * listener.
 */
#include "team/ui/team_chat_scroll.h"

#include "base/numbers.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_view_kit.h"
#include "ui/kit/kit.h"

#include <cmath>

namespace Pourwell::Team
{
namespace
{
constexpr float PillRise = 12.0f;
// The share of the list's width that stays free on each side; it serves as the left anchor, and 1
// minus it as the right one.
constexpr float PillSideRatio = (1.0f - TeamChatNewMessagePill::WidthRatio) / 2.0f;
constexpr float AvatarLeft = 14.0f;
constexpr float TextLeft = 96.0f;
constexpr float TextRight = 24.0f;
constexpr Color PillText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color JumpFace{1.0f, 1.0f, 1.0f, 0.96f};
/// Half a stroke along 45 degrees: the two strokes meet below the centre.
constexpr float StrokeReach = 12.020815f;
} // namespace

bool TeamChatScroll::IsNearBottom(float contentHeight, float viewportHeight, float normalizedY)
{
    // A normalized position of 0 is the bottom, so overflow times position is the distance still
    // below the view: content of 3000 in a viewport of 1000 at 0.1 is 200 away. Content that fits
    // the viewport always counts as near.
    const float overflow = contentHeight - viewportHeight;
    return overflow <= 0.0f || overflow * Clamp01(normalizedY) <= BottomThreshold;
}

bool TeamChatScroll::ShouldFollow(bool forced, bool nearBottom)
{
    return forced || nearBottom;
}

float TeamChatScroll::KeepBottomGap(float normalizedY, float overflowBefore, float overflowAfter)
{
    if (overflowAfter <= 0.0f)
        return 0.0f;
    // Keeps the distance to the bottom rather than the position: at 0.2 with an overflow of 1000
    // the gap is 200, and once the overflow is 2000 the answer is 0.1, which is 200 again. The
    // check above keeps a zero overflow out of the division.
    return Clamp01(Clamp01(normalizedY) * std::max(overflowBefore, 0.0f) / overflowAfter);
}

bool TeamChatScroll::ShowJumpButton(bool keyboardUp, bool nearBottom, bool hintShown)
{
    return keyboardUp && !nearBottom && !hintShown;
}

bool TeamChatScroll::GrabImmediately(float speed)
{
    return speed > MovingSpeed;
}

float TeamChatScroll::GlideSeconds(float distance)
{
    // The time grows with the distance from MinGlideSeconds upwards until MaxGlideSeconds stops
    // it; a negative distance counts as none.
    return std::clamp(std::max(distance, 0.0f) / GlidePixelsPerSecond + MinGlideSeconds, MinGlideSeconds,
                      MaxGlideSeconds);
}

float TeamChatScroll::Glide(float start, float t)
{
    // The distance left falls with the cube of the time left, fast at first and slow at the end:
    // from 800, half the time leaves 800 * 0.125 = 100, and t = 1 leaves 0.
    const float left = 1.0f - Clamp01(t);
    return start * left * left * left;
}

std::optional<TeamChatMessage> TeamChatScroll::Hint(const std::optional<TeamChatMessage>& current,
                                                    const std::optional<TeamChatMessage>& newest, int drawnSeq,
                                                    bool followed, const std::string& myUserId)
{
    if (followed)
        return std::nullopt;
    // Only a message later than the last drawn one can replace the hint, and the player's own line
    // leaves the current hint as it is.
    if (newest && newest->Seq > drawnSeq)
        return newest->UserId == myUserId ? current : newest;
    return current;
}

ChatBarState TeamChatBar::State(bool chatMode, bool chatEnabled, bool hasHearts)
{
    // When the chat is disabled, a chat mode that is still set does not count: the input row stays
    // closed and asking stays possible if there are hearts.
    return {.Ask = hasHearts && !(chatMode && chatEnabled),
            .Chat = chatEnabled && !chatMode,
            .InputRow = chatMode && chatEnabled};
}

TeamChatNewMessagePill& TeamChatNewMessagePill::Create(UiRect& list, SpritePtr background)
{
    // Has to be read before the background is moved from in the next call.
    const bool plain = !background;
    Image& back = Kit::Capsule(list, "NewMessagePill", std::move(background), {});
    back.SetColor(Color::White().WithAlpha(plain ? PlainAlpha : 1.0f));
    UiRect& rect = back.GetRect();
    rect.SetAnchors({PillSideRatio, 0.0f}, {1.0f - PillSideRatio, 0.0f}).SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, Height});
    rect.SetAnchoredPosition({0.0f, PillRise});
    Kit::MakeButton(rect);

    TeamMemberProfile::AddAvatar(rect, {{AvatarLeft, 0.0f}, {AvatarSize, AvatarSize}, Anchor::Left});
    Label& text = Kit::Text(rect, "Text", {}, {}, FontSize);
    UiRect& textRect = text.GetRect();
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetOffsets({TextLeft, 0.0f}, {-TextRight, 0.0f});
    text.SetStyle({}).SetColor(PillText);
    text.SetAlign(TextAlign::Left);
    text.SetWrap(false).SetOverflow(TextOverflow::Ellipsis);

    TeamChatNewMessagePill& pill = rect.Add<TeamChatNewMessagePill>();
    pill._text = text;
    // The handler holds a reference that it checks, so a tap after the pill is gone raises
    // nothing.
    TeamViewKit::Bind(rect, "", [self = Ref<TeamChatNewMessagePill>(pill)] {
        if (self)
            self->Clicked.Raise();
    });
    rect.Object().SetActive(false);
    return pill;
}

void TeamChatNewMessagePill::Show(const std::optional<TeamMember>& sender, const std::string& line)
{
    const bool withAvatar = sender.has_value();
    if (const Ref<SceneObject> avatar = Object().TryFind(TeamMemberProfile::Avatar))
        avatar->SetActive(withAvatar);
    TeamMemberProfile::Fill(GetRect(), sender);
    // A tap anywhere on the pill is the pill's.
    for (const Ref<Graphic>& graphic : Object().GetAllInChildren<Graphic>(Search::IncludeInactive))
    {
        if (&graphic->Object() != &Object())
            graphic->SetHitTarget(false);
    }
    // The line is read as markup, so a player's words must arrive already wrapped, as
    // TeamChatText::NewMessageLine does it.
    _text->SetMarkup(true).SetText(line);
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void TeamChatNewMessagePill::Hide()
{
    if (Object().IsActiveSelf())
        Object().SetActive(false);
}

TeamChatJumpButton& TeamChatJumpButton::Create(UiRect& parent, SpritePtr background)
{
    Image& face = Kit::Capsule(parent, std::string(Name), std::move(background),
                               {{-Margin, Margin}, {Size, Size}, Anchor::BottomRight});
    face.SetColor(JumpFace);
    UiRect& rect = face.GetRect();
    Kit::MakeButton(rect);
    // The left stroke falls towards the middle and the right one rises from it, which makes an
    // arrowhead that points down.
    Stroke(rect, -45.0f, -1.0f);
    Stroke(rect, 45.0f, 1.0f);
    TeamChatJumpButton& button = rect.Add<TeamChatJumpButton>();
    TeamViewKit::Bind(rect, "", [self = Ref<TeamChatJumpButton>(button)] {
        if (self)
            self->Clicked.Raise();
    });
    rect.Object().SetActive(false);
    return button;
}

void TeamChatJumpButton::Stroke(UiRect& parent, float angle, float side)
{
    UiRect& rect = parent.CreateChild("Stroke").Place({side * StrokeReach, 0.0f}, {StrokeLength, StrokeWidth});
    Image& stroke = rect.Add<Image>();
    stroke.SetColor(Ink);
    stroke.SetHitTarget(false);
    stroke.Object().SetLocalRotation(angle);
}

void TeamChatJumpButton::SetVisible(bool visible)
{
    // Without a change nothing is done, so the button comes to the front only at the moment it
    // appears.
    if (Object().IsActiveSelf() == visible)
        return;
    Object().SetActive(visible);
    if (visible)
        Object().SetAsLastSibling();
}
} // namespace Pourwell::Team
