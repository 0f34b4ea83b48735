#pragma once

#include "app/feature/stage_exit_stake.h"
#include "app/stage/stage_policies.h"
#include "base/enum.h"
#include "base/event.h"
#include "engine/scene/ref.h"
#include "levels/model/stage_difficulty.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
struct InterruptedRunMarker;
class IClearSlotPresenter;
class SceneObject;
class UiRect;

} // namespace Pourwell

namespace Pourwell::Core
{
struct LevelData;
class ShapeCatalog;
} // namespace Pourwell::Core

namespace Pourwell::View
{
class ContainerView;
}

namespace Pourwell::Game
{
struct StageStakes;

/// The live event whose board has the one slot of the stage-cleared popup.
POURWELL_ENUM(ClearBannerKind, None, OtterRace, CoralGarden, RuruzuzaZirur);

/// The boards that may take the slot, first the one that takes it when several would show.
inline constexpr std::array ClearBannerPrecedence{ClearBannerKind::OtterRace, ClearBannerKind::CoralGarden,
                                                  ClearBannerKind::RuruzuzaZirur};

/// What a participant may know of the stage that is being played. The game scene is the only one that implements it.
class StageContext
{
public:
    virtual int LevelIndex() const = 0;
    /// Of the whole stage.
    virtual Core::StageDifficulty Difficulty() const = 0;
    virtual const StageSessionPolicy& Policy() const = 0;
    virtual const StageRunTracker& Run() const = 0;
    /// The stage has finished: cleared, failed for good, or given up.
    virtual bool IsFinished() const = 0;
    virtual bool IsStageStarted() const = 0;
    /// What the stage is played for; an arena round is kept there too.
    virtual StageStakes& Stakes() const = 0;
    /// The stage's root object, for what a participant must tie to the stage's lifetime.
    virtual SceneObject& Root() const = 0;
    /// A place under the HUD's top bar where a live event may show what the stage holds for it; none without a HUD.
    virtual Ref<UiRect> HudSlot() const { return nullptr; }
    /// The id of the attempt that the stage's analytics are reporting, while one runs.
    virtual std::optional<std::int64_t> AnalyticsAttemptId() const = 0;

    /// The progress of a stage played in production is kept, and the player's record is open.
    bool KeepsProgress() const;

protected:
    ~StageContext() = default;
};

/// Where a participant's step of a clear stands among those of the stage itself. Within one phase the participants
/// record in the order in which they were registered.
POURWELL_ENUM(ClearPhase,
              /// Before the player's clear level rises, while the stage's progress is kept.
              BeforeClearLevel,
              /// After the achievements and the statistics, while the stage's progress is kept.
              LiveEvents,
              /// Last, whatever the stage keeps: a participant decides for itself.
              AfterLiveEvents);

/// A board of the stage whose views have just been built, as a participant may see it.
struct StageBoard
{
    /// From 0, in the order in which the stage plays its boards.
    int index = 0;
    const Core::LevelData& level;
    const Core::ShapeCatalog& shapes;
    /// The view of a container, while it has one.
    std::function<Ref<View::ContainerView>(int containerId)> viewOf;
    /// The view of a container that has just been filled, before it leaves.
    Event<View::ContainerView&>& viewFilled;
};

/// What the steps of a clear tell the stage's finish.
struct StageClearRecord
{
    /// The streak competition took the clear as a win, which sends the player back to the lobby.
    bool acceptedCompetitionClear = false;
};

/// A live event's step in the exit chain, under the step name that the chain gives it.
struct ExitStake
{
    std::string_view stepName;
    ExitContent content;
};

/// A live event's board in the one slot under the header of the stage-cleared popup.
struct ClearSlotBoard
{
    ClearBannerKind kind = ClearBannerKind::None;
    /// Whether it has something to show for this clear.
    std::function<bool()> isVisible;
    /// Builds the board in the slot and starts it after the delay. earlier are the boards that came before it in the
    /// slot, which it waits for and makes yield.
    std::function<IClearSlotPresenter*(UiRect& slot, float startDelay, std::span<IClearSlotPresenter* const> earlier)>
        show;
};

/// A live event's board on the failed popup's retry panel: what giving up the stage would cost it.
struct RetryBoard
{
    /// Read when the exit warnings are prepared; 0 or less shows nothing.
    std::function<int()> readAtStake;
    /// Builds, in the slot, the board that shows what was at stake being lost.
    std::function<void(UiRect& slot, int atStake)> show;
};

/// A live event's panel on the failed popup's continue offers, which stands in for part of them while the event has
/// something at risk there.
struct ContinueBoard
{
    /// Builds the panel in the slot, standing in for the objects given, and answers what hides it and shows them again.
    std::function<std::function<void()>(UiRect& slot, std::vector<Ref<SceneObject>> replaces)> build;
};

/// A live event's row on the stage-cleared popup, under the one slot, beside any board there.
struct ClearRow
{
    /// Builds the row in its place, which is emptied at each opening, and shows what the clear caught for it.
    std::function<void(UiRect& place)> show;
};

/// A live event's animation of the player's place on its board, which plays before the stage-cleared popup opens.
struct ClearRankingShow
{
    /// Opens it and returns whether it opened; closed runs once it has been closed.
    std::function<bool(std::function<void()> closed)> open;
};

/// What the live events of the stage that is being played offer its popups. The stage fills it when it is built and
/// empties it when it goes; outside a stage both give nothing.
struct StageBoards
{
    static StageBoards& Current();

