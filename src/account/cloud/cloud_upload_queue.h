#pragma once

#include "account/cloud/player_cloud_save_codec.h"
#include "base/enum.h"
#include "engine/tasks/task.h"

namespace Pourwell::Account
{
POURWELL_ENUM(CloudUploadResult, Saved, UpToDate, Failed, Blocked, SessionChanged);

/// One login of one user. Work that waited compares stamps before it changes anything.
struct CloudSessionStamp
{
    std::string UserId;
    std::int64_t Epoch = 0;

    bool operator==(const CloudSessionStamp&) const = default;
};

/// One request to upload.
struct CloudUploadContext
{
    CloudSessionStamp Session;
    std::int64_t EconomyGeneration = 0;
    /// How many local saves had been completed.
    int SaveVersion = 0;
    std::int64_t CaptureRevision = 0;
    CloudSaveSnapshot Snapshot;
    /// The live record held changes that no local save had written yet.
    bool HoldsUnsavedChanges = false;
};

/// Sends one upload at a time. Of the requests that gather meanwhile only the newest is sent, and answers for all.
class CloudUploadQueue
{
public:
    struct Steps
    {
        std::function<Task<bool>(CloudUploadContext)> send;
        std::function<bool(const CloudUploadContext&)> isCurrent;
        std::function<bool(const CloudUploadContext&)> isSynced;
        std::function<void(const CloudUploadContext&)> acknowledge;
    };

    explicit CloudUploadQueue(Steps steps) : _steps(std::move(steps)) {}

    bool IsUploading() const { return _isUploading; }
    /// Cancelling ends only the wait.
    Task<CloudUploadResult> EnqueueAsync(CloudUploadContext request, std::stop_token cancelWait = {});

private:
    struct Waiter
    {
        CloudUploadContext request;
        CompletionSource<CloudUploadResult> completion;
    };

    Task<> DrainAsync();
    CloudUploadContext ChooseRequest() const;
    Task<CloudUploadResult> SendAsync(CloudUploadContext request);
    std::vector<Waiter> TakeAnswered(const CloudUploadContext& request, CloudUploadResult result);
    CloudUploadResult Acknowledge(const CloudUploadContext& request, CloudUploadResult result);

    Steps _steps;
    std::vector<Waiter> _waiters;
    bool _isUploading = false;
};
} // namespace Pourwell::Account
