#pragma once

#include "app/save/save_object.h"

namespace Pourwell
{
/// What a clear still owes the player: written with the clear, and settled by the claim or at the next start.
struct LevelEconomySave final : ISaveObject
{
    static constexpr std::string_view Name = "LevelEconomy";

    /// The gold of a clear whose result has not been claimed.
    int owedClearGold = 0;

    POURWELL_JSON_FIELDS(owedClearGold)
};
} // namespace Pourwell
