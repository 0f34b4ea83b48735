#pragma once

#include "engine/scene/component.h"

namespace Pourwell::Lobby
{
class LobbyEntryRouter;

/// Shows the notices of play rewards that arrive after the lobby's entry, as soon as no other screen is open.
class LobbyPlayRewardNotices final : public Component
{
public:
    explicit LobbyPlayRewardNotices(LobbyEntryRouter& router);

protected:
    void OnCreate() override;

private:
    void TryShowPlayRewardNotice() const;

    Ref<LobbyEntryRouter> _router;
};
} // namespace Pourwell::Lobby
