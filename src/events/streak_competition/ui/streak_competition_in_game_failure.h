#pragma once

#include <functional>

namespace Pourwell::StreakCompetition
{
/// Shows the lost attempt, the competition panel with its failure, over the given-up stage, and hands back when the
/// panel closes.
namespace StreakCompetitionInGameFailure
{
/// Whether the panel opened. It then calls closeCover at once and onFinished, once, when it closes.
bool TryPresent(std::function<void()> closeCover, std::function<void()> onFinished);
} // namespace StreakCompetitionInGameFailure
} // namespace Pourwell::StreakCompetition
