#pragma once

#include "analytics/analytics_types.h"
#include "engine/system/engine_state.h"
#include "game_scene/ui/clear_banner.h"
#include "ui/ui_popup.h"

#include <map>

namespace Pourwell::Game
{
/// A live event's board on the cleared popup.
struct ClearBannerSlot
{
    std::function<bool()> isVisible;
    /// Builds the board in the rectangle, and starts it after the delay.
    std::function<void(UiRect& slot, float startDelay)> show;
};

/// Where other features plug their screens into those of a stage. What is not bound is left out.
struct StageScreenHooks
{
    static StageScreenHooks& Get() { return EngineState<StageScreenHooks>(); }

    /// Empty when no store opened.
    static Ref<UI_Popup> OpenStore(Analytics::StoreEntryPoint entryPoint)
    {
        return Get().openStore ? Get().openStore(entryPoint) : nullptr;
    }

    std::function<Ref<UI_Popup>(Analytics::StoreEntryPoint)> openStore;
    /// The remove-ads offer, for the banner's close button.
    std::function<Ref<UI_Popup>()> openNoAds;

    std::map<ClearBannerKind, ClearBannerSlot> clearBanners;
    /// Shows that the win streak is lost, and says whether it did. It calls cover once it hides the stage, and finish
    /// when it closes.
    std::function<bool(std::function<void()> cover, std::function<void()> finish)> tryPresentStreakFailure;
    std::function<int()> ruruzuzaZirurMultiplier;
    /// Builds, in the rectangle, the board that shows a multiplier falling.
    std::function<void(UiRect& slot, int dropFrom)> showRuruzuzaZirurDrop;
};
} // namespace Pourwell::Game
