#pragma once

#include "base/json.h"

#include <filesystem>

namespace Pourwell::Analytics
{
/// Keeps the batching sink's queue, oldest item first, across the end of the process.
class ITelemetryBatchStore
{
public:
    virtual ~ITelemetryBatchStore() = default;

    virtual std::vector<Json> Load() = 0;
    virtual void Append(const Json& item) = 0;
    virtual void Rewrite(const std::vector<Json>& items) = 0;
};

/// A file with one JSON object a line.
class TelemetryBatchFileStore final : public ITelemetryBatchStore
{
public:
    static constexpr std::string_view FileName = "telemetry_event_batch_v1.jsonl";

    explicit TelemetryBatchFileStore(std::filesystem::path path);

    /// Lines that are no event are skipped.
    std::vector<Json> Load() override;
    void Append(const Json& item) override;
    /// Without items the file is removed.
    void Rewrite(const std::vector<Json>& items) override;

private:
    std::filesystem::path _path;
    /// The last line was cut short by a crash, and must not swallow the next one.
    bool _endsMidLine = false;
};
} // namespace Pourwell::Analytics
