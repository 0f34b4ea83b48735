/*
 * Leads the player through the first use of an item, with the coordinator holding the step and
 * this class doing what each step needs on screen. TryBegin pauses the board, gives the item and
 * opens the popup; closing that puts the hand on the button. A successful request then either
 * completes the tutorial or moves on to a target on the board. Complete and Fail both end in
 * Release, but Complete alone starts the game.
 */
#include "game_scene/tutorials/item_tutorial.h"

#include "app/managers/resource_manager.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "board_view/containers/container_view.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "game_scene/items/item_targeting.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/board_sequence.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/tutorials/diru_item_tutorial_target_selector.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"

namespace Pourwell::Game
{
namespace
{
using Core::DiruItemType;

// Uses the same kind of repository as the tutorial progress, but over a separate mask: here a
// completed item is one whose gift was given.
Store::PlayerDataDiruItemTutorialProgressRepository GrantedItems()
{
    return {PlayerData::DiruItemTutorialGrantedMask, PlayerData::SetDiruItemTutorialGrantedMask};
}

/// The gift comes once, and without one of the item its tutorial could not be finished.
bool IsUsedUp(DiruItemType item)
{
    // An item already given with a count of 0 is skipped, and with a count of 1 it is still
    // taught. One that was never given passes even at 0, since the gift follows.
    return GrantedItems().IsCompleted(item) && StageItems::Inventory().GetCount(item) < 1;
}

void GrantTutorialItems(DiruItemType item)
{
    auto granted = GrantedItems();
    Store::DiruItemTutorialGrantService(StageItems::Inventory(), granted, [] {
        SaveController::Save(true);
    }).TryGrant(item);
}
} // namespace

void ItemTutorial::OnCreate()
{
    Guarded("[PourwellCompositionRoot] 아이템 튜토리얼 설정이 올바르지 않다", [this] { BuildInfrastructure(); });
    // The handlers below use the coordinator without checking it, so they are connected once it is
    // known to exist.
    if (!_coordinator)
        return;
    auto& items = _stage.Get<StageItems>();
    items.Requested.Add(this, &ItemTutorial::OnItemRequested);
    items.TargetModeChanged.Add(this, [this](DiruItemType item) {
        if (item == DiruItemType::None)
            OnTargetModeEnded();
    });
    _stage.Get<ItemTargeting>().TargetUsed.Add(this, &ItemTutorial::OnTargetUsed);
    _stage.Get<StageDevActions>().UiHiddenChanged.Add(this, &ItemTutorial::OnUiHiddenChanged);
}

void ItemTutorial::OnDestroy()
{
    // The guide was created as an object of its own in BuildInfrastructure, so it is removed
    // explicitly.
    if (_guide)
        _guide->Object().Destroy();
}

void ItemTutorial::BuildInfrastructure()
{
    using Config = DiruItemTutorialConfigSO;
    const std::optional<Config> config = Resources::LoadSettings<Config>(Config::ResourcePath);
    if (!config)
        return Log::Error("[PourwellCompositionRoot] 아이템 튜토리얼 설정을 찾을 수 없다: Resources/{0}.",
                          Config::ResourcePath);
    // Built as a local first, so that bad rules throw before the guide is created. The members are
    // filled at the very end: if the HUD or the pointer is missing, both stay empty and no item is
    // locked.
    DiruItemUnlockService unlocks(config->rules);

    _hud = _stage.Get<StageItems>().Hud();
    if (!_hud)
        return Log::Error("[PourwellCompositionRoot] 아이템 튜토리얼 HUD를 찾을 수 없다.");
    const SpritePtr pointer = GameServices::Resource().Get<Sprite>("Tutorial_Pointer");
    if (!pointer)
        return Log::Error("[PourwellCompositionRoot] 아이템 튜토리얼 포인터를 찾을 수 없다: Tutorial_Pointer.");

    _guide = UiRect::Create("DiruItemTutorialGuide").Add<View::DiruItemTutorialGuide>();
    _guide->Bind(*_hud->GetCanvas(), pointer, _stage.Get<StageItems>().Config().dimColor);
    // The coordinator keeps a reference to the service, so it must be given the stored one that
    // emplace returns, not the local.
    _coordinator.emplace(_unlocks.emplace(std::move(unlocks)), _progress);
}

bool ItemTutorial::TryBegin()
{
    if (!_coordinator || !_coordinator->TryBegin(_stage.LevelIndex(), IsUsedUp))
        return false;
    const DiruItemTutorialRule& rule = *_coordinator->CurrentRule();
    _stage.SetBlocked(InputBlock::Paused, true);
    _hud->SetTutorialInput(rule.item);
    // The player may own none of the item, and a request has to succeed for the tutorial to
    // advance, so the gift comes before the button is offered.
    GrantTutorialItems(rule.item);
    _stage.RefreshPlayState();

    _unlockPopup = GameServices::UI().OpenPopup<ItemUnlockPopup>();
    if (!_unlockPopup)
    {
        // The coordinator is already at Reveal here. Fail brings it back to Inactive; otherwise
        // the tutorial would count as active with no popup to move it on.
        Fail("[PourwellCompositionRoot] 아이템 해금 팝업을 열 수 없다.");
        return false;
    }
    _unlockPopup->Set(rule);
    _unlockPopup->OnClosed.Add(this, &ItemTutorial::OnUnlockPopupClosed);
    return true;
}

void ItemTutorial::OnUnlockPopupClosed()
{
    _unlockPopup = nullptr;
    // If the tutorial is no longer at Reveal when the popup closes, there is no button to point
    // at.
    if (Step() != DiruItemTutorialStep::Reveal)
        return;
    _coordinator->ConfirmReveal();
    ShowItemButton();
}

// Reached from the popup's closing, from a change of UI visibility and from a lost target mode, so
// it sets the HUD and the guide afresh instead of relying on what the step before left.
void ItemTutorial::ShowItemButton()
{
    const DiruItemType item = _coordinator->CurrentRule()->item;
    const Ref<UiRect> button = _hud->GetItemButtonTransform(item);
    if (!button)
        return Fail(Format("[PourwellCompositionRoot] {0} 아이템 튜토리얼 버튼 대상을 찾을 수 없다.", item));
    _hud->SetTutorialInput(item);
    // The UI hidden for captures takes no touches, and a hole over its button would leave no way out: the hand waits
    // until it shows again.
    if (CaptureMode::Current().uiHidden)
        _guide->Hide();
    else
        _guide->ShowButton(button);
    _stage.RefreshPlayState();
}

void ItemTutorial::OnUiHiddenChanged(bool /*hidden*/)
{
    if (Step() == DiruItemTutorialStep::SelectItem)
        ShowItemButton();
}

void ItemTutorial::OnItemRequested(DiruItemType item, bool success)
{
    // A true answer means that the item needed no target. False also covers requests that were
    // ignored, so the step is checked before aiming begins.
    if (_coordinator->NotifyItemRequest(item, success))
        Complete();
    else if (success && Step() == DiruItemTutorialStep::SelectTarget)
        BeginTargetStep();
}

void ItemTutorial::BeginTargetStep()
{
    if (!_stage.MainCamera)
        return Fail("[PourwellCompositionRoot] 아이템 대상 튜토리얼 의존성이 없어 진행할 수 없다.");

    const DiruItemTutorialRule& rule = *_coordinator->CurrentRule();
    const BoardScope& board = *_stage.Board;
    const Core::GameItemController& controller = *_stage.Get<StageItems>().Controller();
    // Validity comes from the same controller that runs the items, so the hand points at a
    // container which that controller accepts.
    const int target = DiruItemTutorialTargetSelector::Select(
        rule.targetPreference, board.Session.Containers(), [&](int id) { return controller.IsValidTarget(id); },
        board.DiruOutletCells(), [&](Core::ColorType color) { return board.Session.Frames().CountOf(color); });
    const Ref<View::ContainerView> view = board.ViewOf(target);
    if (!view)
        return Fail(
            Format("[PourwellCompositionRoot] {0} 아이템 튜토리얼의 유효한 보드 대상을 찾을 수 없다.", rule.item));

    _guide->ShowWorld(_stage.MainCamera, view->TutorialTargetWorldPosition());
    // A second successful request can arrive during the target step; stopping the earlier routine
    // leaves a single one pending.
    _targetInputResume.Stop();
    _targetInputResume = StartRoutine(ResumeTargetInputNextFrame());
}

Routine ItemTutorial::ResumeTargetInputNextFrame()
{
    // The board stays paused for the rest of the frame that handled the item request. The stage
    // may finish or the step may change during the wait, so both are checked again before input is
    // released.
    co_await Wait::NextFrame();
    if (!_stage.IsFinished() && Step() == DiruItemTutorialStep::SelectTarget)
        _stage.SetBlocked(InputBlock::Paused, false);
}

void ItemTutorial::OnTargetModeEnded()
{
    if (Step() != DiruItemTutorialStep::SelectTarget)
        return;
    _guide->Hide();
    // While the use is being presented the step must stay at SelectTarget, or the coordinator
    // would ignore the result that OnTargetUsed reports.
    if (_stage.Get<ItemTargeting>().IsPresenting())
        return;

    // Something else has ended the aiming, such as going offline. Only the button can begin it again.
    _targetInputResume.Stop();
    // NotifyItemRequest accepts requests at SelectItem alone, so without this step back the button
    // could not restart the aiming.
    _coordinator->SetStep(DiruItemTutorialStep::SelectItem);
    // The routine may already have lifted the pause for aiming, so it is set again.
    _stage.SetBlocked(InputBlock::Paused, true);
    ShowItemButton();
}

void ItemTutorial::OnTargetUsed(DiruItemType item, bool applied)
{
    if (_coordinator->NotifyTargetUse(item, applied))
        Complete();
    else if (!applied && IsActive())
        Fail(Format("[PourwellCompositionRoot] {0} 아이템 튜토리얼 대상 사용에 실패했다.",
                    *StageItems::TryMapAnalyticsItem(item)));
}

void ItemTutorial::Complete()
{
    // The coordinator is Inactive by now. The guide and the HUD restrictions are cleared before
    // the game starts.
    Release();
    _stage.Get<StageStarter>().StartGame();
}

void ItemTutorial::Fail(const std::string& message)
{
    Log::Error(message);
    // Aborting comes before the cancel: if that reports the end of target mode, OnTargetModeEnded
    // finds Inactive and does not bring the button hand back.
    _coordinator->Abort();
    _stage.Get<StageItems>().CancelTargetMode();
    Release();
}

// Leaves the coordinator alone, so callers must have brought it to Inactive first. The play state
// is refreshed last, after the HUD and the board have been given back.
void ItemTutorial::Release()
{
    _targetInputResume.Stop();
    _guide->Hide();
    _hud->SetTutorialInput(DiruItemType::None);
    _stage.Get<BoardSequence>().ResumeBoardAfterPregame();
    _stage.RefreshPlayState();
}
} // namespace Pourwell::Game
