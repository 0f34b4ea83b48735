/*
 * Sends uploads one after another: callers leave a request with a completion in _waiters, and a
 * single DrainAsync loop picks a request, sends it and completes the waiters that it answers.
 * _isUploading tells EnqueueAsync whether such a loop is running. The callbacks in _steps do the
 * actual work, and a standard exception from sending or acknowledging becomes Failed.
 */
#include "account/cloud/cloud_upload_queue.h"

#include "base/class_name.h"
#include "base/log.h"
#include "engine/tasks/wait.h"

#include <typeinfo>

namespace Pourwell::Account
{
namespace
{
bool IsNewer(const CloudUploadContext& left, const CloudUploadContext& right)
{
    // The save version decides first: (5, 1) is newer than (4, 9). Equal pairs are not newer, so
    // TakeAnswered counts an identical request as answered.
    return std::pair(left.SaveVersion, left.CaptureRevision) > std::pair(right.SaveVersion, right.CaptureRevision);
}

bool SameIdentity(const CloudUploadContext& left, const CloudUploadContext& right)
{
    return left.Session == right.Session && left.EconomyGeneration == right.EconomyGeneration;
}

CloudUploadResult Unexpected(const char* step, const std::exception& error)
{
    Log::Warning("[CloudUploadQueue] Unexpected {0} failure ({1}); upload remains pending.", step,
                 ClassNameOf(typeid(error)));
    return CloudUploadResult::Failed;
}
} // namespace

Task<CloudUploadResult> CloudUploadQueue::EnqueueAsync(CloudUploadContext request, std::stop_token cancelWait)
{
    const Task<CloudUploadResult> outcome = _waiters.emplace_back(Waiter{std::move(request), {}}).completion.GetTask();
    if (!_isUploading)
        DrainAsync();
    return cancelWait.stop_possible() && !outcome.IsDone() ? Wait::OrCancel(outcome, cancelWait) : outcome;
}

Task<> CloudUploadQueue::DrainAsync()
{
    _isUploading = true;
    while (!_waiters.empty())
    {
        const CloudUploadContext request = ChooseRequest();
        CloudUploadResult result = co_await SendAsync(request);
        const std::vector<Waiter> answered = TakeAnswered(request, result);
        if (result == CloudUploadResult::Saved || result == CloudUploadResult::UpToDate)
            result = Acknowledge(request, result);

        // Those who waited go on inside their completion, and must find a queue that has emptied at rest.
        const bool isLast = _waiters.empty();
        _isUploading = !isLast;
        for (const Waiter& waiter : answered)
            waiter.completion.TrySetResult(result);
        // Tests the earlier flag, not _waiters again: a resumed waiter may have enqueued a request
        // and, with _isUploading false, started another loop that now owns the queue.
        if (isLast)
            break;
    }
}

// Needs at least one waiter. The front one fixes the session and economy generation; requests of
// another identity wait for a later turn.
CloudUploadContext CloudUploadQueue::ChooseRequest() const
{
    const CloudUploadContext* chosen = &_waiters.front().request;
    for (const Waiter& waiter : _waiters)
    {
        if (SameIdentity(waiter.request, *chosen) && IsNewer(waiter.request, *chosen))
            chosen = &waiter.request;
    }
    // A copy, as _waiters can grow while the send is awaited.
    return *chosen;
}

Task<CloudUploadResult> CloudUploadQueue::SendAsync(CloudUploadContext request)
{
    try
    {
        if (!_steps.isCurrent(request))
            co_return CloudUploadResult::SessionChanged;
        if (_steps.isSynced(request))
            co_return CloudUploadResult::UpToDate;
        const bool sent = co_await _steps.send(request);
        // Asked again because the session may have changed during the send; the upload must then
        // not be acknowledged.
        if (!_steps.isCurrent(request))
            co_return CloudUploadResult::SessionChanged;
        co_return sent ? CloudUploadResult::Saved : CloudUploadResult::Failed;
    }
    catch (const std::exception& error)
    {
        co_return Unexpected("send", error);
    }
}

std::vector<CloudUploadQueue::Waiter> CloudUploadQueue::TakeAnswered(const CloudUploadContext& request,
                                                                     CloudUploadResult result)
{
    std::vector<Waiter> answered;
    for (Waiter& waiter : std::exchange(_waiters, {}))
    {
        // With (3, 2) sent, (3, 1) and (3, 2) are answered and (4, 1) stays for the next turn.
        // SessionChanged answers newer ones too, as they share the identity that is no longer
        // current.
        const bool isAnswered = SameIdentity(waiter.request, request) &&
                                (result == CloudUploadResult::SessionChanged || !IsNewer(waiter.request, request));
        (isAnswered ? answered : _waiters).push_back(std::move(waiter));
    }
    return answered;
}

CloudUploadResult CloudUploadQueue::Acknowledge(const CloudUploadContext& request, CloudUploadResult result)
{
    try
    {
        _steps.acknowledge(request);
        return result;
    }
    catch (const std::exception& error)
    {
        return Unexpected("acknowledgement", error);
    }
}
} // namespace Pourwell::Account
