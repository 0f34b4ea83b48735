#pragma once

/// The ways in which a stage that ran out of time is resumed. Each leaves everything as it was when the stage refuses.
namespace Pourwell::Game::StageContinues
{
/// One that is not paid for in gold, but raises the price of the next.
bool TryCounted();
/// The player must have the gold.
bool TryForGold(int levelIndex);
/// A bought offer, which leaves the price as it is.
bool TryUncounted();
} // namespace Pourwell::Game::StageContinues
