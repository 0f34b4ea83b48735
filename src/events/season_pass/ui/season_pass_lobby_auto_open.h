#pragma once

#include <string_view>

namespace Pourwell::SeasonPass
{
/// Keeps the lobby from opening the season's notice by itself, for the tests' players; the icon still opens the pass.
class SeasonPassLobbyAutoOpen
{
public:
    static constexpr std::string_view SkippedKey = "Pourwell.SeasonPassNoticeSkipped";

    static void Skip();
    static bool IsSkipped();
};
} // namespace Pourwell::SeasonPass
