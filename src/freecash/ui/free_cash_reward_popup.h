#pragma once

#include "store/ui/showcase/reward_showcase_popup.h"

namespace Pourwell::FreeCash
{
/// What the rewards app's link or missions paid.
class FreeCashRewardPopup final : public Store::RewardShowcasePopup
{
public:
    bool AllowDuplicate() const override { return false; }

protected:
    bool UseFireworks() const override { return false; }
};
} // namespace Pourwell::FreeCash
