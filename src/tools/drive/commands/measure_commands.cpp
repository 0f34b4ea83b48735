#include "app/managers/pool_manager.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/net/network.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/resources.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/root/stage_level.h"
#include "game_scene/tutorials/diru_gimmick_tutorial_service.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "game_scene/ui/running_stage.h"
#include "tools/drive/abuser.h"
#include "tools/drive/board_finger.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/screen_query.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/scenes/ui_diru_transition.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <ranges>
#include <sstream>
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

/// The graphics driver's code: its own libraries and the compiler that it links.
bool IsDriverLibrary(std::string_view path)
{
    return path.find("/dri/") != std::string_view::npos || path.find("libgallium") != std::string_view::npos ||
           path.find("libLLVM") != std::string_view::npos || path.find("mesa") != std::string_view::npos;
}

/// In megabytes, from the kernel's account of each mapping of the process.
struct ResidentMemory
{
    double total = 0;
    double driverLibraries = 0;
    /// What malloc holds for the game and the driver alike, the driver's pictures and buffers among it.
    double heapInUse = 0;
};

ResidentMemory MeasureResident()
{
    ResidentMemory memory;
    std::ifstream maps("/proc/self/smaps");
    std::string path;
    for (std::string text; std::getline(maps, text);)
    {
        std::istringstream fields(text);
        std::string first;
        fields >> first;
        if (first == "Rss:")
        {
            double kilobytes = 0;
            fields >> kilobytes;
            memory.total += kilobytes / 1024.0;
            if (IsDriverLibrary(path))
                memory.driverLibraries += kilobytes / 1024.0;
        }
        else if (first.find('-') != std::string::npos && first.back() != ':')
        {
            // A mapping's line: its address range, rights, offset, device, inode and then its file, if any.
            std::string skipped;
            fields >> skipped >> skipped >> skipped >> skipped;
            path.clear();
            std::getline(fields >> std::ws, path);
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    memory.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte;
    return memory;
}

void MeasureMemory(Driver& driver, const JourneyLine& line)
{
    driver.Draw();
    const ResidentMemory memory = MeasureResident();
    std::cout << Format("resident {0}: {1:F0} MB, of which the driver's libraries {2:F0} MB; malloc holds {3:F0} MB",
                        line.Text(), memory.total, memory.driverLibraries, memory.heapInUse)
              << std::endl;
}

double ThreadSeconds()
{
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double WallSeconds()
{
    return SecondsOn(CLOCK_MONOTONIC);
}

/// What a popup cost the game's thread in the frame in which it opened: the processor time, which is what the goal
/// counts, and the wall clock's time over the same calls, which also holds what the thread waited for (a durable save's
/// disk, a busy machine).
struct OpeningCost
{
    double update = 0;
    /// Its text laid out, its meshes built, its textures loaded and uploaded, and the frame drawn.
    double drawing = 0;
    double updateWall = 0;
    double drawingWall = 0;

    double Total() const { return update + drawing; }
};

/// The time that a piece of work took, on both clocks.
struct Measured
{
    double processor = 0;
    double wall = 0;
};

template <typename Work>
Measured Measure(Work&& work)
{
    const double processorStart = ThreadSeconds();
    const double wallStart = WallSeconds();
    work();
    return {.processor = ThreadSeconds() - processorStart, .wall = WallSeconds() - wallStart};
}

/// Draws the frame in which the popup opened. The rest of the screen is drawn first, untimed, as the frames before
/// would have drawn it: the driver draws only when asked. That frame is rasterised before the popup's begins, as in a
/// window, where showing a frame waits for it; drawn back to back, the rasteriser's threads would still be busy with
/// it and slow the game's thread.
Measured Drawing(Driver& driver, const UI_Popup& popup)
{
    const Ref<Canvas> canvas = popup.GetCanvas();
    if (canvas)
        canvas->SetEnabled(false);
    driver.DrawAndFinish();
    if (canvas)
        canvas->SetEnabled(true);
    return Measure([&] { driver.Draw(); });
}

OpeningCost CostOf(const Measured& update, const Measured& drawing)
{
    return {.update = update.processor,
            .drawing = drawing.processor,
            .updateWall = update.wall,
            .drawingWall = drawing.wall};
}

std::string Describe(const OpeningCost& cost)
{
    return Format("{0:F1} ms (update {1:F1}, drawing {2:F1}; wall clock {3:F1}: update {4:F1}, drawing {5:F1})",
                  cost.Total() * 1000.0, cost.update * 1000.0, cost.drawing * 1000.0,
                  (cost.updateWall + cost.drawingWall) * 1000.0, cost.updateWall * 1000.0, cost.drawingWall * 1000.0);
}

/// The popups that are shown: each is one of its pool's objects, and active. A walk of the whole scene in each frame
/// would leave the caches cold for the frame that it measures.
std::vector<Ref<UI_Popup>> OpenPopups()
{
    std::vector<Ref<UI_Popup>> open;
    for (const SceneObject* pool : GameServices::Pool().Root().Children())
    {
        for (const SceneObject* object : pool->Children())
        {
            if (const Ref<UI_Popup> popup = object->Get<UI_Popup>(); popup && object->IsActiveSelf())
                open.push_back(popup);
        }
    }
    return open;
}

/// Keeps, for each popup, what each frame in which it opened cost.
class PopupTimer : public Tracked
{
public:
    explicit PopupTimer(Driver& driver) : _driver(driver)
    {
        FrameLoop::On(FramePhase::Begin).Add(this, &PopupTimer::BeginFrame);
        FrameLoop::On(FramePhase::EndOfFrame).Add(this, &PopupTimer::EndFrame);
    }

    /// The median shows what an opening costs; the dearest, what a busy machine can add to it. With each opening,
    /// also every opening on a line of its own, for a table over several journeys.
    void Print(bool eachOpening) const
    {
        for (const auto& [name, costs] : _openings)
        {
            std::cout << Format("popup {0}, {1} openings: median {2}, dearest {3}", name, costs.size(),
                                Describe(Median(costs)), Describe(Dearest(costs)))
                      << std::endl;
            for (const OpeningCost& cost : eachOpening ? costs : std::vector<OpeningCost>())
                std::cout << Format("popup-opening {0}: {1}", name, Describe(cost)) << std::endl;
        }
    }

private:
    void BeginFrame()
    {
        _openBefore = OpenPopups();
        _sceneIsChanging = SceneTransitions::IsInProgress();
        _isCovered = UI_DiruTransition::HoldsBoard();
        _frameStart = {.processor = ThreadSeconds(), .wall = WallSeconds()};
    }

    void EndFrame()
    {
        const Measured update{.processor = ThreadSeconds() - _frameStart.processor,
                              .wall = WallSeconds() - _frameStart.wall};
        const Ref<UI_Popup> top = GameServices::UI().GetLatestPopup();
        // One that was open as the frame began is shown again by the closing of those above it, or is moved up.
        if (!top || std::ranges::find(_openBefore, top) != _openBefore.end())
            return;
        const OpeningCost cost = CostOf(update, Drawing(_driver, *top));
        _openings[top->Object().Name() + SceneNote()].push_back(cost);
    }

    /// A popup that opens while the curtain of a change of scene covers the screen opens on the loading screen.
    std::string SceneNote() const
    {
        if (_isCovered || UI_DiruTransition::HoldsBoard())
            return " (with its scene, behind the curtain)";
        return _sceneIsChanging ? " (with its scene, in view)" : "";
    }

    static OpeningCost Median(std::vector<OpeningCost> costs)
    {
        const auto middle = costs.begin() + static_cast<std::ptrdiff_t>(costs.size() / 2);
        std::ranges::nth_element(costs, middle, {}, &OpeningCost::Total);
        return *middle;
    }

    static OpeningCost Dearest(const std::vector<OpeningCost>& costs)
    {
        return *std::ranges::max_element(costs, {}, &OpeningCost::Total);
    }

    Driver& _driver;
    std::map<std::string, std::vector<OpeningCost>> _openings;
    /// Every popup that was open as the frame began, on top or not.
    std::vector<Ref<UI_Popup>> _openBefore;
    bool _sceneIsChanging = false;
    bool _isCovered = false;
    Measured _frameStart;
};

void MeasurePopups(Driver& driver, const JourneyLine& line)
{
    PopupTimer timer(driver);
    Abuser(driver, line.Integer(0)).Run(line.Integer(1));
    timer.Print(false);
}

/// The timer of time-popups, until report-popups.
std::unique_ptr<PopupTimer>& JourneyPopupTimer()
{
    static std::unique_ptr<PopupTimer> timer;
    return timer;
}

/// Times every popup that the rest of the journey opens, in each life of the game, until report-popups prints what
/// each cost.
void TimePopups(Driver& driver, const JourneyLine&)
{
    JourneyPopupTimer() = std::make_unique<PopupTimer>(driver);
}

void ReportPopups(Driver&, const JourneyLine& line)
{
    if (!JourneyPopupTimer())
        throw JourneyError("No popup is being timed: time-popups comes first.");
    const bool eachOpening = line.Count() > 0 && line.Word(0) == "each";
    if (line.Count() > 0 && !eachOpening)
        throw JourneyError("report-popups takes nothing, or \"each\".");
    JourneyPopupTimer()->Print(eachOpening);
    JourneyPopupTimer().reset();
}

/// Opens and fills the gimmick tutorial as a new board does, in a frame of its own, with its picture read first as
/// the board's building reads it.
OpeningCost OpenGimmickTutorial(Driver& driver, const Game::DiruGimmickTutorialRule& rule)
{
    if (const SpritePtr picture = rule.TutorialImage())
        picture->texture->LoadAhead();
    Ref<Game::GimmickTutorialPopup> popup;
    const Measured update = Measure([&] {
        popup = GameServices::UI().OpenPopup<Game::GimmickTutorialPopup>();
        if (!popup)
            throw JourneyError("The gimmick tutorial does not open.");
        popup->Set(rule);
        driver.Step();
    });
    const OpeningCost cost = CostOf(update, Drawing(driver, *popup));

    popup->Close();
    driver.WaitUntil([&] { return !popup->Object().IsActiveSelf(); }, "The gimmick tutorial does not close.");
    return cost;
}

/// In a running stage, whose scene and board are built and drawn already, so that the popup's own opening is all that
/// counts. The first opening builds the popup; the others find it in the pool, each with another picture.
void MeasureGimmickTutorials(Driver& driver, const JourneyLine&)
{
    BoardFinger(driver).WaitForInput();
    driver.Draw();
    using Config = Game::DiruGimmickTutorialConfigSO;
    const std::optional<Config> config = Resources::LoadSettings<Config>(Config::ResourcePath);
    if (!config || config->rules.empty())
        throw JourneyError("There are no gimmick tutorials.");

    const OpeningCost first = OpenGimmickTutorial(driver, config->rules.front());
    OpeningCost dearestOther;
    for (const Game::DiruGimmickTutorialRule& rule : config->rules | std::views::drop(1))
    {
        if (const OpeningCost cost = OpenGimmickTutorial(driver, rule); cost.Total() > dearestOther.Total())
            dearestOther = cost;
    }
    std::cout << Format("popup GimmickTutorialPopup (in a running stage): {0} first, then at most {1}", Describe(first),
                        Describe(dearestOther))
              << std::endl;
}

/// The dearest frame of a stage's start, and what was on the screen then.
struct FrameCost
{
    double seconds = 0;
    int frame = 0;
    std::string popup;
};

std::string Describe(const FrameCost& cost)
{
    return Format("{0:F1} ms in frame {1}{2}", cost.seconds * 1000.0, cost.frame,
                  cost.popup.empty() ? "" : Format(", {0} open", cost.popup));
}

/// From the request of a stage until its board takes input or its first popup has been up for a second, every frame
/// drawn and rasterised as in a window, with the clock moved by what the last frame took. The frames behind the
/// curtain of a change of scene are the loading screen; the others are the ones a player sees.
void MeasureStageStart(Driver& driver, const JourneyLine& line)
{
    constexpr double LongestStart = 20.0;
    constexpr int FramesWithPopup = 60;
    driver.WaitUntil([] { return LobbyTakesTaps(); }, "The lobby takes no tap.");
    driver.DrawAndFinish();
    const int level = line.Integer(0);
    Game::StageLevel::Request(level);
    Game::RunningStage::ReloadForLevel(level);

    FrameCost dearestSeen;
    FrameCost dearestCovered;
    std::string firstPopup = "no popup";
    int framesWithPopup = 0;
    double frame = Driver::FrameSeconds;
    for (int index = 0; framesWithPopup < FramesWithPopup; ++index)
    {
        if (static_cast<double>(index) * Driver::FrameSeconds > LongestStart)
            throw JourneyError("The stage never takes input.");
        const bool covered = UI_DiruTransition::HoldsBoard();
        const double start = ThreadSeconds();
        const double wallStart = SecondsOn(CLOCK_MONOTONIC);
        Network::WaitUntilIdle(LongestLaunchSeconds);
        FrameLoop::Step(frame);
        driver.Draw();
        const double cost = ThreadSeconds() - start;
        driver.DrawAndFinish();
        frame = std::max(SecondsOn(CLOCK_MONOTONIC) - wallStart, Driver::FrameSeconds);

        const Ref<Game::StageScope> stage = Game::PourwellCompositionRoot::Stage();
        const Ref<UI_Popup> popup = stage ? GameServices::UI().GetLatestPopup() : nullptr;
        FrameCost& dearest = covered || UI_DiruTransition::HoldsBoard() ? dearestCovered : dearestSeen;
        if (cost > dearest.seconds)
            dearest = {.seconds = cost, .frame = index, .popup = popup ? popup->Object().Name() : ""};
        const bool takesInput = stage && stage->Board && stage->Input && stage->Input->IsEnabled();
        if (popup && framesWithPopup++ == 0)
            firstPopup = popup->Object().Name();
        else if (takesInput && !SceneTransitions::IsInProgress())
            break;
    }
    std::cout << Format("stage {0} starts with {1}: dearest frame in view {2}; behind the curtain {3}", level,
                        firstPopup, Describe(dearestSeen), Describe(dearestCovered))
              << std::endl;
}
} // namespace

void AddMeasureCommands(CommandRegistry& registry)
{
    registry.Add("draw", [](Driver& driver, const JourneyLine&) { driver.Draw(); });
    registry.Add("measure-launch", MeasureLaunch);
    registry.Add("measure-memory", MeasureMemory);
    registry.Add("measure-popups", MeasurePopups);
    registry.Add("time-popups", CommandKind::Lasting, TimePopups);
    registry.Add("report-popups", ReportPopups);
    registry.Add("measure-gimmick-tutorials", MeasureGimmickTutorials);
    registry.Add("measure-stage-start", MeasureStageStart);
}
} // namespace Pourwell::Drive
