/*
 * Makes random moves on a driver, drawing them all from one seeded generator, so the order and
 * number of draws decide what a seed replays.
 */
#include "tools/drive/monkey.h"

#include "engine/render/screen.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_query.h"

namespace Pourwell::Drive
{
namespace
{
/// Of the moves, one in this many is a drag, and one a tap anywhere.
constexpr int Odds = 5;
constexpr double DragSeconds = 0.3;
constexpr double LongestPause = 0.5;
} // namespace

void Monkey::Move()
{
    // Of five choices, 0 drags, 1 taps anywhere and 2 to 4 tap a control.
    const int choice = _random.Next(Odds);
    // Drawn even when a control is tapped and the point goes unused.
    const Vec2 point = Anywhere();
    if (choice == 0)
        _driver.Drag(point, Anywhere(), DragSeconds);
    else if (choice == 1)
        _driver.Tap(point);
    else
        TapAnyControl();
    _driver.Wait(_random.NextDouble() * LongestPause);
    _driver.Faults().Check();
}

void Monkey::TapAnyControl()
{
    const std::vector<Vec2> controls = ScreenQuery::AllTapPoints();
    _driver.Tap(controls.empty() ? Anywhere() : controls[static_cast<std::size_t>(_random.Next(CountOf(controls)))]);
}

Vec2 Monkey::Anywhere()
{
    return Vec2Int{_random.Next(Screen::Width()), _random.Next(Screen::Height())}.ToVec2();
}
} // namespace Pourwell::Drive
