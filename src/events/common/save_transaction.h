#pragma once

#include <functional>
#include <string_view>

namespace Pourwell
{
namespace SaveTransaction
{
/// Runs apply and saves durably, all or nothing, under the save gate. If either throws, it runs undo, puts the wallet
/// back, logs "<failureText>: <message>" and answers false. Undo restores what apply changed beyond the wallet.
bool TryCommit(std::string_view failureText, const std::function<void()>& apply,
               const std::function<void()>& undo = {});
} // namespace SaveTransaction
} // namespace Pourwell
