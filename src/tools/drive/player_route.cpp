/*
 * Plays levels in a loop of reaching a stage, clearing it and checking for faults. Between stages
 * it polls the screen: each glance takes at most one step onward, then waits and checks again, so
 * popups and transitions need no fixed script. Inside a stage a board finger solves the puzzle,
 * and a dead end leads to a restart and another attempt. Recorded player data, not the look of the
 * screen, decides that a level is cleared. Problems leave as exceptions.
 */
#include "tools/drive/player_route.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "tools/drive/board_finger.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_query.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/ui_manager.h"

#include <iostream>
#include <span>

namespace Pourwell::Drive
{
namespace
{
constexpr double GlanceSeconds = 0.5;
// With half a second after each glance, this gives a walk at least 240 * 0.5 = 120 seconds before
// it gives up.
constexpr int MostGlancesBetweenStages = 240;
/// For a popup's entrance to be over.
constexpr double PoseSeconds = 2.5;
/// The first of these that can be tapped leads on; from another page of the lobby, its home does.
constexpr const char* WaysOnward[] = {
    "CloseButton",        "ClaimButton", "ConfirmButton",   "PlayButton",    "PlayButtonHard",
    "PlayButtonVeryHard", "Play",        "RankingContinue", "TapToContinue", "HomeTab"};
constexpr const char* WaysToRestart[] = {"QuitButton", "RestartButton"};
constexpr int MostAttempts = 3;
constexpr double HesitationPerAttempt = 0.1;

/// The stage that is shown and has not been played to its end.
Ref<Game::StageScope> FreshStage()
{
    // A stage under a running scene transition does not count, so nobody plays a board that is
    // still being swapped in or out.
    const Ref<Game::StageScope> stage = Game::PourwellCompositionRoot::Stage();
    return stage && stage->Board && !stage->IsFinished() && !SceneTransitions::IsInProgress() ? stage : nullptr;
}

std::optional<Vec2> FirstTapPoint(std::span<const char* const> targets)
{
    for (const char* target : targets)
    {
        if (const std::optional<Vec2> point = ScreenQuery::TapPointOf(target))
            return point;
    }
    return std::nullopt;
}

std::optional<Vec2> WayOnward()
{
    // A tutorial's hand goes before the list.
    const std::optional<Vec2> guided = ScreenQuery::GuideTarget();
    return guided ? guided : FirstTapPoint(WaysOnward);
}
} // namespace

PlayerRoute::PlayerRoute(Driver& driver, std::optional<std::string> pictureFolder)
    : _driver(driver), _pictureFolder(std::move(pictureFolder))
{
}

void PlayerRoute::ClearUpTo(int lastLevel)
{
    // With level 4 cleared and 6 as the last, this plays 5 and 6. When the last level is already
    // cleared, it does nothing.
    for (int level = PlayerData::ClearLevel() + 1; level <= lastLevel; ++level)
    {
        try
        {
            Reach(level);
            Clear(level);
            _driver.Faults().Check();
        }
        catch (const JourneyError& error)
        {
            // Names the level here, since the steps below throw without it.
            throw JourneyError(Format("Level {0}: {1}", level, error.what()));
        }
        std::cout << Format("Level {0} cleared; {1} gold", level, PlayerData::Gold()) << std::endl;
    }
}

void PlayerRoute::WalkTo(const std::string& target)
{
    // Only labels the pictures of popups met on the way.
    const int level = PlayerData::ClearLevel();
    for (int glances = 0; !ScreenQuery::Shows(target); ++glances)
    {
        if (glances == MostGlancesBetweenStages)
            throw JourneyError("Nothing leads to it.");
        TakeOneStepOnward(level);
        _driver.Wait(GlanceSeconds);
        _driver.Faults().Check();
    }
}

void PlayerRoute::WalkToTappable(const std::string& target)
{
    const int level = PlayerData::ClearLevel();
    for (int glances = 0; !ScreenQuery::TapPointOf(target); ++glances)
    {
        if (glances == MostGlancesBetweenStages)
            throw JourneyError("Nothing leads to it.");
        TakeOneStepOnward(level);
        _driver.Wait(GlanceSeconds);
        _driver.Faults().Check();
    }
}

void PlayerRoute::Reach(int level)
{
    for (int glances = 0; !FreshStage(); ++glances)
    {
        if (glances == MostGlancesBetweenStages)
            throw JourneyError("Nothing leads to it.");
        TakeOneStepOnward(level);
        _driver.Wait(GlanceSeconds);
        _driver.Faults().Check();
    }
    // Nothing waits between the loop's last test and this call, so the stage is still there. Being
    // led to another level is an error, as clearing it would not be the progress asked for.
    if (const int shown = FreshStage()->LevelIndex(); shown != level)
        throw JourneyError(Format("Level {0} is played instead.", shown));
}

void PlayerRoute::TakeOneStepOnward(int level)
{
    const std::optional<Vec2> point = WayOnward();
    if (!point)
        return;
    const Ref<UI_Popup> popup = GameServices::UI().GetLatestPopup();
    // The set lasts as long as the route, so a popup name gets its pause and picture once, not
    // once per level. That glance ends without a tap; the next one looks for the way onward
    // afresh.
    if (popup && _popupsSeen.insert(popup->Object().Name()).second)
    {
        // Also without pictures, so that both runs take the same course.
        const std::string name = popup->Object().Name();
        _driver.Wait(PoseSeconds);
        Picture(level, name);
        return;
    }
    _driver.Tap(*point);
}

void PlayerRoute::Clear(int level)
{
    // Ends on the recorded clear level. Three attempts allow two restarts; the third dead end goes
    // on to the caller.
    for (int attempt = 1; PlayerData::ClearLevel() < level; ++attempt)
    {
        try
        {
            Play(level, attempt);
        }
        catch (const DeadEndError& deadEnd)
        {
            if (attempt == MostAttempts)
                throw;
            std::cout << Format("Level {0} restarted: {1}", level, deadEnd.what()) << std::endl;
            Picture(level, "dead_end");
            Restart();
        }
    }
}

void PlayerRoute::Play(int level, int attempt)
{
    BoardFinger finger(_driver);
    // Attempts 1, 2 and 3 hesitate 0, 0.1 and 0.2, so a retry does not repeat the timing that led
    // to the dead end.
    finger.SetHesitation(HesitationPerAttempt * (attempt - 1));
    finger.WaitForInput();
    _driver.Wait(GlanceSeconds);
    Picture(level, "board");
    finger.SolveStage();
    // Solving the board is not enough: the next level is worked out from the recorded clear level.
    _driver.WaitUntil([level] { return PlayerData::ClearLevel() == level; }, "The clear was not recorded");
}

void PlayerRoute::Restart()
{
    // The condition also acts: a poll that finds no restarted stage taps the quit or restart
    // button. A stage that has already started is still the old one, so only an unstarted one ends
    // the wait.
    const auto isRestarted = [this] {
        if (const Ref<Game::StageScope> stage = FreshStage(); stage && !stage->IsStageStarted())
            return true;
        if (const std::optional<Vec2> point = FirstTapPoint(WaysToRestart))
        {
            _driver.Tap(*point);
            _driver.Wait(GlanceSeconds);
        }
        return false;
    };
    _driver.WaitUntil(isRestarted, "The stage does not restart");
}

void PlayerRoute::Picture(int level, const std::string& subject)
{
    // Level 7 gives "007_board.png". A second attempt at the level uses the same name.
    if (_pictureFolder)
        _driver.Screenshot(Format("{0}/{1:000}_{2}.png", *_pictureFolder, level, subject));
}
} // namespace Pourwell::Drive
