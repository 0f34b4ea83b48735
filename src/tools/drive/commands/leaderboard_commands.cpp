#include "base/format.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/frame_loop.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/ui_lobby_leaderboard_panel.h"
#include "tools/drive/commands/commands.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <vector>

namespace Pourwell::Drive
{
using namespace Leaderboard;

namespace
{
/// "Active 3 2": the state of the weekly room, the player's clears this week and rank in it.
void ExpectLeaderboard(Driver& driver, const JourneyLine& line)
{
    const auto standing = [] {
        const LeaderboardSnapshot week = LeaderboardRuntime::Service().Snapshot();
        return Format("{0} {1} {2}", week.State, week.MyWeeklyScore, week.MyWeeklyRank);
    };
    driver.WaitUntil([&] { return standing().starts_with(line.Text()); }, "The weekly room is " + standing());
}
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// With the leaderboard's page shown, scrolls its list from the top to the bottom and back over that many frames, and
/// prints what each frame's update and draw list cost the game's thread: the median and the dearest.
void MeasureLeaderboardScroll(Driver& driver, const JourneyLine& line)
{
    const UI_LobbyLeaderboardPanel* panel = UI_LobbyLeaderboardPanel::Shown();
    const Ref<ScrollView> scroll = panel ? panel->Object().GetInChildren<ScrollView>() : nullptr;
    if (!scroll || !scroll->Content())
        throw JourneyError("The leaderboard's page is not shown.");
    const int frames = std::max(2, std::stoi(line.Text()));
    const float travel = std::max(0.0f, scroll->Content()->Height() - scroll->Viewport().Height());
    DrawList list;
    // The driver draws only when asked: the page is drawn once first, as a window would have drawn it already.
    World::Draw(list);
    CanvasWalk::DrawOverlays(list);
    std::vector<double> costs;
    std::pair<double, int> dearest;
    for (int frame = 0; frame < frames; ++frame)
    {
        // Down in the first half, and back up in the second.
        const float progress = static_cast<float>(frame) / static_cast<float>(frames / 2);
        const float y = travel * (progress <= 1.0f ? progress : 2.0f - progress);
        scroll->Content()->SetAnchoredY(y);
        const double start = ThreadMilliseconds();
        FrameLoop::Step(Driver::FrameSeconds);
        const double updated = ThreadMilliseconds();
        list.Clear();
        World::Draw(list);
        CanvasWalk::DrawOverlays(list);
        costs.push_back(ThreadMilliseconds() - start);
        if (costs.back() > 2.0)
            std::cout << Format("frame {0}: update {1:F3} ms, draw list {2:F3} ms", frame, updated - start,
                                ThreadMilliseconds() - updated)
                      << std::endl;
        dearest = std::max(dearest, {costs.back(), frame});
    }
    driver.Draw();
    std::ranges::sort(costs);
    std::cout << Format("leaderboard scroll over {0} rows, {1} frames: median {2:F3} ms, dearest {3:F3} ms (frame {4})",
                        static_cast<int>(travel / 150.0f), frames, costs[costs.size() / 2], costs.back(),
                        dearest.second)
              << std::endl;
}
} // namespace

void AddLeaderboardCommands(CommandRegistry& registry)
{
    registry.Add("expect-leaderboard", ExpectLeaderboard);
    registry.Add("measure-leaderboard-scroll", MeasureLeaderboardScroll);
}
} // namespace Pourwell::Drive
