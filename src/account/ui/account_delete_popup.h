#pragma once

#include "engine/tasks/task.h"
#include "ui/ui_popup.h"

namespace Pourwell::Server
{
struct AccountDeletionOutcome;
}

namespace Pourwell::Account
{
/// Asks before the account is deleted, with a button that unlocks after a countdown, and shows how it went.
class AccountDeletePopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Prepare();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { OnCancel(); }

private:
    void OnUpdate() override;
    void RefreshConfirm();
    void OnCancel();
    Task<> DeleteAsync();
    void ShowOutcome(const Server::AccountDeletionOutcome& outcome);
    void AwaitAnswer(const std::string& body);

    Ref<UI_Button> _confirmButton;
    Ref<UI_Button> _cancelButton;
    Ref<Label> _confirmLabel;
    Ref<Label> _bodyLabel;
    float _confirmUnlockAt = 0.0f;
    std::optional<int> _shownSeconds;
    bool _working = false;
};
} // namespace Pourwell::Account
