#pragma once

#include "base/event.h"
#include "engine/canvas/label.h"
#include "team/team_chat_message.h"
#include "team/team_records.h"

#include <optional>
#include <string>

namespace Pourwell::Team
{
/// When the chat follows its newest line and when it stays where the player scrolled, and the cues that bring the
/// player back down. The position is 0 at the newest line and 1 at the top.
namespace TeamChatScroll
{
inline constexpr float BottomThreshold = 40.0f;
inline constexpr float MovingSpeed = 30.0f;
inline constexpr float MinGlideSeconds = 0.2f;
inline constexpr float MaxGlideSeconds = 0.45f;
inline constexpr float GlidePixelsPerSecond = 6000.0f;

bool IsNearBottom(float contentHeight, float viewportHeight, float normalizedY);
bool ShouldFollow(bool forced, bool nearBottom);
/// The position that keeps the same distance from the bottom after the list changed height.
float KeepBottomGap(float normalizedY, float overflowBefore, float overflowAfter);
bool ShowJumpButton(bool keyboardUp, bool nearBottom, bool hintShown);
bool GrabImmediately(float speed);
float GlideSeconds(float distance);
float Glide(float start, float t);
/// What the new-message pill shows after a draw: nothing once the list followed, the newest line when another
/// member's arrived since the last draw, else what it showed.
std::optional<TeamChatMessage> Hint(const std::optional<TeamChatMessage>& current,
                                    const std::optional<TeamChatMessage>& newest, int drawnSeq, bool followed,
                                    const std::string& myUserId);
} // namespace TeamChatScroll

/// Which buttons the chat bar shows: the lives button, the chat button, or the send and back buttons while typing.
struct ChatBarState
{
    bool Ask = false;
    bool Chat = false;
    bool InputRow = false;
};

namespace TeamChatBar
{
ChatBarState State(bool chatMode, bool chatEnabled, bool hasHearts);
}

/// Over the bottom of the chat: who wrote the line that arrived out of sight, and its words. A tap brings the list
/// down.
class TeamChatNewMessagePill final : public UiComponent
{
public:
    static constexpr float Height = 92.0f;
    static constexpr float AvatarSize = 68.0f;
    static constexpr float FontSize = 30.0f;
    static constexpr float WidthRatio = 0.8f;
    static constexpr float PlainAlpha = 0.96f;

    /// On the chat bubbles' own background; a plain white one without it.
    static TeamChatNewMessagePill& Create(UiRect& list, SpritePtr background);

    Event<> Clicked;

    /// A system line has no sender, and shows no avatar.
    void Show(const std::optional<TeamMember>& sender, const std::string& line);
    void Hide();

private:
    Ref<Label> _text;
};

/// A round button with a downward chevron, shown while the keyboard is up and the player has scrolled away.
class TeamChatJumpButton final : public UiComponent
{
public:
    static constexpr std::string_view Name = "JumpToLatest";
    static constexpr float Size = 96.0f;
    static constexpr float Margin = 16.0f;
    static constexpr float StrokeLength = 34.0f;
    static constexpr float StrokeWidth = 7.0f;
    static constexpr Color Ink{0.1f, 0.1f, 0.12f, 1.0f};

    static TeamChatJumpButton& Create(UiRect& parent, SpritePtr background);

    Event<> Clicked;

    void SetVisible(bool visible);

private:
    static void Stroke(UiRect& parent, float angle, float side);
};
} // namespace Pourwell::Team
