#pragma once

#include "analytics/stage_attempt_tracker.h"
#include "game_scene/root/stage_scope.h"
#include "game_scene/ui/stage_attempt.h"
#include "platform/platform_hooks.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell::Game
{
/// Reports a production stage as one attempt, from its first touch until a popup ends it. For other stages it does
/// nothing.
class StageAnalytics final : public StageCollaborator, public IStageAttempt
{
public:
    using StageCollaborator::StageCollaborator;

    /// Of the running stage. The attempt's id stays known after its end.
    static Platform::AdStageContext GetAdStageContext();

    bool TracksAnalytics() const override { return _tracker.has_value(); }
    std::optional<std::int64_t> ActiveAttemptId() const override;
    void ReportFailureOffer(int price, Analytics::ContinuePriceAvailability availability, bool adOffered) override;
    /// Only the first end counts. Throws ArgumentError for a doubled reward without a clear.
    void End(Analytics::StageEndResult result, bool clearDoubled) override;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    bool IsAttemptActive() const { return _tracker && _tracker->HasUnfinishedAttempt(); }
    bool HasAttemptBegun() const { return _tracker && _tracker->AttemptId() != 0; }
    void BeginStageAnalytics();
    void RefreshAnalyticsPauseState();
    /// An item in flight can land under the pause popup, but the tracker records only while its clock runs.
    void RecordEvenIfPaused(const std::function<void()>& record);
    void OnDragStarted();
    void OnDragEnded();
    void OnItemApplied(Core::DiruItemType item);
    void OnBoardCleared(BoardScope& board) const;
    void OnClearing();
    void OnFailing();
    void OnContinued();

    std::optional<Analytics::StageAttemptTracker> _tracker;
    /// The first drag begins a moment before the attempt does.
    std::optional<double> _pendingDragStartedAt;
    bool _applicationPaused = false;
};
} // namespace Pourwell::Game
