#pragma once

#include "authoring/scoring/level_auto_validator.h"

#include <iosfwd>

namespace Pourwell::Authoring
{
/// Validation reports as a table for designers.
namespace ValidationCsvWriter
{
inline constexpr std::string_view Header =
    "level,authored,outcome,elapsed,time_limit,time_pressure,random_clear,trap_mean,trap_max,trap_samples,"
    "decisions,parking_moves,score,predicted,mismatch,extra_seed_outcomes,wall_seconds,detail";

/// Throws IoError when the stream fails.
void Write(std::span<const LevelValidationReport> reports, std::ostream& writer);
} // namespace ValidationCsvWriter
} // namespace Pourwell::Authoring
