#pragma once

#include <string_view>

namespace Pourwell::OtterRace
{
/// Keeps the lobby from opening the race's start or panel by itself, for the tests' players; the icon still opens them.
class OtterRaceLobbyAutoOpen
{
public:
    static constexpr std::string_view SkippedKey = "Pourwell.OtterRaceAutoOpenSkipped";

    static void Skip();
    static bool IsSkipped();
};
} // namespace Pourwell::OtterRace
