#pragma once

#include "ui/widgets/ui_button.h"

#include <cstdint>
#include <stop_token>

namespace Pourwell::Mailbox
{
class MailboxService;

/// The lobby's way into the mailbox: a badge while unclaimed mail waits, and the first load of the list.
class MailboxLobbyButton final : public Component
{
public:
    /// Adds one at the end of a column of side icons.
    static MailboxLobbyButton& Create(UiRect& column);

    void Bind(MailboxService* service);
    void Refresh();
    void Open();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void ShowBadge();
    void Unbind();
    void Subscribe();
    void Unsubscribe();
    void TryFirstRefresh();
    Task<> FirstRefreshAsync(std::stop_token cancel);

    Ref<UI_Button> _button;
    Ref<UiRect> _badge;
    MailboxService* _service = nullptr;
    bool _refreshing = false;
    std::int64_t _lastSecond = -1;
};
} // namespace Pourwell::Mailbox
