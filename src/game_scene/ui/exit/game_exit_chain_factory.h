#pragma once

#include "app/feature/stage_exit_stake.h"
#include "game_scene/ui/exit/content_exit_chain.h"

namespace Pourwell::Game
{
/// Which losses the commits of a chain recorded.
struct GameExitChainResult
{
    bool VadiruVidizBroken = false;
    bool DedOzavaGiveUpRecorded = false;
    bool CoralGardenBroken = false;
    bool RuruzuzaZirurBroken = false;
    bool OtterRaceFailRecorded = false;
};

/// Builds the chain of the live events, in their fixed order. A step without content is silent and loses nothing.
namespace GameExitChainFactory
{
void SetContent(std::string_view stepName, ExitContent content);

ContentExitChain For(int levelIndex, StageExitIntent intent, const std::string& logOwner,
                     const std::shared_ptr<GameExitChainResult>& result);
bool AnyWarns();
/// Shows over the stage the loss that a step recorded, if its content can; see ExitContent::presentLoss.
bool PresentLoss(std::string_view stepName, std::function<void()> cover, std::function<void()> finish);
/// Of the last chain built.
const std::vector<std::string>& LastStepNames();
} // namespace GameExitChainFactory
} // namespace Pourwell::Game
