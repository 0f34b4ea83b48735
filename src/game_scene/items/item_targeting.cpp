/*
 * Carries an aimed item from the choice of its target to its effect. A change of target mode marks
 * the valid containers and gives the input controller its callbacks. A tap on a valid one starts a
 * presentation, which pauses the session state and sets an InputBlock. CompletePresentation lifts
 * that block and applies the item, at a moment that differs by item, and UpdatePresentation later
 * ends the pause. The block doubles as a token: if it has been lifted meanwhile, the item is not
 * applied.
 */
#include "game_scene/items/item_targeting.h"

#include "app/settings/setting.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/pellet_view.h"
#include "board_view/effects/hammer_item_vfx_player.h"
#include "board_view/effects/magnet_item_vfx_player.h"
#include "board_view/effects/target_focus_overlay.h"
#include "board_view/effects/vacuum_item_vfx_player.h"
#include "board_view/frames/frame_view_registry.h"
#include "engine/render/camera.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/ui/hud/ui_game_hud.h"

namespace Pourwell::Game
{
using Core::DiruItemType;

bool ItemTargeting::IsPresenting() const
{
    // The board is tested first, so that the session is not dereferenced without one.
    return _stage.Board && _stage.Session()->State().IsItemPresentationPaused();
}

void ItemTargeting::OnCreate()
{
    _targetFocusOverlay = Object().CreateChild("TargetFocusOverlay").Add<View::TargetFocusOverlay>();
    if (_stage.MainCamera)
        _targetFocusOverlay->Bind(*_stage.MainCamera, Items().Config().dimColor);
    _hammerItemVfx = Object().CreateChild("HammerItemVfxPlayer").Add<View::HammerItemVfxPlayer>();
    _magnetItemVfx = Object().CreateChild("MagnetItemVfxPlayer").Add<View::MagnetItemVfxPlayer>();
    _vacuumItemVfx = Object().CreateChild("VacuumItemVfxPlayer").Add<View::VacuumItemVfxPlayer>();

    Items().TargetModeChanged.Add(this, &ItemTargeting::OnTargetModeChanged);
    if (Items().Hud())
        Items().Hud()->TargetCancelClicked.Add(this, &ItemTargeting::OnHudTargetCancelClicked);
    _stage.BoardBuilt.Add(this, &ItemTargeting::BindBoard);
    _stage.Ticked.Add(this, &ItemTargeting::UpdatePresentation);
    // Once the stage has finished or the board is cleared, a scatter callback that still arrives
    // must stay silent.
    const auto silence = [this] { _vacuumScatterSfxPending = false; };
    _stage.Finished.Add(this, silence);
    _stage.BoardCleared.Add(this, [silence](BoardScope&) { silence(); });
}

void ItemTargeting::BindBoard(BoardScope& board)
{
    if (!board.Pellets)
        return;
    // The lambda holds the effect player and not this object, and gives no position if that
    // reference is empty.
    board.Pellets->SetVacuumIntakeSource(
        [vacuum = _vacuumItemVfx] { return vacuum ? vacuum->TryGetIntakeWorldPosition() : std::nullopt; });
}

StageItems& ItemTargeting::Items() const
{
    return _stage.Get<StageItems>();
}

void ItemTargeting::OnTargetModeChanged(DiruItemType item)
{
    const bool isAiming = item != DiruItemType::None;
    // Asked again at the tap, so it follows the board as it changes, whereas the highlight set
    // below is fixed when the mode changes.
    const auto isValid = [this](int containerId) { return Items().Controller()->IsValidTarget(containerId); };
    _targetFocusOverlay->SetVisible(isAiming);
    for (const auto& [id, view] : _stage.Board->Views)
    {
        // The test of isAiming comes first, so the controller is not asked about targets when the
        // mode ends; each view is then simply unmarked.
        if (view)
            view->SetTargetFocused(isAiming && isValid(id));
    }
    if (Items().Hud())
        Items().Hud()->SetTargetGuide(item);

    if (!isAiming)
    {
        _stage.Input->ExitTargetMode();
        _stage.RefreshPlayState();
        return;
    }
    _stage.Input->EnterTargetMode({.isValid = isValid,
                                   .onTarget = [this](int id) { OnItemTargetTapped(id); },
                                   .onInvalidTarget = [this](int id) { OnItemInvalidTargetTapped(id); },
                                   .onEmpty = [this] { OnItemTargetEmptyTapped(); }});
}

void ItemTargeting::OnHudTargetCancelClicked()
{
    if (!_stage.Get<ItemTutorial>().IsActive())
        Items().CancelTargetMode();
}

void ItemTargeting::OnItemTargetEmptyTapped()
{
    using enum Core::ItemBlockReason;
    const Core::GameItemController& controller = *Items().Controller();
    // Read before the mode is cancelled below, while the selection still stands.
    const DiruItemType item = controller.SelectedItem();
    if (item == DiruItemType::Split || item == DiruItemType::FocusedFill)
    {
        // These two items act on a container, so a tap on empty board is reported as a rejection;
        // an item that cannot be used is reported as out of stock instead.
        const Core::ItemBlockReason reason = controller.CanUse(item) ? InvalidTarget : NoInventory;
        Items().HandleItemUseResult(item, Core::ItemUseResult(Core::ItemUseOutcome::Rejected, reason));
    }
    // While the tutorial waits for a target, a miss keeps the aiming, so the player can tap again.
    if (_stage.Get<ItemTutorial>().Step() != DiruItemTutorialStep::SelectTarget)
        Items().CancelTargetMode();
}

void ItemTargeting::OnItemInvalidTargetTapped(int containerId)
{
    if (_stage.Session()->IsTimerPaused())
        return;
    Core::GameItemController& controller = *Items().Controller();
    const DiruItemType item = controller.SelectedItem();
    // The use is still attempted, so that the reason for a rejection comes from the controller's
    // own rules.
    Items().HandleItemUseResult(item, controller.TryUseTarget(containerId));
}

void ItemTargeting::OnItemTargetTapped(int containerId)
{
    const Core::GameItemController& controller = *Items().Controller();
    // Touch listeners run between the check at the tap and this call and may have changed the
    // board, so validity is asked again.
    if (_stage.Session()->IsTimerPaused() || !controller.IsValidTarget(containerId))
        return;
    if (controller.SelectedItem() == DiruItemType::Split)
        PlaySplit(containerId);
    else if (controller.SelectedItem() == DiruItemType::FocusedFill)
        PlayMagnet(containerId);
    else
        PlayVacuum(containerId);
}

void ItemTargeting::PlaySplit(int containerId)
{
    // The view may be absent; the hammer then plays at the origin and the item is still applied by
    // its callback.
    const Ref<View::ContainerView> view = _stage.Board->ViewOf(containerId);
    BeginPresentation(InputBlock::SplitImpact);
    Setting::PlaySFX(AudioLibrarySounds::Hammer);
    _hammerItemVfx->Play(view ? view->Object().Position() : Vec2{}, [this, containerId] {
        CompletePresentation(InputBlock::SplitImpact, DiruItemType::Split, containerId);
    });
}

void ItemTargeting::PlayMagnet(int containerId)
{
    BeginPresentation(InputBlock::MagnetSuction);
    // Unlike the other two items, this one is applied at once, before its effect plays:
    // PlayShovelSweeps reads the session's last sweeps, so the use has to come first.
    if (!CompletePresentation(InputBlock::MagnetSuction, DiruItemType::FocusedFill, containerId))
        return;
    Setting::PlaySFX(AudioLibrarySounds::Diru);
    if (const Ref<View::ContainerView> view = _stage.Board->ViewOf(containerId))
        view->PlayMagnetCharge(MagnetChargeDurationSeconds);
    PlayShovelSweeps();
}

void ItemTargeting::PlayVacuum(int containerId)
{
    const auto startSuction = [this, containerId] {
        // The item is applied when the suction starts. The result also decides whether the scatter
        // sound may follow, so a use that fails stays silent in both places.
        _vacuumScatterSfxPending = CompletePresentation(InputBlock::VacuumSweep, DiruItemType::Vacuum, containerId);
        if (_vacuumScatterSfxPending)
            Setting::PlaySFX(AudioLibrarySounds::Vacuum);
    };
    const auto endSuction = [] { Setting::StopSFX(AudioLibrarySounds::Vacuum); };
    const auto startScatter = [this] {
        // The exchange lets the sound play once per use, even if the callback comes again.
        if (std::exchange(_vacuumScatterSfxPending, false))
            Setting::PlaySFX(AudioLibrarySounds::Diru);
    };

    // Must come before Play, because startSuction applies the item only while this block is set.
    BeginPresentation(InputBlock::VacuumSweep);
    const auto& camera = _stage.Get<BoardCamera>();
    _vacuumItemVfx->Play(camera.BoardTopWorld(), camera.BoardCenterWorld(), VacuumSuctionSeconds, VacuumTravelSeconds,
                         startSuction, endSuction, startScatter);
}

void ItemTargeting::PlayShovelSweeps()
{
    std::vector<View::ShovelSweepPath> paths;
    for (const Core::FocusedFillSweep& sweep : _stage.Session()->FocusedFill().LastSweeps())
    {
        // Sweeps are in the grain coordinates of their own art or pipe, so each needs the matching
        // frame to turn its ends into world positions.
        const auto& source =
            _stage.Board->FrameViews->Resolve({.SourceArtId = sweep.ArtId, .SourcePipeId = sweep.PipeId});
        paths.push_back({source.GrainToWorld({sweep.MinX, sweep.Y}), source.GrainToWorld({sweep.MaxX, sweep.Y}),
                         sweep.StartDelaySeconds, sweep.EndDelaySeconds});
    }
    if (!paths.empty())
        _magnetItemVfx->PlaySweeps(std::move(paths));
}

void ItemTargeting::BeginPresentation(InputBlock block)
{
    // The pause comes first, so that whatever SetBlocked sets off already finds it in place.
    _stage.Session()->State().SetItemPresentationPaused(true);
    // This also ends the aiming.
    _stage.SetBlocked(block, true);
}

// The item is passed in and not read from the controller, because BeginPresentation has ended the
// aiming by now. Returns whether the item was applied.
bool ItemTargeting::CompletePresentation(InputBlock block, DiruItemType item, int containerId)
{
    if (!_stage.IsBlockedBy(block) || !Items().Controller())
        return false;
    _stage.SetBlocked(block, false);
    const Core::ItemUseResult result = Items().Controller()->TryUseTarget(item, containerId);
    Items().HandleItemUseResult(item, result);

    const bool applied = result.Outcome() == Core::ItemUseOutcome::Applied;
    // Raised for a rejected use too, with false. The pause is left in place here;
    // UpdatePresentation ends it.
    TargetUsed.Raise(item, applied);
    _stage.RefreshPlayState();
    return applied;
}

void ItemTargeting::UpdatePresentation()
{
    // All three players must be idle, whichever item was used, before the pause can end.
    if (!IsPresenting() || _hammerItemVfx->IsPlaying() || _magnetItemVfx->IsPlaying() || _vacuumItemVfx->IsPlaying())
        return;
    _stage.CancelItemPresentations();
    Core::LevelState& state = _stage.Session()->State();
    // The effects may be over before the pause is: with 0.3 s left, the state stays paused and the
    // next tick looks again, repeating the cancel above.
    if (state.ItemPauseRemainingSeconds() > 0.0f)
        return;
    state.SetItemPresentationPaused(false);
    _stage.RefreshPlayState();
}
} // namespace Pourwell::Game
