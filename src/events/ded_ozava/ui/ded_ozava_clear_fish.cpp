/*
 * Builds a hidden row of fish icons and, when bound to a catch, centres and pops in as many as
 * were caught. Each picture sits two levels below its holder: Bind moves and scales the holder,
 * while the swim component moves and tilts the picture, so neither overwrites the other's motion.
 */
#include "events/ded_ozava/ui/ded_ozava_clear_fish.h"

#include "engine/canvas/image.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/kit/kit.h"

#include <algorithm>
#include <cmath>

namespace Pourwell::DedOzava
{
namespace
{
constexpr float IconSide = 100.0f;
constexpr float PhasePerNeighbour = 2.3f;
constexpr float BobPhaseFactor = 1.3f;
constexpr float TiltPhaseOffset = 1.2f;
} // namespace

void DedOzavaFishSwim::OnCreate()
{
    // Every offset is added to this place, so it is read before the first update moves the icon.
    _rest = GetRect().AnchoredPosition();
}

void DedOzavaFishSwim::OnEnable()
{
    // The grandparent is the holder, whose place in the row sets the phase: index 0 gives 0, index
    // 1 gives 2.3 radians, index 2 gives 4.6.
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<SceneObject> grandparent = parent ? parent->Parent() : nullptr;
    _phase = PhasePerNeighbour * static_cast<float>(grandparent ? grandparent->SiblingIndex() : 0);
}

void DedOzavaFishSwim::OnUpdate()
{
    const float t = Time::UnscaledNow();
    const float bob = t * _settings.bobSpeed + BobPhaseFactor * _phase;
    GetRect().SetAnchoredPosition(_rest + Vec2{_settings.drift.x * std::sin(_phase + t * _settings.driftSpeed),
                                               _settings.drift.y * std::sin(bob)});
    Object().SetLocalRotation(_settings.tilt * std::sin(bob + TiltPhaseOffset));
}

void DedOzavaFishSwim::OnDisable()
{
    // Puts back the place and angle, so a disabled icon isn't left in mid-swing.
    GetRect().SetAnchoredPosition(_rest);
    Object().SetLocalRotation(0.0f);
}

DedOzavaClearFish& DedOzavaClearFish::Create(UiRect& place)
{
    UiRect& root = Kit::Fill(place, "DedOzavaClearFish");
    auto& row = root.Add<DedOzavaClearFish>();
    for (int i = 0; i < IconCount; ++i)
    {
        UiRect& holder = Kit::Node(root, "Fish" + std::to_string(i), {{}, {IconSide, IconSide}});
        UiRect& swim = Kit::Fill(holder, "Swim");
        Image& icon = Kit::Picture(swim, "Icon", "ded_ozava/fish_gold", {{}, {IconSide, IconSide}});
        icon.Object().Add<DedOzavaFishSwim>();
        row._fish.emplace_back(holder);
    }
    root.SetActive(false);
    return row;
}

void DedOzavaClearFish::Bind(int fish)
{
    const int count = std::clamp(fish, 0, static_cast<int>(_fish.size()));
    SetActive(count > 0);
    for (int i = 0; i < static_cast<int>(_fish.size()); ++i)
    {
        const Ref<UiRect>& icon = _fish[i];
        if (!icon)
            continue;
        // A pop left from an earlier Bind would otherwise go on scaling this holder, even one that
        // is now hidden.
        Tween::KillAll(icon->Object());
        icon->SetActive(i < count);
        if (i >= count)
            continue;
        // Centres the visible fish only: three stand at -110, 0 and 110, two at -55 and 55.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * Spacing;
        icon->SetAnchoredX(x);
        icon->Object().SetLocalScale(0.0f);
        // The starts are staggered by index: 0.35, 0.47 and 0.59 seconds after Bind.
        Tween::Scale(icon->Object(), 1.0f, PopDuration)
            .Ease(Ease::OutBack)
            .Delay(PopDelay + PopInterval * static_cast<float>(i))
            .OnStart([] { DedOzavaSfx::Play(AudioLibrarySounds::DedOzava_RewardPop); })
            .Unscaled();
    }
}
} // namespace Pourwell::DedOzava
