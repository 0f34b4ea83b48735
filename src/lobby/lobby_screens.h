#pragma once

namespace Pourwell::Lobby
{
void RegisterLobbyScreens();
} // namespace Pourwell::Lobby
