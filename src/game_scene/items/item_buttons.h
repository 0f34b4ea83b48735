#pragma once

#include "game_scene/root/stage_scope.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell::Game
{
class UI_GameHUD;

/// The HUD's item bar: what its buttons show and allow, and the visit to the shop for an item that has run out.
class ItemButtons final : public StageCollaborator
{
public:
    /// Of real time, for the bought items to fly to their button.
    static constexpr float ItemPurchaseResumeDelaySeconds = 1.0f;
    /// Of real time, between two looks at whether the items still have something to act on, which the flowing grains
    /// change without any other sign.
    static constexpr float TargetCheckSeconds = 0.25f;

    using StageCollaborator::StageCollaborator;

private:
    void OnCreate() override;

    /// Whether any item may be pressed now.
    bool IsItemInputAvailable() const;
    bool IsAllowed(Core::DiruItemType item) const;
    /// Whether pressing it would use it, or lead to the shop.
    bool IsWorthPressing(Core::DiruItemType item) const;
    bool IsInteractable(Core::DiruItemType item) const;
    void RefreshItemInteractability();
    void RefreshWhenTargetsChanged();
    void OnHudItemClicked(Core::DiruItemType item);

    void OpenItemShop(Core::DiruItemType item);
    Routine ResumeAfterItemPurchaseDelay();
    void ResumeAfterItemShop();

    Ref<UI_GameHUD> _hud;
    Routine _delayedResume;
    /// What each button last showed, in the order of DiruItemTypes::All.
    std::array<bool, Core::DiruItemTypes::All.size()> _shownInteractable{};
    float _sinceTargetCheck = 0.0f;
};
} // namespace Pourwell::Game
