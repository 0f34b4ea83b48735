#pragma once

#include <string>
#include <vector>

namespace Pourwell::Authoring
{
struct StageOptions
{
    /// Stage names. None means each stage that lacks the file in question.
    std::vector<std::string> stages;
    int threads = 0;
    /// Where generate writes, in place of the checkout's assets, so that a stage can be tried without replacing it.
    std::string output;
};

/// Writes the source and the solution of stages from their recipes. Throws after the last one if any was not found.
void RunGenerate(const StageOptions& options);
/// Writes the solution of stages from their sources. Throws after the last one if any was not cleared in time.
void RunSolve(const StageOptions& options);
} // namespace Pourwell::Authoring
