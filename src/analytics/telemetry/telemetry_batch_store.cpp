/*
 * Mirrors a queue of JSON items in a text file, one item a line, so that a damaged line costs only
 * itself. Load also notes whether the file ends in the middle of a line, and Append acts on that
 * note, so a torn end is closed off only once Load has seen it.
 */
#include "analytics/telemetry/telemetry_batch_store.h"

#include "analytics/analytics_event_validation.h"
#include "base/files.h"
#include "base/strings.h"

namespace Pourwell::Analytics
{
TelemetryBatchFileStore::TelemetryBatchFileStore(std::filesystem::path path) : _path(std::move(path))
{
    if (_path.empty())
        AnalyticsEventValidation::RefuseArgument("Batch store path is required.", "path");
}

std::vector<Json> TelemetryBatchFileStore::Load()
{
    std::vector<Json> items;
    if (!Files::Exists(_path))
        return items;
    const std::string text = Files::Read(_path);
    _endsMidLine = !text.empty() && !text.ends_with('\n');
    for (const std::string& line : SplitLines(text))
    {
        std::optional<Json> item = Json::TryParse(line);
        if (item && item->Has("event_name"))
            items.push_back(std::move(*item));
    }
    return items;
}

void TelemetryBatchFileStore::Append(const Json& item)
{
    // After a torn end such as {"a":1 the leading line break leaves the fragment on a line of its
    // own.
    Files::Append(_path, (_endsMidLine ? "\n" : "") + item.Dump() + "\n");
    _endsMidLine = false;
}

void TelemetryBatchFileStore::Rewrite(const std::vector<Json>& items)
{
    std::string text;
    for (const Json& item : items)
        text += item.Dump() + "\n";
    if (items.empty())
        Files::Remove(_path);
    else
        Files::Replace(_path, text);
    _endsMidLine = false;
}
} // namespace Pourwell::Analytics
