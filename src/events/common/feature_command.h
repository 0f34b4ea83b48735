#pragma once

#include <utility>

namespace Pourwell
{
/// A mutation that sets one flag of a record, and has nothing to store when it is set already.
template <typename Data>
auto RaiseFlag(bool Data::* flag)
{
    return [flag](Data& data) { return !std::exchange(data.*flag, true); };
}

/// For testers: raises the player's clear level to a feature's unlock level. False when it is high enough already, or
/// the player record is not loaded.
bool RaiseClearLevelTo(int unlockClearLevel);
} // namespace Pourwell
