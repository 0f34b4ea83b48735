#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
/// The list of the stages that have a B version.
struct StageAbManifest
{
    static constexpr const char* FileName = "StageAB.json";
    /// The B documents lie in this folder, beside the others.
    static constexpr const char* VariantFolder = "AB";
    static constexpr int CurrentSchemaVersion = 1;
    static constexpr int MinimumStageIndex = 1;
    static constexpr int MaximumStageIndex = 8999;

    int SchemaVersion = CurrentSchemaVersion;
    /// Strictly ascending.
    std::vector<int> Indices;

    /// Without a manifest, error says why.
    static std::optional<StageAbManifest> TryParse(std::string_view json, std::string& error);
    /// Sorts the indices and drops repeats. Throws RangeError for one that is no production stage.
    static std::string Serialize(const std::vector<int>& indices);
};
} // namespace Pourwell::Core
