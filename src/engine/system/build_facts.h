#pragma once

/// What the build tells the program about itself.
namespace Pourwell::BuildFacts
{
extern const char* const SourceAssets;
extern const char* const BakedAssets;
extern const char* const Version;
} // namespace Pourwell::BuildFacts
