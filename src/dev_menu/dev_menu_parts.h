#pragma once

#include "app/dev/dev_level_navigator.h"
#include "dev_menu/stage_source_dev_actions.h"

#include <memory>

namespace Pourwell
{
/// Whether a stage may be entered now for the player's hearts: unlimited hearts, or one at least.
bool HasEntryHeart();

/// A scene's own stage-source stores and the developer actions over them, which keep the stores alive.
struct DevStageSource
{
    Core::TestStagePackageRepository packages;
    Core::StageSourceModeRepository sourceState;

    /// Launch reloads the game scene for the target.
    static std::shared_ptr<StageSourceDevActions> Make(std::function<int()> currentProductionLevel,
                                                       std::stop_token lifetime);
};
} // namespace Pourwell
