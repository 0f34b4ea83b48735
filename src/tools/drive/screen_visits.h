#pragma once

#include <map>
#include <set>
#include <string>

namespace Pourwell::Drive
{
/// Which panels and popups have been open, and which of them have been seen to close again: a screen that opens and
/// never closes while the game runs on has no way out.
class ScreenVisits
{
public:
    /// Compares the screens open now with those of the last look.
    void Look();
    /// One line a screen: "screen NAME reached N left M".
    void Print() const;

private:
    struct Visits
    {
        int reached = 0;
        int left = 0;
    };

    std::set<std::string> _open;
    std::map<std::string, Visits> _visits;
};
} // namespace Pourwell::Drive
