#pragma once

#include "events/daily/daily_delivery_dev_actions.h"
#include "ui/dev/dev_section_kit.h"

namespace Pourwell::Daily
{
/// The delivery calendar's rows in the developer menu: reset, claimable now, a day passed, a chosen start day, and
/// the popup.
class DailyDeliveryDevSection final : public FeatureDevSection<DailyDeliveryDevActions>
{
public:
    DailyDeliveryDevSection(DevStatus status, std::function<void()> closePopup);

    void Build(IDevTabBuilder& builder) override;

private:
    /// A change that the actions answer with whether they saved it: a failed save is told as one.
    void Changed(bool saved, const std::string& done);
    void OpenPopup();
    static DailyDeliverySnapshot Synced();
    static std::string RemainingText();

    int _startDay = 1;
};
} // namespace Pourwell::Daily
