/*
 * Shows the pending notices of play rewards as popups, and removes each from the service when its
 * popup closes. TryShowNext only peeks, so a notice whose popup was never closed stays pending. If
 * a notice can't be removed, TryAcknowledge sets a flag that stops further notices until
 * ResetSessionSuppression clears it.
 */
#include "store/ui/showcase/play_reward_notice_presenter.h"

#include "account/profile/profile_runtime.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "store/play_rewards/play_reward_runtime.h"
#include "store/ui/showcase/purchase_complete_presenter.h"

namespace Pourwell::Store
{
namespace
{
struct NoticeState
{
    bool suppressedForSession = false;
};
} // namespace

bool PlayRewardNoticePresenter::TryShowNext()
{
    const auto show = [](const RewardDisplay& display, std::function<void()> onClosed) {
        return PurchaseCompletePresenter::TryShow(display, std::move(onClosed));
    };
    // Stays false if the guarded call throws.
    bool shown = false;
    Guarded("[PlayReward] Notice failed",
            [&] { shown = TryShowNext(PlayRewardRuntime::Service(), show, ProfileIcon); });
    return shown;
}

bool PlayRewardNoticePresenter::TryShowNext(PlayRewardGrantService& service, const Show& show,
                                            const RewardDisplay::ProfileIconResolver& profileIcon)
{
    if (EngineState<NoticeState>().suppressedForSession || !show)
        return false;
    // A notice with nothing to show is acknowledged and the next one is peeked. If that fails the
    // loop must end, or it would peek the same notice forever.
    while (const std::optional<PlayRewardNotice> notice = service.TryPeekNotice())
    {
        const RewardDisplay display = RewardDisplay::ForPlayReward(notice->Definition, profileIcon);
        if (!display.IsEmpty())
        {
            // A reset of the player's data replaces the service, maybe while the popup is open.
            return show(display, [service = Ref<PlayRewardGrantService>(service)] {
                if (service)
                    TryAcknowledge(*service);
            });
        }
        Log::Warning("[PlayReward] Notice has nothing to show; dropping.");
        if (!TryAcknowledge(service))
            break;
    }
    return false;
}

bool PlayRewardNoticePresenter::TryAcknowledge(PlayRewardGrantService& service)
{
    // Stays false both when the service refuses and when it throws. The check after the guard
    // therefore suppresses notices in either case.
    bool acknowledged = false;
    Guarded("[PlayReward] Acknowledging a notice failed", [&] {
        acknowledged = service.AcknowledgeNotice();
        if (!acknowledged)
            Log::Warning("[PlayReward] Failed to acknowledge notice; suppressing notices for this session.");
    });
    if (!acknowledged)
        EngineState<NoticeState>().suppressedForSession = true;
    return acknowledged;
}

// Searches the avatars and then the frames; the first item with this id wins.
std::string PlayRewardNoticePresenter::ProfileIcon(const std::string& id)
{
    for (const auto kind : {Profile::ProfileItemKind::Avatar, Profile::ProfileItemKind::Frame})
    {
        for (const auto& item : Profile::ProfileRuntime::Profile().GetItems(kind))
        {
            if (item.Id == id)
                return item.Icon;
        }
    }
    return {};
}

void PlayRewardNoticePresenter::ResetSessionSuppression()
{
    EngineState<NoticeState>() = {};
}
} // namespace Pourwell::Store
