#pragma once

#include "team/team_chat_log.h"
#include "team/team_records.h"
#include "ui/kit/kit.h"

#include <functional>
#include <string>

namespace Pourwell
{
class Image;
class Label;
} // namespace Pourwell

namespace Pourwell::Team
{
class TeamChatSkin;

/// The words of chat lines. Players' texts stay literal: the rows draw them without markup.
namespace TeamChatText
{
/// The line of a team event, with the subject's name.
std::string System(const TeamChatMessage& message);
std::string FailedNote();
/// A player's words, shown as written inside a label that reads markup.
std::string Literal(std::string_view text);
/// A line on its way; a failed one has the failed note in red beneath, a little smaller.
std::string Pending(std::string_view text, bool failed);
/// For the new-message pill: the name in bold and the words, both shown as written.
std::string NewMessageLine(const TeamChatMessage& message);
} // namespace TeamChatText

/// Where the pieces of a chat row lie, from the row's top-left corner, x rightwards and y downwards.
struct ChatBubbleLayout
{
    Rect Avatar;
    Rect Bubble;
    Rect Tail;
    Rect Name;
    Rect Text;
    float Height = 0.0f;
    bool TailOnRight = false;
};

/// The measures of the chat rows: another member's bubble after the avatar with the name inside, the player's own on
/// the right without either, and a system line in a centred pill.
namespace TeamChatLayout
{
inline constexpr float AvatarSize = 124.0f;
inline constexpr float AvatarLeft = 12.0f;
inline constexpr float BubbleLeft = 176.0f;
inline constexpr float PadX = 30.0f;
inline constexpr float PadY = 18.0f;
inline constexpr float NameHeight = 40.0f;
inline constexpr float NameGap = 2.0f;
inline constexpr float MinBubbleWidth = 110.0f;
inline constexpr float MaxBubbleWidth = 600.0f;
inline constexpr float MaxTextWidth = 540.0f;
inline constexpr float MineRight = 28.0f;
inline constexpr float TailWidth = 26.0f;
inline constexpr float TailHeight = 38.0f;
inline constexpr float TailTop = 24.0f;
inline constexpr float TailOverlap = 6.0f;
inline constexpr float PillPadX = 28.0f;
inline constexpr float PillHeight = 54.0f;

float Width(float content);
ChatBubbleLayout Other(float textWidth, float textHeight, float nameWidth);
ChatBubbleLayout Mine(float rowWidth, float textWidth, float textHeight);
Rect SystemPill(float rowWidth, float textWidth);
} // namespace TeamChatLayout

enum class SystemTone
{
    Default,
    Join,
    Leave,
};

/// The rows of the team chat, copies of the templates "ChatTemplate" and "SystemTemplate": a bubble for each line,
/// the player's own on the right, and a pill for each team event. A row is filled again in place when the chat is
/// drawn again.
namespace TeamChatRow
{
inline constexpr std::string_view ChatTemplate = "ChatTemplate";
inline constexpr std::string_view SystemTemplate = "SystemTemplate";
inline constexpr std::string_view AvatarName = "Avatar";
inline constexpr std::string_view NameName = "Name";
inline constexpr std::string_view BubbleName = "Bubble";
inline constexpr std::string_view TextName = "Text";
inline constexpr std::string_view TailName = "Tail";
inline constexpr std::string_view PillName = "Pill";
inline constexpr float RowWidth = 920.0f;
inline constexpr float PendingAlpha = 0.5f;

/// "join" is a joining; "leave" and "kick" are a leaving.
SystemTone Tone(const std::string& event);
/// The recipes of the two templates.
void BuildChat(UiRect& row);
void BuildSystem(UiRect& row);
/// Lays a line out as its words need: another member's after the avatar with the name inside the bubble, the
/// player's own at the right edge without either. Without a skin a row keeps the look that it has.
void Layout(UiRect& row, bool mine, const TeamChatSkin* skin);
void LayoutSystem(UiRect& row, SystemTone tone, const TeamChatSkin* skin);
/// member gives the avatar of another member's line.
void FillMessage(UiRect& row, const TeamChatMessage& message, bool mine, const TeamMember& member,
                 const TeamChatSkin* skin);
void FillSystem(UiRect& row, const TeamChatMessage& message, const TeamChatSkin* skin);
/// A line on its way looks like the player's own; a failed one is sent again on a tap of its bubble.
void FillPending(UiRect& row, const TeamPendingChat& pending, const TeamMember& me, std::function<void()> retry,
                 const TeamChatSkin* skin);
/// The pill and the words of a team event in the skin's look for its tone. A joining or a leaving without a pill of
/// its own takes the plain one, with the plain words.
void PaintSystem(Image* pill, Label* text, SystemTone tone, const TeamChatSkin& skin, float height);
} // namespace TeamChatRow
} // namespace Pourwell::Team
