#pragma once

#include "authoring/scoring/auto_solve_settings.h"
#include "base/json.h"

namespace Pourwell::Authoring
{
/// AutoSolveSettings as a settings file. A key that the file leaves out keeps its default.
class AutoSolveCalibrationSO
{
public:
    AutoSolveSettings ToSettings() const { return _settings; }
    DifficultyThresholds Thresholds() const { return _settings.Thresholds; }
    void ApplyThresholds(DifficultyThresholds thresholds) { _settings.Thresholds = thresholds; }

    void Fields(JsonFields& fields);

private:
    AutoSolveSettings _settings;
};
} // namespace Pourwell::Authoring
