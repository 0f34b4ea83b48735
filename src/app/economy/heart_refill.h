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
/// Hearts given by a reward, past the maximum if need be. Whether they were saved; nothing changes when not.
bool GrantHearts(int count);
/// Minutes of unlimited hearts given by a reward. Whether they were saved; nothing changes when not.
bool GrantUnlimitedMinutes(int minutes);
} // namespace HeartRefill
} // namespace Pourwell
