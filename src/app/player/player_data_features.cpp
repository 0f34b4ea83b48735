/*
 * Gives writable access to the feature records inside the player record; changing them does not
 * mark the save.
 */
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"

namespace Pourwell
{
FeatureRecords& PlayerData::Features()
{
    return Record().features;
}
} // namespace Pourwell
