#pragma once

#include "app/feature/stage_exit_stake.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Pourwell::RuruzuzaZirur
{
/// The ladder's step of the stage's exit chain: whether leaving warns of the streak, and its break once accepted.
class RuruzuzaZirurExitRuntime
{
public:
    static bool ShouldShowWarning();
    /// Retry and Home give the stage up.
    static bool IsFailIntent(Game::StageExitIntent intent);
    static bool RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner);

    /// A missing function throws ArgumentError.
    static void ConfigureForTests(std::function<std::int64_t()> runToken, std::function<bool(std::int64_t)> shouldWarn,
                                  std::function<bool(std::int64_t)> breakStreak);
    static void ResetForTests();
};

/// The ladder's warning card.
namespace RuruzuzaZirurExitWarningPresenter
{
inline constexpr const char* MultiplierColor = "#B05CFF";

std::string CardMessage(int multiplier);
std::string ListLabel(int multiplier);
/// view is the card's picture, a gauge that plays the drop; none shows the default picture.
Game::ContentExitWarningPresentation Present(Game::StageExitIntent intent, Template view, int multiplier);
} // namespace RuruzuzaZirurExitWarningPresenter

/// The gauge on the warning card, playing what giving up would lose.
class RuruzuzaZirurExitWarningView final : public Component, public Game::IContentExitWarningView
{
public:
    /// What the list of stakes shows for the ladder beside a card with this view, and at what scale.
    static SpritePtr ListIcon();
    static float ListIconScale() { return 1.6f; }

    /// The template of the card's picture.
    static Template Make();

    void Play() override;
    void Stop() override;
};
} // namespace Pourwell::RuruzuzaZirur
