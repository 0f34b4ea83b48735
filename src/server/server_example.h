#pragma once

#include "engine/scene/component.h"
#include "server/api/api_exception.h"

namespace Pourwell::Server
{
/// Shows in the log how game code uses GameServer. The game itself does not use it; its operations can be bound to
/// buttons.
class ServerExample : public Component
{
public:
    Task<> OnStageCleared(int score);
    Task<> ShowLeaderboard();
    Task<> ChangeName(std::string newName);
    /// Always keeps the social account.
    Task<> ShowConflictPopup(AccountConflictException conflict);
    static std::string Summarize(const std::optional<ConflictSide>& side);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnServerSynced();
    Task<> LogIn();
};
} // namespace Pourwell::Server
