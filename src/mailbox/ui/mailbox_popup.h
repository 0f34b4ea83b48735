#pragma once

#include "mailbox/mailbox_reward_catalog.h"
#include "mailbox/mailbox_service.h"
#include "ui/ui_popup.h"

#include <stop_token>

namespace Pourwell::Mailbox
{
/// The mailbox: the player's mail, the claim of all of it, and the ways out of a claim that went wrong. It only reads
/// the service's snapshots and asks the service; the mail is never changed here.
class MailboxPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Bind(MailboxService* service, MailboxRewardCatalogSO catalog);
    void Render();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    bool KeepsSceneCurrency() const override { return true; }
    void OnRelease() override;

private:
    void Unbind();
    void ShowUnreceivedCount(const MailboxSnapshot& snapshot);
    void RefreshCounters(const MailboxSnapshot& snapshot);
    void OnGranted(const MailboxReceipt& receipt);
    void OpenDetails(const std::string& mailId);
    void OnUpdate() override;
    void OnDisable() override;

    void Retry();
    Task<> RecoverAsync();
    Task<> ClaimAllAsync();
    Task<> RefreshAsync(bool force, std::stop_token token);

    Ref<Label> _title;
    Ref<Label> _unreceivedCount;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _retry;
    Ref<UI_Button> _recover;
    Ref<UI_Button> _support;
    Ref<UI_Button> _claimAll;
    Ref<UiRect> _claimAllDisabled;
    Ref<UiRect> _loading;
    Ref<UiRect> _empty;
    Ref<UiRect> _error;
    Ref<Label> _errorText;
    Ref<UiRect> _pending;
    Ref<UiRect> _content;
    Ref<UiRect> _listScroll;

    MailboxService* _service = nullptr;
    MailboxRewardCatalogSO _catalog;
    std::optional<std::stop_source> _view;
    std::int64_t _lastSecond = -1;
};
} // namespace Pourwell::Mailbox
