#pragma once

#include <string>

namespace Pourwell::Team
{
/// Opens the team popups as the lobby's team page reaches them.
namespace TeamPopups
{
void OpenDetail(const std::string& teamId);
void OpenInfo();
void OpenEdit();
void OpenJoinRequests();
void OpenSendLives();
} // namespace TeamPopups
} // namespace Pourwell::Team
