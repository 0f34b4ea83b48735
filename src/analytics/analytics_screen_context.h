#pragma once

#include "base/enum.h"

namespace Pourwell::Analytics
{
POURWELL_ENUM(AnalyticsScreen, Loading, Lobby, Store, Stage);

/// The screen that events report the player to be on. Each scene sets it; some popups count as screens of their own.
class AnalyticsScreenContext
{
public:
    static AnalyticsScreen Screen();
    static void Set(AnalyticsScreen screen);
    static void ResetStatics() { Set(AnalyticsScreen::Loading); }

    /// The name is that of the popup's class, or empty when none is open.
    static std::string Resolve(std::string_view topPopupName);
    static std::string ScreenValue(AnalyticsScreen screen);
};
} // namespace Pourwell::Analytics
