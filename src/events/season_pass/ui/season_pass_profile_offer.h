#pragma once

namespace Pourwell::SeasonPass
{
/// The avatars and frames that come with the premium pass, as the profile's shop offers them.
namespace SeasonPassProfileOffer
{
/// While the pass is open for the player.
bool IsOnSale();
/// The purchase of the premium track, or the pass itself for a player who has it. False when the pass is not open.
bool Open();
} // namespace SeasonPassProfileOffer
} // namespace Pourwell::SeasonPass
