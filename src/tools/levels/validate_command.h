#pragma once

#include <string>
#include <vector>

namespace Pourwell::Authoring
{
struct ValidateOptions
{
    /// Level documents, and stage sources (`.txt`), which are compiled first. Of a folder, the documents that are named
    /// by a number count, or, when it holds none, its stage sources.
    std::vector<std::string> paths;
    /// Empty for the standard output.
    std::string csv;
    /// Empty for the level sources' own settings file.
    std::string settings;
    /// Whether to fit the score thresholds to the authored labels and write them back into the settings file.
    bool calibrate = false;
    int threads = 0;
};

/// Replays and scores level documents, and writes a row for each board. Progress and a summary go to the standard
/// error stream. Once the report is written, throws an error that names every level that is invalid or not cleared.
void RunValidate(const ValidateOptions& options);
} // namespace Pourwell::Authoring
