/*
 * Runs the cloud save's upload for one mailbox session and translates its outcome, comparing the
 * session before the upload and again after it.
 */
#include "mailbox/cloud_mailbox_sync.h"

#include "account/cloud/cloud_save_service.h"
#include "mailbox/mailbox_runtime.h"

namespace Pourwell::Mailbox
{
namespace
{
using Account::CloudUploadResult;

// UpToDate counts as Saved, and an outcome not named here counts as Failed.
MailboxSyncResult ToSyncResult(CloudUploadResult result)
{
    switch (result)
    {
    case CloudUploadResult::Saved:
    case CloudUploadResult::UpToDate:
        return MailboxSyncResult::Saved;
    case CloudUploadResult::Blocked:
        return MailboxSyncResult::Blocked;
    case CloudUploadResult::SessionChanged:
        return MailboxSyncResult::SessionChanged;
    default:
        return MailboxSyncResult::Failed;
    }
}
} // namespace

Task<MailboxSyncResult> CloudMailboxSync::UploadAsync(MailboxSession expectedSession)
{
    if (!MailboxRuntime::CurrentSession().Same(expectedSession))
        co_return MailboxSyncResult::SessionChanged;
    Account::CloudSaveService& cloud = Account::CloudSaveService::Instance();
    const CloudUploadResult result = co_await cloud.UploadLatestAsync(cloud.SessionStamp());
    // The session may have changed during the wait, and then even a successful upload is reported
    // as SessionChanged. Same leaves Ready out, so merely ceasing to be ready does not count as a
    // change.
    co_return MailboxRuntime::CurrentSession().Same(expectedSession) ? ToSyncResult(result)
                                                                     : MailboxSyncResult::SessionChanged;
}
} // namespace Pourwell::Mailbox