    /// In the order of registration, each asked when a popup opens.
    std::function<std::vector<ClearSlotBoard>()> clearBoards;
    std::function<std::vector<RetryBoard>()> retryBoards;
    std::function<std::vector<ContinueBoard>()> continueBoards;
    std::function<std::vector<ClearRow>()> clearRows;

    static std::vector<ClearSlotBoard> ClearBoards();
    static std::vector<RetryBoard> RetryBoards();
    static std::vector<ContinueBoard> ContinueBoards();
    static std::vector<ClearRow> ClearRows();
};

/// What a feature does in a stage: made when the stage is built, and gone with it. Every call is guarded by the
/// stage, so a participant that throws stops nothing; a participant guards its own steps too where their log texts
/// are its own.
class StageParticipant
{
public:
    virtual ~StageParticipant() = default;

    /// The stage has been built: capture what the stage is played for.
    virtual void OnStageBuilt(StageContext& /*stage*/) {}
    /// The player's first touch has started the stage, and its analytics attempt.
    virtual void OnStageStarted(StageContext& /*stage*/) {}
    /// Each board, once its views exist. The board lives on after the call: a participant may hear its events for as
    /// long as it lives itself.
    virtual void OnBoardBuilt(StageContext& /*stage*/, StageBoard& /*board*/) {}
    virtual void RecordClear(ClearPhase /*phase*/, StageContext& /*stage*/, StageClearRecord& /*record*/) {}
    /// The player may still continue.
    virtual void RecordFail(StageContext& /*stage*/) {}
    virtual void RecordContinue(StageContext& /*stage*/) {}
    /// The stage is left in the middle of play, after the exit chain has committed.
    virtual void RecordAbandonment(StageContext& /*stage*/) {}
    /// The app leaves the screen in the middle of play: set its flag on the marker kept meanwhile, when a kill of the
    /// app must not dodge the loss that the stage holds for it.
    virtual void MarkInterruptedRun(InterruptedRunMarker& /*marker*/) {}
    /// The content under which the stage's analytics report the stage as played for it, while it is.
    virtual std::optional<std::string> AnalyticsContent(StageContext& /*stage*/) { return std::nullopt; }

    /// What leaving the stage costs, if anything. Asked once, after OnStageBuilt.
    virtual std::optional<ExitStake> ExitStakeFor(StageContext& /*stage*/) { return std::nullopt; }
    /// Its board on the cleared popup, if it has one. Asked when the popup opens.
    virtual std::optional<ClearSlotBoard> ClearBoard(StageContext& /*stage*/) { return std::nullopt; }
    /// Its row on the cleared popup, if it has one. Asked when the popup opens.
    virtual std::optional<ClearRow> ClearRowFor(StageContext& /*stage*/) { return std::nullopt; }
    /// Its board on the failed popup's retry panel, if it has one.
    virtual std::optional<RetryBoard> RetryBoardFor(StageContext& /*stage*/) { return std::nullopt; }
    /// Its panel on the failed popup's continue offers, if it has one.
    virtual std::optional<ContinueBoard> ContinueBoardFor(StageContext& /*stage*/) { return std::nullopt; }
    /// The animation of the player's place that the clear has earned, if any. Asked once, when the stage finishes with
    /// a clear; the first participant that has one plays it.
    virtual std::optional<ClearRankingShow> ClearRankingFor(StageContext& /*stage*/) { return std::nullopt; }
};
} // namespace Pourwell::Game
