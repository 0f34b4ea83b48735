#pragma once

#include "analytics/analytics_types.h"
#include "board_view/effects/diru_item_config.h"
#include "game_scene/root/stage_scope.h"
#include "simulation/items/game_item_controller.h"
#include "store/diru_item_inventory.h"

namespace Pourwell::Game
{
class UI_GameHUD;

/// The player's items in a stage: each board gets a controller, and every use is reported.
class StageItems final : public StageCollaborator
{
public:
    static constexpr float VacuumDurationSeconds = 2.2f;

    using StageCollaborator::StageCollaborator;

    static Store::IDiruItemInventoryRepository& Inventory();
    static std::optional<Analytics::AnalyticsItemId> TryMapAnalyticsItem(Core::DiruItemType item);

    /// With the item that now waits for a target, or None.
    Event<Core::DiruItemType> TargetModeChanged;
    /// An item was asked for; with whether it was used or is being aimed.
    Event<Core::DiruItemType, bool> Requested;
    Event<Core::DiruItemType> Applied;

    const View::DiruItemConfigSO& Config() const { return _config; }
    /// Empty when the stage has none.
    const Ref<UI_GameHUD>& Hud() const { return _hud; }
    /// Null between boards.
    Core::GameItemController* Controller() { return _controller ? &*_controller : nullptr; }

    /// As by its button. There must be a board.
    Core::ItemUseResult Request(Core::DiruItemType item);
    void HandleItemUseResult(Core::DiruItemType item, const Core::ItemUseResult& result);
    void CancelTargetMode();

private:
    void OnCreate() override;
    void BindItemsToBoard(BoardScope& board);
    void UnbindItems();
    void TrackItemUse(Core::DiruItemType item, const Core::ItemUseResult& result) const;

    View::DiruItemConfigSO _config;
    Ref<UI_GameHUD> _hud;
    std::optional<Core::GameItemController> _controller;
};
} // namespace Pourwell::Game
