/*
 * Keeps the continue count in engine state and works the next price out from it, storing no price.
 */
#include "app/economy/game_continue_handler.h"

#include "engine/system/engine_state.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
constexpr int FirstPrice = 900;
constexpr int PriceStep = 1000;
constexpr int MaxPriceSteps = 4;

struct ContinueState
{
    int count = 0;
};
} // namespace

int GameContinueHandler::ContinueCount()
{
    return EngineState<ContinueState>().count;
}

void GameContinueHandler::SetContinueCount(int count)
{
    EngineState<ContinueState>().count = count;
}

int GameContinueHandler::ContinueCurrency()
{
    // The price is 900 at a count of 0, 1900 at 1, and stays at 4900 from 4 on. The clamp limits
    // the price, not the count.
    return FirstPrice + PriceStep * std::clamp(ContinueCount(), 0, MaxPriceSteps);
}

void GameContinueHandler::MarkContinued()
{
    SetContinueCount(ContinueCount() + 1);
}

void GameContinueHandler::UnmarkContinued()
{
    SetContinueCount(std::max(0, ContinueCount() - 1));
}
} // namespace Pourwell
