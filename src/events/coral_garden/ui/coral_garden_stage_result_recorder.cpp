/*
 * Calls the record once and turns a std::exception from it into a plain false, with the log call
 * guarded in the same way.
 */
#include "events/coral_garden/ui/coral_garden_stage_result_recorder.h"

namespace Pourwell::CoralGarden
{
bool CoralGardenStageResultRecorder::TryRecord(int capturedLevel, const std::function<bool(int)>& record,
                                               const std::function<void(const std::exception&)>& logException)
{
    // Calling an empty std::function throws bad_function_call; checking first makes a missing
    // record a quiet false with no log entry.
    if (!record)
        return false;
    try
    {
        return record(capturedLevel);
    }
    catch (const std::exception& error)
    {
        try
        {
            if (logException)
                logException(error);
        }
        catch (const std::exception&)
        {
            // A failing log must not fail the clear either.
        }
        return false;
    }
}
} // namespace Pourwell::CoralGarden
