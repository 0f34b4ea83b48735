#pragma once

#include "analytics/analytics_types.h"
#include "engine/system/engine_state.h"
#include "ui/ui_popup.h"

#include <map>

namespace Pourwell::Game
{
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
};
} // namespace Pourwell::Game
