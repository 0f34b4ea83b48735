#pragma once

#include <utility>

namespace Pourwell
{
/// What a feature's command answers: why it was refused, if it was, and the feature as it stands afterwards.
template <typename FailureReason, typename SnapshotType>
struct CommandResult
{
    bool Succeeded = false;
    FailureReason Failure = FailureReason::None;
    SnapshotType Snapshot;

    static CommandResult Success(SnapshotType snapshot) { return {true, FailureReason::None, std::move(snapshot)}; }
    static CommandResult Rejected(FailureReason failure, SnapshotType snapshot)
    {
        return {false, failure, std::move(snapshot)};
    }
};
} // namespace Pourwell
