/*
 * Raises a tester's clear level to an unlock level and never lowers it.
 */
#include "events/common/feature_command.h"

#include "app/player/player_data.h"

namespace Pourwell
{
bool RaiseClearLevelTo(int unlockClearLevel)
{
    // Initialization is tested first, so the level is not read without a loaded record.
    if (!PlayerData::IsInitialized() || PlayerData::ClearLevel() >= unlockClearLevel)
        return false;
    PlayerData::SetClearLevel(unlockClearLevel);
    return true;
}
} // namespace Pourwell
