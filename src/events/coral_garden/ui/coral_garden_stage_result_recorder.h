#pragma once

#include <exception>
#include <functional>

namespace Pourwell::CoralGarden
{
/// Records a cleared climb level so that nothing it throws reaches the stage's own clear.
namespace CoralGardenStageResultRecorder
{
/// The record's answer for the captured level; false without a record, or when it throws, whose error goes to
/// logException. What logException throws itself is dropped.
bool TryRecord(int capturedLevel, const std::function<bool(int level)>& record,
               const std::function<void(const std::exception&)>& logException);
} // namespace CoralGardenStageResultRecorder
} // namespace Pourwell::CoralGarden
