#pragma once

#include "authoring/source/level_compiler.h"

namespace Pourwell::Authoring
{
/// Knows the pictures "red", and "flag": red below, blue above.
const LevelCompiler& TestCompiler();
} // namespace Pourwell::Authoring
