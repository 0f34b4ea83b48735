#pragma once

#include "game_scene/root/stage_scope.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell::View
{
class HammerItemVfxPlayer;
class MagnetItemVfxPlayer;
class TargetFocusOverlay;
class VacuumItemVfxPlayer;
} // namespace Pourwell::View

namespace Pourwell::Game
{
class StageItems;

/// Lets the player aim an item at a container, and then plays it while the board stands still. An item's InputBlock
/// is set from the tap until its effect is applied; lifting it early calls the effect off.
class ItemTargeting final : public StageCollaborator
{
public:
    static constexpr float VacuumSuctionSeconds = 1.3f;
    static constexpr float VacuumTravelSeconds = 0.4f;
    static constexpr float MagnetChargeDurationSeconds = 0.15f;

    using StageCollaborator::StageCollaborator;

    /// An item has reached its container; with whether it was applied.
    Event<Core::DiruItemType, bool> TargetUsed;

    bool IsPresenting() const;

private:
    void OnCreate() override;
    void BindBoard(BoardScope& board);
    StageItems& Items() const;

    void OnTargetModeChanged(Core::DiruItemType item);
    void OnHudTargetCancelClicked();
    void OnItemTargetEmptyTapped();
    void OnItemInvalidTargetTapped(int containerId);
    void OnItemTargetTapped(int containerId);

    void PlaySplit(int containerId);
    void PlayMagnet(int containerId);
    void PlayVacuum(int containerId);
    void PlayShovelSweeps();
    void BeginPresentation(InputBlock block);
    /// Answers whether the item was applied.
    bool CompletePresentation(InputBlock block, Core::DiruItemType item, int containerId);
    void UpdatePresentation();

    Ref<View::TargetFocusOverlay> _targetFocusOverlay;
    Ref<View::HammerItemVfxPlayer> _hammerItemVfx;
    Ref<View::MagnetItemVfxPlayer> _magnetItemVfx;
    Ref<View::VacuumItemVfxPlayer> _vacuumItemVfx;
    bool _vacuumScatterSfxPending = false;
};
} // namespace Pourwell::Game
