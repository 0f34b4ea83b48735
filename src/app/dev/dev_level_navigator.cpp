/*
 * Checks a requested level through the scene's callbacks and launches it only when all of them
 * pass.
 */
#include "app/dev/dev_level_navigator.h"

#include "base/format.h"

namespace Pourwell
{
DevActionResult DevLevelNavigator::MoveToLevel(int level) const
{
    if (level < 1)
        return DevActionResult::Fail(Format("레벨 {0}은 유효하지 않습니다", level));
    if (!isAvailable(level))
        return DevActionResult::Fail(Format("레벨 {0} 데이터를 열 수 없습니다", level));
    if (!hasEntryHeart())
        return DevActionResult::Fail("하트가 없어 이동할 수 없습니다");
    // Set before the launch, so that the level is already waiting when the stage looks for it.
    DevLevelNavigationState::Current().Set(level);
    launch(level);
    return DevActionResult::Done(Format("레벨 {0}로 이동합니다", level));
}
} // namespace Pourwell
