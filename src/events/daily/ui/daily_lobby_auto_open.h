#pragma once

#include <string_view>

namespace Pourwell::Daily
{
/// Lets testers keep the daily popups from opening by themselves on entering the lobby, on this device.
struct DailyLobbyAutoOpen
{
    static constexpr std::string_view SkippedKey = "Pourwell.DailyGiftsAutoOpenSkipped";

    static void Skip();
    static bool IsSkipped();
};
} // namespace Pourwell::Daily
