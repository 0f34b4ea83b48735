#pragma once

#include "mailbox/mailbox_service.h"

namespace Pourwell::Mailbox
{
/// Uploads a grant through the cloud save. An upload during which the session changed counts for nothing.
class CloudMailboxSync final : public IMailboxCloudSync
{
public:
    Task<MailboxSyncResult> UploadAsync(MailboxSession expectedSession) override;
};
} // namespace Pourwell::Mailbox
