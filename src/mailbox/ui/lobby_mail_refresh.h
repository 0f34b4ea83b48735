#pragma once

#include "engine/scene/component.h"

namespace Pourwell::Mailbox
{
/// Looks for new mail when the player comes back to the app in the lobby. It lives on the lobby's root, beside the
/// mailbox button.
class LobbyMailRefresh final : public Component
{
protected:
    void OnApplicationFocus(bool focused) override;

private:
    static bool IsLobbyShown();
    static Task<> RefreshAsync(std::stop_token cancel);
};
} // namespace Pourwell::Mailbox
