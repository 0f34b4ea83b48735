/*
 * Exposes three macros, which the build must define, as string constants.
 */
#include "engine/system/build_facts.h"

namespace Pourwell::BuildFacts
{
const char* const SourceAssets = POURWELL_SOURCE_ASSETS;
const char* const BakedAssets = POURWELL_BAKED_ASSETS;
const char* const Version = POURWELL_VERSION;
} // namespace Pourwell::BuildFacts
