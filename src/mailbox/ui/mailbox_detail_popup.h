#pragma once

#include "mailbox/mailbox_reward_catalog.h"
#include "mailbox/mailbox_service.h"
#include "ui/ui_popup.h"

namespace Pourwell::Mailbox
{
/// One mail: its words, its rewards and the time that it has left, with its claim, its deletion once claimed, and
/// the ways out of a claim that went wrong.
class MailboxDetailPopup final : public UI_Popup
{
public:
    /// The player's text for a notice of the service; empty for none and for a code that the player is not told.
    static std::string NoticeText(std::string_view code);
    /// A button with a greyed-out twin: only the one that fits is shown. Either may be missing.
    static void SetEnabled(const Ref<UI_Button>& button, const Ref<UiRect>& disabled, bool enabled);

    void BuildLayout();
    void Bind(MailboxService* service, MailboxRewardCatalogSO catalog, std::string mailId);
    void Render();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    bool KeepsSceneCurrency() const override { return true; }
    void OnRelease() override;

private:
    static constexpr Color ErrorColor = Color::Hex(0xab2638);

    void Unbind();
    const MailboxEntry* CurrentMail(const MailboxSnapshot& snapshot) const;
    void RefreshButtons(const MailboxSnapshot& snapshot, const MailboxEntry* mail);
    void ShowMessage(const std::string& notice, bool mailWaits);
    void OnGranted(const MailboxReceipt& receipt);
    void OnUpdate() override;
    void OnDisable() override;

    Task<> ClaimAsync();
    Task<> DeleteAsync();
    Task<> RetryAsync();
    Task<> RecoverAsync();

    Ref<Label> _title;
    Ref<Label> _body;
    Ref<Label> _expiry;
    Ref<UiRect> _expiryGroup;
    /// The tag that says the mail was claimed.
    Ref<UiRect> _received;
    Ref<Label> _error;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _claim;
    Ref<UI_Button> _delete;
    Ref<UI_Button> _retry;
    Ref<UI_Button> _recover;
    Ref<UI_Button> _support;
    Ref<UiRect> _claimDisabled;
    Ref<UiRect> _deleteDisabled;
    Ref<UiRect> _rewards;
    Ref<UiRect> _bodyScroll;

    MailboxService* _service = nullptr;
    MailboxRewardCatalogSO _catalog;
    std::string _mailId;
    std::int64_t _lastSecond = -1;
};
} // namespace Pourwell::Mailbox
