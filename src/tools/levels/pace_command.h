#pragma once

#include <string>
#include <vector>

namespace Pourwell::Authoring
{
struct PaceOptions
{
    /// Stage names. None means every stage.
    std::vector<std::string> stages;
    /// Uneven paces to play each board at.
    int runs = 30;
    int threads = 0;
};

/// Plays the stored solution of each board at many uneven paces and prints a line for each board that was lost at
/// some, with the seeds that lost it. Throws after the summary if any was lost.
void RunPaces(const PaceOptions& options);
} // namespace Pourwell::Authoring
