/*
 * Supplies the heart check for entering a stage and the stage-source actions bundled with the
 * stores they work on.
 */
#include "dev_menu/dev_menu_parts.h"

#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "game_scene/ui/running_stage.h"

namespace Pourwell
{
bool HasEntryHeart()
{
    // Refreshed first, so that the count read below is current.
    HeartSystem::RefreshHeart();
    return HeartSystem::IsUnlimited() || PlayerData::Heart() > 0;
}

std::shared_ptr<StageSourceDevActions> DevStageSource::Make(std::function<int()> currentProductionLevel,
                                                            std::stop_token lifetime)
{
    auto stores = std::make_shared<DevStageSource>();
    auto actions = std::make_shared<StageSourceDevActions>(
        stores->packages, stores->sourceState, std::move(currentProductionLevel),
        [](Game::StageReloadTarget target) { Game::RunningStage::ReloadForLevel(target); }, std::move(lifetime));
    // The local pointer ends with this call; the actions' share keeps their stores alive.
    actions->KeepAlive(stores);
    return actions;
}
} // namespace Pourwell
