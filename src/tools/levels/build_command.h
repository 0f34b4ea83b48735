#pragma once

#include <string>

namespace Pourwell::Authoring
{
struct BuildOptions
{
    /// Empty for the baked assets of this build.
    std::string output;
    int threads = 0;
};

/// Compiles every stage source. Writes the built-in documents and tables, and the data server's stage pack, its version
/// file and the test-stage package.
void RunBuild(const BuildOptions& options);
} // namespace Pourwell::Authoring
