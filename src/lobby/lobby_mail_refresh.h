#pragma once

#include "engine/scene/component.h"

namespace Pourwell::Lobby
{
/// Looks for new mail when the player comes back to the app in the lobby.
class LobbyMailRefresh final : public Component
{
protected:
    void OnApplicationFocus(bool focused) override;

private:
    static Task<> RefreshAsync(std::stop_token cancel);
};
} // namespace Pourwell::Lobby
