/*
 * Reads the item settings afresh on each call, with the struct's defaults as fallback.
 */
#include "board_view/effects/diru_item_config.h"

#include "engine/system/resources.h"

namespace Pourwell::View
{
DiruItemConfigSO DiruItemConfigSO::Load()
{
    return Resources::LoadSettings<DiruItemConfigSO>(ResourcePath).value_or(DiruItemConfigSO{});
}
} // namespace Pourwell::View
