/*
 * Passes each stage event on to the participants made by the feature registry and gathers their
 * optional answers into lists for popups, analytics and the exit chain. Creation lets the
 * participants capture the stage first, then subscribes to its events and publishes the exit
 * contents and the popup boards. These published contents are shared between stages, so an owner
 * pointer records which stage set them last, and only that stage withdraws them.
 */
#include "game_scene/results/stage_participants.h"

#include "app/feature/feature_registry.h"
#include "app/player/run_markers.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/results/stage_analytics.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/hud/ui_game_hud.h"

namespace Pourwell::Game
{
namespace
{
/// What the last stage put in the chain and the popups' boards. The next stage may be built before the last is gone.
struct PublishedStakes
{
    std::vector<std::string> exitSteps;
    const StageParticipants* owner = nullptr;
};

// One record serves successive stages. As a member it would be out of reach for the next stage,
// which has to withdraw the steps of the one before.
PublishedStakes& Published()
{
    return EngineState<PublishedStakes>();
}
} // namespace

template <typename Action>
void StageParticipants::Each(std::string_view what, Action&& action)
{
    for (const std::unique_ptr<StageParticipant>& participant : _participants)
    {
        // The guard sits inside the loop, so an exception ends the call of one participant and the
        // next one still gets its turn.
        Guarded(Format("[PourwellCompositionRoot] A live event's {0} failed", what), [&] { action(*participant); });
    }
}

void StageParticipants::OnCreate()
{
    _participants = FeatureRegistry::MakeStageParticipants();
    // Comes before SetExitContents, so that participants have seen the stage by the time they are
    // asked what leaving it puts at stake.
    Each("capture", [this](StageParticipant& participant) { participant.OnStageBuilt(*this); });
    _stage.Started.Add(this, &StageParticipants::RecordStageStarted);
    _stage.BoardBuilt.Add(this, &StageParticipants::OnBoardBuilt);
    SetExitContents();
    // These functions hold a pointer to this object. They must be replaced by the next stage or
    // cleared in OnDestroy before the object is gone.
    StageBoards::Current() = {.clearBoards = [this] { return ClearBoards(); },
                              .retryBoards = [this] { return RetryBoards(); },
                              .continueBoards = [this] { return ContinueBoards(); },
                              .clearRows = [this] { return ClearRows(); }};
    // Taking ownership here makes a later OnDestroy of the previous stage return early, so it
    // cannot wipe the boards and steps just published.
    Published().owner = this;
}

void StageParticipants::OnDestroy()
{
    if (Published().owner != this)
        return;
    // The exchange empties the shared list and loops over the old names, each of which gets empty
    // content in the chain.
    for (const std::string& step : std::exchange(Published().exitSteps, {}))
        GameExitChainFactory::SetContent(step, {});
    StageBoards::Current() = {};
    Published().owner = nullptr;
}

Ref<UiRect> StageParticipants::HudSlot() const
{
    // Both the stage HUD and the HUD inside it may be absent; callers then get null and must check
    // for it.
    const Ref<StageHud> stageHud = Object().Get<StageHud>();
    const Ref<UI_GameHUD> hud = stageHud ? stageHud->Hud() : nullptr;
    return hud ? hud->FeatureSlot() : nullptr;
}

void StageParticipants::OnBoardBuilt(BoardScope& board)
{
    StageBoard seen{.index = _stage.DeepRun.BoardIndex(),
                    .level = *board.Level,
                    .shapes = _stage.Level.Shapes(),
                    .viewOf = [live = Ref<BoardScope>(board)](
                                  int containerId) { return live ? live->ViewOf(containerId) : nullptr; },
                    .viewFilled = board.ViewFilled};
    Each("board capture", [&](StageParticipant& participant) { participant.OnBoardBuilt(*this, seen); });
}

void StageParticipants::SetExitContents()
{
    // The chain's contents outlive the stage: this one must not inherit what the last put at stake.
    for (const std::string& step : std::exchange(Published().exitSteps, {}))
        GameExitChainFactory::SetContent(step, {});
    Each("exit stake", [this](StageParticipant& participant) {
        if (std::optional<ExitStake> stake = participant.ExitStakeFor(*this))
        {
            GameExitChainFactory::SetContent(stake->stepName, std::move(stake->content));
            // Only the content was moved from, so the step name is still valid here. It is noted
            // after SetContent succeeds, for the next stage or OnDestroy to withdraw.
            Published().exitSteps.emplace_back(stake->stepName);
        }
    });
}

std::optional<std::int64_t> StageParticipants::AnalyticsAttemptId() const
{
    return _stage.Get<StageAnalytics>().ActiveAttemptId();
}

void StageParticipants::RecordStageStarted()
{
    Each("stage start record", [this](StageParticipant& participant) { participant.OnStageStarted(*this); });
}

void StageParticipants::RecordClear(ClearPhase phase, StageClearRecord& record)
{
    // StageRecorder calls this once for each phase with the same record, so what a participant
    // writes in an early phase is still there in the later ones and when the recorder reads the
    // result.
    Each("clear record", [&](StageParticipant& participant) { participant.RecordClear(phase, *this, record); });
}

void StageParticipants::RecordFail()
{
    Each("fail record", [this](StageParticipant& participant) { participant.RecordFail(*this); });
}

void StageParticipants::RecordContinue()
{
    Each("continue record", [this](StageParticipant& participant) { participant.RecordContinue(*this); });
}

void StageParticipants::RecordAbandonment()
{
    Each("abandonment record", [this](StageParticipant& participant) { participant.RecordAbandonment(*this); });
}

void StageParticipants::MarkInterruptedRun(InterruptedRunMarker& marker)
{
    Each("interrupted-run mark", [&](StageParticipant& participant) { participant.MarkInterruptedRun(marker); });
}

std::vector<std::string> StageParticipants::AnalyticsContents()
{
    std::vector<std::string> contents;
    Each("analytics content", [&](StageParticipant& participant) {
        // A participant without content adds nothing, so positions in the list do not match those
        // of the participants: if the second of three has none, two entries come back. One that
        // throws is skipped likewise, and the entries gathered before it stay.
        if (std::optional<std::string> content = participant.AnalyticsContent(*this))
            contents.push_back(std::move(*content));
    });
    return contents;
}

std::vector<ClearSlotBoard> StageParticipants::ClearBoards()
{
    std::vector<ClearSlotBoard> boards;
    Each("clear board", [&](StageParticipant& participant) {
        // Boards keep the order of the participants, without gaps for those that have none.
        if (std::optional<ClearSlotBoard> board = participant.ClearBoard(*this))
            boards.push_back(std::move(*board));
    });
    return boards;
}

std::vector<ClearRow> StageParticipants::ClearRows()
{
    std::vector<ClearRow> rows;
    Each("clear row", [&](StageParticipant& participant) {
        if (std::optional<ClearRow> row = participant.ClearRowFor(*this))
            rows.push_back(std::move(*row));
    });
    return rows;
}

std::vector<RetryBoard> StageParticipants::RetryBoards()
{
    std::vector<RetryBoard> boards;
    Each("retry board", [&](StageParticipant& participant) {
        if (std::optional<RetryBoard> board = participant.RetryBoardFor(*this))
            boards.push_back(std::move(*board));
    });
    return boards;
}

std::vector<ContinueBoard> StageParticipants::ContinueBoards()
{
    std::vector<ContinueBoard> boards;
    Each("continue board", [&](StageParticipant& participant) {
        if (std::optional<ContinueBoard> board = participant.ContinueBoardFor(*this))
            boards.push_back(std::move(*board));
    });
    return boards;
}

std::optional<ClearRankingShow> StageParticipants::ClearRanking()
{
    std::optional<ClearRankingShow> show;
    Each("clear ranking", [&](StageParticipant& participant) {
        // Once there is a show, the later participants are not asked: if the second of three has
        // one, the third is passed over. One that throws leaves the show empty, so the next is
        // still tried.
        if (!show)
            show = participant.ClearRankingFor(*this);
    });
    return show;
}
} // namespace Pourwell::Game
