#pragma once

#include "store/reward_display.h"

namespace Pourwell::Store
{
class PlayRewardGrantService;

/// Shows the pending notices of play rewards, one at a time. After one could not be removed from the save it shows
/// none for the rest of the run, lest the same come again and again.
class PlayRewardNoticePresenter
{
public:
    /// Answers whether the popup was shown.
    using Show = std::function<bool(const RewardDisplay& display, std::function<void()> onClosed)>;

    /// Errors are logged.
    static bool TryShowNext();
    static bool TryShowNext(PlayRewardGrantService& service, const Show& show,
                            const RewardDisplay::ProfileIconResolver& profileIcon);
    static bool TryAcknowledge(PlayRewardGrantService& service);
    /// The sprite key of an avatar or a frame, or the empty text.
    static std::string ProfileIcon(const std::string& id);
    static void ResetSessionSuppression();
};
} // namespace Pourwell::Store
