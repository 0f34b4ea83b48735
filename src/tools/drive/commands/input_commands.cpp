/*
 * Turns journey lines into touches, typed text and key presses. Commands that name a target or
 * need a text field wait for it first, while those that take coordinates act at once. Touches go
 * through the driver; text and keys are posted to the input queue, and a step follows so that a
 * frame runs with them waiting there.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/screen_query.h"

namespace Pourwell::Drive
{
namespace
{
constexpr float UsualDragSeconds = 0.3f;
/// In pixels a frame. What moves faster is still sliding in, and would be gone from under the finger.
constexpr float RestingSpeed = 1.5f;
/// As a player's would, the next tap comes after the lock that the game puts on clicks.
constexpr double PauseAfterTap = 0.25;

// Taps what the text or path names once it has come to rest, then pauses before the next command.
void Tap(Driver& driver, const JourneyLine& line)
{
    std::optional<Vec2> point;
    const auto restsInReach = [&] {
        // Each look stores the new point and gets back the last one, so at least two looks are
        // needed. Points 100, 108 and 109 along one axis move by 8 and then by 1, and the tap
        // lands on 109. A look that finds nothing clears the point, and the comparison starts
        // afresh.
        const std::optional<Vec2> before = std::exchange(point, ScreenQuery::TapPointOf(line.Text()));
        return point && before && Distance(*before, *point) <= RestingSpeed;
    };
    driver.WaitUntil(restsInReach, "Nothing of that text or path can be tapped.");
    driver.Tap(*point);
    driver.Wait(PauseAfterTap);
}

void TapGuide(Driver& driver, const JourneyLine&)
{
    driver.WaitUntil([] { return ScreenQuery::GuideTarget().has_value(); }, "No tutorial points at anything.");
    driver.Tap(*ScreenQuery::GuideTarget());
    driver.Wait(PauseAfterTap);
}

void Drag(Driver& driver, const JourneyLine& line)
{
    // Words 0 and 1 are the start, 2 and 3 the end, and 4 the optional seconds: "100 200 100 600"
    // takes 0.3 seconds.
    driver.Drag(line.Point(0), line.Point(2), line.NumberOr(4, UsualDragSeconds));
}

void Move(Driver& driver, const JourneyLine& line)
{
    driver.MoveTo(line.Point(0), line.NumberOr(2, UsualDragSeconds));
}

void ScrollTo(Driver& driver, const JourneyLine& line)
{
    // The condition does the work itself: the look that finds a match also scrolls to it. Matches
    // outside a scroll view or without a rectangle are passed over, and the first that has both
    // wins.
    const auto reveal = [&] {
        for (SceneObject* object : ScreenQuery::ObjectsOf(line.Text()))
        {
            const Ref<ScrollView> view = object->GetInParent<ScrollView>();
            if (!view || !UiRect::TryOf(*object))
                continue;
            view->Reveal(*UiRect::TryOf(*object));
            return true;
        }
        return false;
    };
    driver.WaitUntil(reveal, "No scroll view holds it.");
    driver.Step();
}

void Type(Driver& driver, const JourneyLine& line)
{
    driver.WaitUntil(Keyboard::IsTextWanted, "No text field is being edited.");
    InputQueue::Post(TextTyped{line.Text()});
    driver.Step();
}

/// What an input method shows while it composes; without words, the composition ends uncommitted.
void Compose(Driver& driver, const JourneyLine& line)
{
    driver.WaitUntil(Keyboard::IsTextWanted, "No text field is being edited.");
    // The count is checked first so that a bare command posts an empty composition.
    InputQueue::Post(TextComposed{line.Count() == 0 ? std::string() : line.Text()});
    driver.Step();
}

void PressKey(Driver& driver, const JourneyLine& line)
{
    // Unlike typing, a key needs no text field, so nothing is awaited here.
    const std::optional<Key> key = ParseEnum<Key>(line.Word(0));
    if (!key)
        throw JourneyError("There is no such key.");
    InputQueue::Post(KeyPressed{*key});
    driver.Step();
}
} // namespace

// The commands tap-at, press and release call the driver directly. No pause follows tap-at, so a
// journey that taps again at once must add its own wait.
void AddInputCommands(CommandRegistry& registry)
{
    registry.Add("tap", Tap);
    registry.Add("tap-at", [](Driver& driver, const JourneyLine& line) { driver.Tap(line.Point(0)); });
    registry.Add("tap-guide", TapGuide);
    registry.Add("drag", Drag);
    registry.Add("press", [](Driver& driver, const JourneyLine& line) { driver.Press(line.Point(0)); });
    registry.Add("move", Move);
    registry.Add("release", [](Driver& driver, const JourneyLine&) { driver.Release(); });
    registry.Add("scroll-to", ScrollTo);
    registry.Add("type", Type);
    registry.Add("compose", Compose);
    registry.Add("key", PressKey);
}
} // namespace Pourwell::Drive
