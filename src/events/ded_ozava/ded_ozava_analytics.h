#pragma once

#include "events/ded_ozava/ded_ozava_config.h"
#include "events/ded_ozava/ded_ozava_schedule.h"

namespace Pourwell::DedOzava
{
/// Sends the race's events, each from the record as it was saved. An event that fails is only logged.
class DedOzavaAnalytics
{
public:
    DedOzavaAnalytics(const DedOzavaConfig& config, const DedOzavaSchedule& schedule)
        : _config(config), _schedule(schedule)
    {
    }

    void RoundStart(const DedOzavaSaveData& data) const;
    /// The record has moved on to the next round. After the last, the cycle's completion is sent too.
    void RoundEnd(const DedOzavaSaveData& data, std::int64_t now) const;
    void CycleComplete(const DedOzavaSaveData& data, bool completed) const;
    void RewardClaim(const DedOzavaSaveData& data, const DedOzavaMilestoneConfig& milestone) const;

private:
    void Send(const DedOzavaSaveData& data, const std::function<void(const std::string& cycleDate)>& send) const;

    const DedOzavaConfig& _config;
    const DedOzavaSchedule& _schedule;
};
} // namespace Pourwell::DedOzava
