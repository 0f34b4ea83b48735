#pragma once

#include <string_view>

namespace Pourwell::StreakCompetition
{
/// Keeps the lobby from opening the competition's start by itself, for the tests' players; the icon still opens it.
class StreakCompetitionLobbyAutoOpen
{
public:
    static constexpr std::string_view SkippedKey = "Pourwell.StreakCompetitionAutoOpenSkipped";

    static void Skip();
    static bool IsSkipped();
};
} // namespace Pourwell::StreakCompetition
