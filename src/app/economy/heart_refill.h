#pragma once

namespace Pourwell
{
/// The refills of the heart popup. Each changes the wallet and saves it durably, all or nothing, so that a kill
/// right after it neither loses what was paid for nor pays it twice.
namespace HeartRefill
{
/// Spends the price and fills the hearts. The hearts gained; 0, with nothing changed, without the gold, at the
/// maximum, or when the save fails.
int TryBuyFull(int price);
/// One heart for a watched ad. The hearts gained: 0 at the maximum or when the save fails.
int GrantAdHeart();
} // namespace HeartRefill
} // namespace Pourwell
