/*
 * Moves a set of stars about their resting places. Capture records those places, Move sets each
 * star to its own place plus an offset worked out from the elapsed time, and Restore puts them
 * back. All stars have to be added before the first Capture, which alone records where they rest.
 */
#include "events/season_pass/ui/season_pass_stars.h"

#include "base/numbers.h"
#include "engine/canvas/ui_rect.h"

#include <cmath>

namespace Pourwell::SeasonPass
{
namespace
{
constexpr float SettleSeconds = 0.6f;
} // namespace

void SeasonPassStars::Add(Ref<UiRect> star)
{
    _stars.push_back({.rect = std::move(star)});
}

void SeasonPassStars::Capture()
{
    _time = 0.0f;
    // A second reading could catch the stars in mid-drift and shift their resting places.
    if (std::exchange(_captured, true))
        return;
    for (Star& star : _stars)
    {
        star.home = star.rect->AnchoredPosition();
        star.homeRotation = star.rect->Object().LocalRotation();
    }
}

void SeasonPassStars::Restore()
{
    if (!_captured)
        return;
    for (const Star& star : _stars)
    {
        if (!star.rect)
            continue;
        star.rect->SetAnchoredPosition(star.home);
        star.rect->Object().SetLocalRotation(star.homeRotation);
    }
}

void SeasonPassStars::Move(float unscaledDelta)
{
    if (!_captured)
        return;
    _time += unscaledDelta;
    // The offset grows from nothing to full in 0.6 seconds, so no star jumps at the start.
    const float weight = SmoothStep(0.0f, 1.0f, std::clamp(_time / SettleSeconds, 0.0f, 1.0f));
    for (std::size_t index = 0; index < _stars.size(); ++index)
    {
        const Star& star = _stars[index];
        if (!star.rect)
            continue;
        const float i = static_cast<float>(index);
        // The index sets phase and speed: star 0 starts at 0 and gains 1.45 a second, star 2
        // starts at 4.2 and gains 1.85.
        const float angle = 2.1f * i + (0.2f * i + 1.45f) * _time;
        const Vec2 drift{3.0f * std::sin(0.7f * angle), (1.5f * i + 7.0f) * std::sin(angle)};
        star.rect->SetAnchoredPosition(star.home + weight * drift);
        star.rect->Object().SetLocalRotation(star.homeRotation + weight * 5.0f * std::sin(0.85f * angle));
    }
}
} // namespace Pourwell::SeasonPass
