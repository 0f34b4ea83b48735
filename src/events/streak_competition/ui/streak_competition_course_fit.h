#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::StreakCompetition
{
/// Keeps the course, which stands on the cards at the bottom of the panel, clear of the counters along its top: where
/// the room between the two is lower than the course's tubes reach, the course shrinks towards its bottom edge.
class StreakCompetitionCourseFit final : public UiComponent
{
public:
    /// Below this the tubes and the profiles on them would be too small to tell apart.
    static constexpr float SmallestScale = 0.5f;

    /// topBand: the height along the top of the parent that the course stays out of; contentHeight: how high the
    /// course's tubes reach above its bottom edge at full size.
    StreakCompetitionCourseFit(float topBand, float contentHeight) : _topBand(topBand), _contentHeight(contentHeight) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    float _topBand;
    float _contentHeight;
};
} // namespace Pourwell::StreakCompetition
