#pragma once

#include "team/team_chat_log.h"
#include "ui/kit/kit.h"

#include <functional>
#include <string>

namespace Pourwell::Team
{
/// The words of chat lines. Players' texts stay literal: the rows draw them without markup.
namespace TeamChatText
{
/// The line of a team event, with the subject's name.
std::string System(const TeamChatMessage& message);
std::string FailedNote();
} // namespace TeamChatText

/// Builds the rows of the team chat: a bubble for each line, the player's own on the right.
namespace TeamChatRows
{
inline constexpr float RowWidth = 920.0f;
inline constexpr float PendingAlpha = 0.5f;

UiRect& Message(UiRect& rows, const TeamChatMessage& message, bool mine);
UiRect& System(UiRect& rows, const TeamChatMessage& message);
/// A failed line can be tapped to send it again.
UiRect& Pending(UiRect& rows, const TeamPendingChat& pending, const std::string& myName, std::function<void()> retry);
} // namespace TeamChatRows
} // namespace Pourwell::Team
