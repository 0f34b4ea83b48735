/*
 * Each call of PlayOne picks a spot, a size and the next colour, and plays them on a graphic that
 * has finished its last firework, or on a new one if all are busy. The pool therefore grows only
 * to the largest number that burn at once.
 */
#include "store/ui/showcase/showcase_fireworks.h"

#include "base/seeded_random.h"

namespace Pourwell::Store
{
namespace
{
constexpr std::array<Color, 5> FireworkColors{{{1.0f, 0.85f, 0.35f, 1.0f},
                                               {1.0f, 0.5f, 0.7f, 1.0f},
                                               {0.45f, 0.85f, 1.0f, 1.0f},
                                               {0.6f, 1.0f, 0.5f, 1.0f},
                                               {0.8f, 0.6f, 1.0f, 1.0f}}};
constexpr std::array<Vec2, 7> FireworkSpots{
    {{-330, 700}, {330, 760}, {0, 900}, {-260, -650}, {280, -700}, {-430, 430}, {430, 480}}};
constexpr float SmallestEdge = 440.0f;
constexpr float LargestEdge = 560.0f;
constexpr float Scatter = 40.0f;

Vec2 PointInUnitDisc()
{
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre.
    const float angle = Random::Range(0.0f, 2.0f * Pi);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Value());
}
} // namespace

void ShowcaseFireworks::PlayOne()
{
    // Draws from one spot fewer and steps over the last one: after spot 2, a draw of 2 becomes 3
    // and 5 becomes 6, while 1 stays.
    int spot = Random::Range(0, CountOf(FireworkSpots) - 1);
    if (_lastSpot >= 0 && spot >= _lastSpot)
        ++spot;
    _lastSpot = spot;

    UiFireworkGraphic& firework = IdleGraphic();
    const float edge = Random::Range(SmallestEdge, LargestEdge);
    firework.GetRect().Place(FireworkSpots[spot] + PointInUnitDisc() * Scatter, {edge, edge});
    // Moved to the end of its siblings, so that a reused graphic is drawn over the older
    // fireworks.
    firework.Object().SetAsLastSibling();
    firework.SetActive(true);
    firework.Play(FireworkColors[_fireworkCount++ % FireworkColors.size()]);
}

void ShowcaseFireworks::HideAll() const
{
    for (const Ref<UiFireworkGraphic>& firework : _fireworks)
        firework->SetActive(false);
}

UiFireworkGraphic& ShowcaseFireworks::IdleGraphic()
{
    const auto idle = std::ranges::find_if(_fireworks, [](const auto& firework) { return !firework->Playing(); });
    if (idle != _fireworks.end())
        return **idle;
    return *_fireworks.emplace_back(GetRect().CreateChild("Firework").Add<UiFireworkGraphic>());
}
} // namespace Pourwell::Store
