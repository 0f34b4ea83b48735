#pragma once

#include "account/cloud/cloud_save_service.h"
#include "ui/ui_popup.h"

namespace Pourwell::Account
{
/// The social account has its own progress: the player chooses between it and the device's.
class CloudAccountConflictPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void SetConflict(const Server::AccountConflictException& conflict);

    bool AllowDuplicate() const override { return false; }
    void OnRelease() override;

private:
    Task<> ResolveAsync(Server::ResolveTarget target);
    void ShowRefusal(const std::string& reason);

    Ref<Label> _infoLabel;
    std::optional<Server::AccountConflictException> _conflict;
    bool _resolving = false;
};

/// The server holds other data than the device: the player keeps one of them.
class CloudDataChoicePopup final : public UI_Popup
{
public:
    /// The one that is open, brought to the front, or a new one.
    static Ref<CloudDataChoicePopup> Open();

    void BuildLayout();
    void SetChoice();
    /// Whether this opening ended with the device's data kept and uploaded.
    bool IsKept() const { return _isKept; }

    bool AllowDuplicate() const override { return false; }

private:
    void OnUseServer();
    Task<> KeepLocalAndCloseAsync();

    Ref<Label> _infoLabel;
    bool _isKeeping = false;
    bool _isKept = false;
};

/// Lives in the lobby, and opens those two popups when the cloud save needs a decision.
class CloudSyncLobbyGate final : public Component
{
private:
    void OnStart() override;
    Task<> WatchAfterTheLobbysFrameAsync();
    void OnStateChanged(CloudSyncState state);
};
} // namespace Pourwell::Account
