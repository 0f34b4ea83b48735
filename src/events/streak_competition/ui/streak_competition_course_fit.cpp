#include "events/streak_competition/ui/streak_competition_course_fit.h"

#include "base/numbers.h"

namespace Pourwell::StreakCompetition
{
void StreakCompetitionCourseFit::Apply()
{
    UiRect& course = GetRect();
    const UiRect* parent = course.Parent();
    if (!parent || parent->Height() <= 0.0f || _contentHeight <= 0.0f)
        return;

    // The course is anchored by its bottom edge, so its anchored height is how far that edge stands above the parent's.
    const float room = parent->Height() - _topBand - course.AnchoredPosition().y;
    const float scale = Clamp(room / _contentHeight, SmallestScale, 1.0f);
    if (course.Object().LocalScale() != Vec2{scale, scale})
        course.Object().SetLocalScale(scale);
}
} // namespace Pourwell::StreakCompetition
