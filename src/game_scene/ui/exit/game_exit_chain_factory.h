#pragma once

#include "base/enum.h"
#include "game_scene/ui/exit/content_exit_chain.h"

namespace Pourwell::Game
{
POURWELL_ENUM(StageExitIntent, Retry, Home);

/// Which losses the commits of a chain recorded.
struct GameExitChainResult
{
    bool VadiruVidizBroken = false;
    bool DedOzavaGiveUpRecorded = false;
    bool CoralGardenBroken = false;
    bool RuruzuzaZirurBroken = false;
    bool OtterRaceFailRecorded = false;
};

/// What a live event puts in its step of the chain. One that never warns gives only routeAccepted.
struct ExitContent
{
    std::function<bool()> shouldWarn;
    std::function<ContentExitWarningPresentation(int levelIndex, StageExitIntent intent)> present;
    /// Returns whether it recorded a loss.
    std::function<bool(StageExitIntent intent, const std::string& logOwner)> routeAccepted;
};

/// A warning with the title and the button that all events share.
ContentExitWarningPresentation MakeExitWarning(StageExitIntent intent, std::string message, std::string listLabel,
                                               std::string badge = {});

/// Builds the chain of the live events, in their fixed order. A step without content is silent and loses nothing.
namespace GameExitChainFactory
{
inline constexpr std::string_view VadiruVidizStep = "VadiruVidiz";
inline constexpr std::string_view DedOzavaStep = "DedOzava";
inline constexpr std::string_view CoralGardenStep = "CoralGarden";
inline constexpr std::string_view RuruzuzaZirurStep = "RuruzuzaZirur";
inline constexpr std::string_view OtterRaceStep = "OtterRace";

void SetContent(std::string_view stepName, ExitContent content);

ContentExitChain For(int levelIndex, StageExitIntent intent, const std::string& logOwner,
                     const std::shared_ptr<GameExitChainResult>& result);
bool AnyWarns();
/// Of the last chain built.
const std::vector<std::string>& LastStepNames();
} // namespace GameExitChainFactory
} // namespace Pourwell::Game
