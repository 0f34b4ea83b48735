#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/net/network.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "tools/drive/abuser.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/screen_query.h"
#include "ui/scenes/scene_transitions.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace Pourwell::Drive
{
namespace
{
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
constexpr double LongestLaunchSeconds = 60.0;

double SecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

const double ProgramStart = SecondsOn(CLOCK_MONOTONIC);

bool LobbyTakesTaps()
{
    return Scenes::Active().Name() == EnumName(SceneName::LobbyScene) && !SceneTransitions::IsInProgress() &&
           !ScreenQuery::AllTapPoints().empty();
}

/// As in a window, every frame is drawn and moves the clock by what the last one took, at most 60 to a second.
void MeasureLaunch(Driver& driver, const JourneyLine&)
{
    double seconds = SecondsOn(CLOCK_MONOTONIC) - ProgramStart;
    for (double frame = Driver::FrameSeconds; !LobbyTakesTaps(); seconds += frame)
    {
        if (seconds > LongestLaunchSeconds)
            throw JourneyError("The lobby never takes a tap.");
        const double frameStart = SecondsOn(CLOCK_MONOTONIC);
        Network::WaitUntilIdle(LongestLaunchSeconds);
        FrameLoop::Step(frame);
        driver.Draw();
        frame = std::max(SecondsOn(CLOCK_MONOTONIC) - frameStart, Driver::FrameSeconds);
    }
    std::cout << Format("launch to first touch: {0:F2} s, {1} frames", seconds, Time::FrameCount()) << std::endl;
}

void MeasureMemory(Driver& driver, const JourneyLine& line)
{
    driver.Draw();
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const double megabytes = residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
    std::cout << Format("resident {0}: {1:F0} MB", line.Text(), megabytes) << std::endl;
}

/// Keeps, for each popup, the processor time of the dearest frame in which it opened.
class PopupTimer : public Tracked
{
public:
    PopupTimer()
    {
        FrameLoop::On(FramePhase::Begin).Add(this, &PopupTimer::BeginFrame);
        FrameLoop::On(FramePhase::EndOfFrame).Add(this, &PopupTimer::EndFrame);
    }

    void Print() const
    {
        for (const auto& [name, seconds] : _dearest)
            std::cout << Format("popup {0}: {1:F1} ms", name, seconds * 1000.0) << std::endl;
    }

private:
    void BeginFrame()
    {
        _topBefore = GameServices::UI().GetLatestPopup();
        _sceneIsChanging = SceneTransitions::IsInProgress();
        _orderBefore = GameServices::UI().TopPopupOrder();
        _frameStart = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    }

    void EndFrame()
    {
        const double seconds = SecondsOn(CLOCK_THREAD_CPUTIME_ID) - _frameStart;
        const Ref<UI_Popup> top = GameServices::UI().GetLatestPopup();
        if (!top || top == _topBefore || GameServices::UI().TopPopupOrder() < _orderBefore)
            return;
        double& dearest = _dearest[top->Object().Name() + (_sceneIsChanging ? " (with its scene)" : "")];
        dearest = std::max(dearest, seconds);
    }

    std::map<std::string, double> _dearest;
    Ref<UI_Popup> _topBefore;
    int _orderBefore = 0;
    bool _sceneIsChanging = false;
    double _frameStart = 0;
};

void MeasurePopups(Driver& driver, const JourneyLine& line)
{
    PopupTimer timer;
    Abuser(driver, line.Integer(0)).Run(line.Integer(1));
    timer.Print();
}
} // namespace

void AddMeasureCommands(CommandRegistry& registry)
{
    registry.Add("draw", [](Driver& driver, const JourneyLine&) { driver.Draw(); });
    registry.Add("measure-launch", MeasureLaunch);
    registry.Add("measure-memory", MeasureMemory);
    registry.Add("measure-popups", MeasurePopups);
}
} // namespace Pourwell::Drive
