/*
 * Reads and writes the JSON list of stages that have a B version. TryParse turns the text into a
 * document and lets FindFault judge it, so a manifest it returns has the current schema and
 * strictly ascending indices in range. Serialize puts its input into that same form.
 */
#include "levels/sources/stage_ab_manifest.h"

#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
constexpr int Lowest = StageAbManifest::MinimumStageIndex;
constexpr int Highest = StageAbManifest::MaximumStageIndex;

struct ManifestDocument
{
    // The default differs from the current version, so a document left at its defaults fails the
    // schema check.
    int schemaVersion = 0;
    // Optional so that an explicit null can be told from an empty list, which is allowed.
    std::optional<std::vector<int>> indices = std::vector<int>{};

    POURWELL_JSON_FIELDS(schemaVersion, indices)
};

std::optional<std::string> FindFault(const std::optional<ManifestDocument>& document)
{
    if (!document)
        return "Stage AB manifest is empty.";
    if (document->schemaVersion != StageAbManifest::CurrentSchemaVersion)
        return Format("Stage AB manifest schema must be {0}.", StageAbManifest::CurrentSchemaVersion);
    if (!document->indices)
        return "Stage AB manifest indices must not be null.";

    // Starts below the lowest index, so the first one passes. After that 3,3 and 5,2 both fail.
    int previous = 0;
    for (const int index : *document->indices)
    {
        if (index < Lowest || index > Highest)
            return Format("Stage AB manifest index {0} is outside {1}..{2}.", index, Lowest, Highest);
        if (index <= previous)
            return "Stage AB manifest indices must be sorted and unique.";
        previous = index;
    }
    return std::nullopt;
}
} // namespace

std::optional<StageAbManifest> StageAbManifest::TryParse(std::string_view json, std::string& error)
{
    std::optional<ManifestDocument> document;
    try
    {
        // Blank text skips the parser and leaves the document empty, which FindFault reports.
        if (!IsBlank(json))
            document = FromJsonText<std::optional<ManifestDocument>>(json, {.ignoreCase = true});
    }
    catch (const JsonError& fault)
    {
        error = Format("Stage AB manifest failed to parse: {0}", fault);
        return std::nullopt;
    }

    // The messages of FindFault are never empty, so an empty error means success. This also wipes
    // whatever the caller's string held before.
    error = FindFault(document).value_or("");
    if (!error.empty())
        return std::nullopt;
    return StageAbManifest{document->schemaVersion, *document->indices};
}

std::string StageAbManifest::Serialize(const std::vector<int>& indices)
{
    const std::set<int> unique(indices.begin(), indices.end());
    // The set is sorted, so checking its two ends covers every index. An empty list passes, 0 or
    // 9000 throws, and 7,2,7 is written as 2,7.
    if (!unique.empty() && (*unique.begin() < Lowest || *unique.rbegin() > Highest))
        throw RangeError(Format("Stage AB index must be within {0}..{1}.", Lowest, Highest));
    return ToJsonText(ManifestDocument{CurrentSchemaVersion, std::vector<int>(unique.begin(), unique.end())},
                      {.indent = 2});
}
} // namespace Pourwell::Core
