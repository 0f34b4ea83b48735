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
/// The steps, by the names under which the live events fill them: each event gives its own step's name in its
/// ExitStake, spelled as here.
inline constexpr std::string_view VadiruVidizStep = "VadiruVidiz";
inline constexpr std::string_view DedOzavaStep = "DedOzava";
inline constexpr std::string_view CoralGardenStep = "CoralGarden";
inline constexpr std::string_view RuruzuzaZirurStep = "RuruzuzaZirur";
inline constexpr std::string_view OtterRaceStep = "OtterRace";

/// A name that is not one of the steps above is refused with a log line, since no chain would ever ask it.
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
