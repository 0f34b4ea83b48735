#pragma once

#include "tools/drive/monkey.h"
#include "tools/drive/screen_visits.h"

namespace Pourwell::Drive
{
/// The disturbances that an abuser adds to those it always makes, for the long runs: the measurements keep to the
/// plain ones, so that their lives stay as they were.
struct AbuseWidening
{
    /// Changes the game's language, with whatever popups are open.
    bool languages = false;
    /// Makes the server misbehave, in one of the ways it can, for some steps.
    bool serverFaults = false;
};

/// A monkey that knows the game. Between its moves it drags containers, ends stages, drops the network, leaves the
/// app and lets hours pass; and every so often it proves that the screen it is on has a way out.
class Abuser
{
public:
    Abuser(Driver& driver, int seed, AbuseWidening widening = {})
        : _driver(driver), _monkey(driver, seed), _widening(widening)
    {
    }

    /// It stops wherever it happens to be, for a kill to follow, and early when a tap has closed the game. Returns the
    /// actions played.
    int Run(int actions);
    /// The actions that it has played to their end, also when one of them has failed.
    int Played() const { return _played; }
    /// With the network back, taps until a board takes input or the bare lobby is shown, and shows a stage's UI hidden
    /// for captures again as the tester would. Throws JourneyError when that never happens.
    void FindWayOut();
    /// The panels and popups that it has reached, and how often each was left again.
    const ScreenVisits& Visits() const { return _visits; }

private:
    void Act();
    void DragContainer();
    void EndStage();
    void Disturb();
    void VisitBackground();
    void ChangeLanguage();
    void FailServer();
    void MendServer();
    void Reconnect();
    void LetTimePass(int seconds);
    void FollowPrompt();
    void TapTowardsWayOut();
    bool OneIn(int odds) { return _monkey.Dice().Next(odds) == 0; }

    Driver& _driver;
    Monkey _monkey;
    AbuseWidening _widening;
    ScreenVisits _visits;
    int _played = 0;
};
} // namespace Pourwell::Drive
