/*
 * Gives each board its own item controller and sends the outcome of a request through one handler,
 * which saves, counts and reports it. Request asks the controller, passes the result to
 * HandleItemUseResult and then raises Requested. The controller lives from BoardBuilt to
 * BoardTornDown, while the configuration and the HUD are fetched once in OnCreate.
 */
#include "game_scene/items/stage_items.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/system/resources.h"
#include "events/achievements/achievement_runtime.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/ui/hud/ui_game_hud.h"

namespace Pourwell::Game
{
using Core::DiruItemType;
using Core::ItemUseOutcome;

Store::IDiruItemInventoryRepository& StageItems::Inventory()
{
    return Store::PlayerDataDiruItemInventoryRepository::Shared();
}

std::optional<Analytics::AnalyticsItemId> StageItems::TryMapAnalyticsItem(DiruItemType item)
{
    if (!Core::DiruItemTypes::IsReal(item))
        return std::nullopt;
    // The analytics ids run one lower than the item types, so item 1 becomes id 0. Both enums must
    // keep the same order.
    return static_cast<Analytics::AnalyticsItemId>(static_cast<int>(item) - 1);
}

Core::ItemUseResult StageItems::Request(DiruItemType item)
{
    const Core::ItemUseResult result = _controller->RequestItem(item);
    // Handled before Requested is raised, so its listeners find an applied item already counted
    // and its save asked for.
    HandleItemUseResult(item, result);

    // An item that starts targeting counts as a success although it is not applied yet: Requested
    // then carries true without Applied having been raised.
    const bool success = result.Outcome() == ItemUseOutcome::Targeting || result.Outcome() == ItemUseOutcome::Applied;
    if (success && item == DiruItemType::FreezeTimer)
    {
        Setting::PlaySFX(AudioLibrarySounds::Freeze);
        if (_hud)
            _hud->PlayFreezeTimerVfx();
    }
    Requested.Raise(item, success);
    return result;
}

void StageItems::HandleItemUseResult(DiruItemType item, const Core::ItemUseResult& result)
{
    // Targeting and refused requests skip this block, so they neither mark the run nor save; they
    // still reach the analytics below.
    if (result.Outcome() == ItemUseOutcome::Applied)
    {
        _stage.Run.MarkItemUsed();
        if (_stage.Policy.PersistsProductionProgress)
            Achievements::AchievementRuntime::Record([item](auto& achievements) { achievements.RecordItemUsed(item); });
        // The item is spent as the heart of the start is: a kill must not give it back.
        if (PlayerData::IsInitialized())
            SaveController::Save(true);
        // Raised last, once the run is marked and the save was asked for, so listeners act on an
        // item that is already spent.
        Applied.RaiseGuarded(item);
    }
    if (_stage.Policy.TracksAnalytics)
        Guarded("[PourwellCompositionRoot] Item analytics failed", [&] { TrackItemUse(item, result); });
}

void StageItems::CancelTargetMode()
{
    if (_controller)
        _controller->CancelTargetMode();
}

void StageItems::OnCreate()
{
    if (!Resources::Exists(View::DiruItemConfigSO::ResourcePath))
    {
        // A missing asset is only logged. Load still runs below and the stage goes on.
        Log::Error("[PourwellCompositionRoot] 아이템 설정을 찾을 수 없다: Resources/Settings/DiruItemConfig. "
                   "10s/1s/0.12/black-0.72 폴백을 사용한다.");
    }
    _config = View::DiruItemConfigSO::Load();
    _stage.Get<BoardCamera>().ItemBarScreenHeightRatio = _config.itemBarScreenHeightRatio;
    _hud = _stage.Get<StageHud>().Hud();

    _stage.BoardBuilt.Add(this, &StageItems::BindItemsToBoard);
    _stage.BoardTornDown.Add(this, &StageItems::UnbindItems);
    // The input controller forgets its target mode whenever it is switched off.
    _stage.BlockChanged.Add(this, [this](InputBlock, bool blocked) {
        // Cancelled for whichever block is set, so that the item controller does not go on aiming
        // alone. Lifting the block does not bring the aim back.
        if (blocked)
            CancelTargetMode();
    });
}

void StageItems::BindItemsToBoard(BoardScope& board)
{
    _controller.emplace(board.Session, Inventory(), _config.freezeDurationSeconds, _config.focusedFillDurationSeconds,
                        VacuumDurationSeconds);
    // The inner event belongs to this board's controller, so it must be hooked up again after each
    // emplace. Passing it on lets others subscribe once to StageItems for all boards.
    _controller->TargetModeChanged.Add(this, [this](DiruItemType item) { TargetModeChanged.Raise(item); });
}

void StageItems::UnbindItems()
{
    // From here until the next board Controller() answers null and CancelTargetMode does nothing.
    _controller.reset();
}

void StageItems::TrackItemUse(DiruItemType item, const Core::ItemUseResult& result) const
{
    const std::optional<Analytics::AnalyticsItemId> id = TryMapAnalyticsItem(item);
    if (!id)
        return;
    // A refusal is reported with its reason and an applied item as used; a result that is neither,
    // such as one that starts targeting, sends nothing. The cast needs both reason enums to keep
    // the same numbers.
    if (const std::optional<Core::ItemBlockReason> reason = result.FailureReason())
        Analytics::AnalyticsEvents::ItemBlocked(_stage.LevelIndex(), *id,
                                                static_cast<Analytics::ItemBlockReason>(*reason));
    else if (result.Outcome() == ItemUseOutcome::Applied)
        Analytics::AnalyticsEvents::ItemUsed(_stage.LevelIndex(), *id);
}
} // namespace Pourwell::Game
