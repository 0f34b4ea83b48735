#pragma once

#include "base/json_value.h"
#include "levels/model/level_data.h"

namespace Pourwell::Core
{
/// Level documents, both ways. Nothing here validates: the game reads levels through LevelRepository.
class LevelJson
{
public:
    /// Keys match in any case and unknown ones are ignored. Throws JsonError.
    static LevelData Read(const Json& document);
    static Json Write(const LevelData& level);
};

/// The JSON form of a difficulty: written by name; whatever names no difficulty reads as Normal.
class StageDifficultyJsonConverter
{
public:
    static StageDifficulty Read(const Json& json);
    static Json Write(StageDifficulty difficulty);
};

/// The JSON form of a block's gimmick: only the keys of its type, matched exactly. Unknown types are kept as they are.
class ContainerGimmickSpecJsonConverter
{
public:
    static ContainerGimmickSpec ReadJson(const Json& json);
    static Json WriteJson(const ContainerGimmickSpec& gimmick);
};
} // namespace Pourwell::Core
