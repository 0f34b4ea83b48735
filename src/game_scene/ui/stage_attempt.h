#pragma once

#include "analytics/analytics_types.h"
#include "engine/scene/ref.h"

namespace Pourwell::Game
{
/// The analytics attempt of the running stage, as its popups report to it.
class IStageAttempt
{
public:
    virtual bool TracksAnalytics() const = 0;
    virtual std::optional<std::int64_t> ActiveAttemptId() const = 0;
    virtual void ReportFailureOffer(int price, Analytics::ContinuePriceAvailability availability, bool adOffered) = 0;
    virtual void End(Analytics::StageEndResult result, bool clearDoubled) = 0;

protected:
    ~IStageAttempt() = default;
};

/// The way to it. Outside a stage nothing is tracked.
namespace StageAttempt
{
void Bind(Ref<IStageAttempt> attempt);

bool TracksCurrentStageAnalytics();
std::optional<std::int64_t> TryGetActiveStageAttemptId();
void ReportStageFailureOffer(int price, Analytics::ContinuePriceAvailability availability, bool adOffered);
void EndStageAnalytics(Analytics::StageEndResult result, bool clearDoubled = false);
} // namespace StageAttempt
} // namespace Pourwell::Game
