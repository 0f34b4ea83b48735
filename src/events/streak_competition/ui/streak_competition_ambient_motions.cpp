/*
 * Moves decorative canvas children around the rest positions they had when their animator was
 * enabled. Both animators work alike: OnEnable collects the children and their rest poses,
 * OnUpdate adds to the elapsed time, and Apply computes each pose afresh from rest pose and time,
 * so no error builds up. OnDisable puts the rest poses back, which lets the next OnEnable read
 * true rest positions and not displaced ones.
 */
#include "events/streak_competition/ui/streak_competition_ambient_motions.h"

#include "engine/scene/time.h"

#include <cmath>
#include <limits>

namespace Pourwell::StreakCompetition
{
namespace
{
std::vector<Ref<UiRect>> RectChildren(const SceneObject& parent)
{
    std::vector<Ref<UiRect>> rects;
    for (SceneObject* child : parent.Children())
    {
        if (UiRect* rect = UiRect::TryOf(*child))
            rects.emplace_back(*rect);
    }
    return rects;
}

bool StartsWith(std::string_view name, std::string_view prefix)
{
    // A name shorter than the prefix gives a shorter substring, which simply compares unequal.
    return name.substr(0, prefix.size()) == prefix;
}

float DistanceSquared(Vec2 a, Vec2 b)
{
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
} // namespace

// Spreads the cycles evenly around cycleDuration. With the default values and 5 sharks, index 0
// takes 5.7 s, index 2 takes 7.5 s and index 4 takes 9.3 s; a single shark takes 7.5 s.
float StreakCompetitionSharkAnimator::CycleOf(int index, int count) const
{
    const float middle = static_cast<float>(count - 1) / 2.0f;
    return cycleDuration * ((static_cast<float>(index) - middle) * durationVariation + 1.0f);
}

void StreakCompetitionSharkAnimator::OnEnable()
{
    _sharks.clear();
    for (const Ref<UiRect>& rect : RectChildren(Object()))
    {
        if (StartsWith(rect->Object().Name(), "Shark_"))
            _sharks.push_back({rect, rect->AnchoredPosition(), rect->Object().LocalRotation()});
    }
    _elapsed = 0.0f;
    Apply();
}

void StreakCompetitionSharkAnimator::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    Apply();
}

void StreakCompetitionSharkAnimator::Apply()
{
    const int count = static_cast<int>(_sharks.size());
    for (int i = 0; i < count; ++i)
    {
        const SharkMotion& shark = _sharks[static_cast<std::size_t>(i)];
        // A missing rect is skipped but keeps its index, so the phases and cycles of the others
        // don't jump.
        if (!shark._rect)
            continue;
        const float phase = static_cast<float>(i) * PhaseStep + _elapsed * Tau / CycleOf(i, count);
        // The sway runs at twice the rate of the horizontal swing, which bends the path into a
        // loop. A lone shark stands at rest position with full tilt at 0 s, and 24 units to the
        // side with no tilt at 1.875 s.
        const float sway = std::sin(0.5f * static_cast<float>(i) * PhaseStep + 2.0f * phase);
        shark._rect->SetAnchoredPosition(shark._restPosition +
                                         Vec2{horizontalAmplitude * std::sin(phase), verticalAmplitude * sway});
        shark._rect->Object().SetLocalRotation(shark._restRotation + tiltAmplitude * std::cos(phase));
    }
}

void StreakCompetitionSharkAnimator::OnDisable()
{
    for (const SharkMotion& shark : _sharks)
    {
        if (!shark._rect)
            continue;
        shark._rect->SetAnchoredPosition(shark._restPosition);
        shark._rect->Object().SetLocalRotation(shark._restRotation);
    }
}

void StreakCompetitionTubeFloatAnimator::OnEnable()
{
    std::vector<Ref<UiRect>> waters;
    std::vector<Ref<UiRect>> tubes;
    for (const Ref<UiRect>& rect : RectChildren(Object()))
        (StartsWith(rect->Object().Name(), "Water") ? waters : tubes).push_back(rect);
    _groups.clear();
    for (const Ref<UiRect>& tube : tubes)
    {
        // Tubes choose in child order and each patch is erased once taken, so no two tubes share
        // one. With fewer patches than tubes, the later tubes bob alone, even if a patch lay
        // nearer to them.
        TubeGroup group{tube, nullptr, tube->AnchoredPosition(), {}};
        float nearest = std::numeric_limits<float>::max();
        // An index one past the end stands for no patch found.
        std::size_t chosen = waters.size();
        for (std::size_t w = 0; w < waters.size(); ++w)
        {
            const float distance = DistanceSquared(waters[w]->AnchoredPosition(), tube->AnchoredPosition());
            if (distance < nearest)
            {
                nearest = distance;
                chosen = w;
            }
        }
        if (chosen < waters.size())
        {
            group._water = waters[chosen];
            group._waterRestPosition = waters[chosen]->AnchoredPosition();
            waters.erase(waters.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
        _groups.push_back(group);
    }
    _elapsed = 0.0f;
    Apply();
}

void StreakCompetitionTubeFloatAnimator::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    Apply();
}

void StreakCompetitionTubeFloatAnimator::Apply()
{
    for (std::size_t i = 0; i < _groups.size(); ++i)
    {
        const TubeGroup& group = _groups[i];
        // Cycles repeat in threes: 4.32 s, 4.8 s and 5.28 s by default. The cast to int comes
        // before subtracting 1, as an unsigned 0 would wrap around.
        const float cycle =
            cycleDuration * (durationVariation * static_cast<float>(static_cast<int>(i % 3) - 1) + 1.0f);
        // Tube and water get the same offset, so they rise and fall as one.
        const float offset = amplitude * std::sin(static_cast<float>(i) * PhaseStep + _elapsed * Tau / cycle);
        if (group._tube)
            group._tube->SetAnchoredPosition(group._tubeRestPosition + Vec2{0, offset});
        if (group._water)
            group._water->SetAnchoredPosition(group._waterRestPosition + Vec2{0, offset});
    }
}

void StreakCompetitionTubeFloatAnimator::OnDisable()
{
    for (const TubeGroup& group : _groups)
    {
        if (group._tube)
            group._tube->SetAnchoredPosition(group._tubeRestPosition);
        if (group._water)
            group._water->SetAnchoredPosition(group._waterRestPosition);
    }
}
} // namespace Pourwell::StreakCompetition
