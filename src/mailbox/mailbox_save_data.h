#pragma once

#include "app/save/save_object.h"
#include "mailbox/mail_records.h"

namespace Pourwell::Mailbox
{
POURWELL_ENUM(MailboxRequestKind, Single, All);

/// Requested: whether the server has granted it is unknown. ResponseRecorded: the receipt is stored.
/// AppliedPendingUpload: the goods are saved here, but not yet in the cloud. NeedsAttention: it has stopped until a
/// recovery learns what became of it, or for good when its receipt is bad.
POURWELL_ENUM(MailboxOperationStage, Requested, ResponseRecorded, AppliedPendingUpload, NeedsAttention);

/// One claim under way.
struct MailboxOperation
{
    std::string AccountKey;
    std::string OperationId;
    /// Empty for a claim of all.
    std::string RequestedId;
    std::string AttentionReason;
    std::int64_t EconomyGeneration = 0;
    std::int64_t RequestedAtUnix = 0;
    /// Unlimited hearts count from here.
    std::int64_t ReceivedAtUnix = 0;
    MailboxRequestKind Kind = MailboxRequestKind::Single;
    MailboxOperationStage Stage = MailboxOperationStage::Requested;
    bool hasPreviousStage = false;
    MailboxOperationStage previousStage = MailboxOperationStage::Requested;
    std::optional<MailboxReceipt> Receipt;
    /// The mail that the claim was sent for, as the list showed it. Should the answer be lost, the server's list
    /// tells what became of them.
    std::vector<std::string> ClaimableIds;

    /// Where it stood before it needed attention.
    std::optional<MailboxOperationStage> PreviousStage() const
    {
        return hasPreviousStage ? std::optional(previousStage) : std::nullopt;
    }

    POURWELL_JSON_FIELDS(AccountKey, OperationId, RequestedId, AttentionReason, EconomyGeneration, RequestedAtUnix,
                         ReceivedAtUnix, Kind, Stage, hasPreviousStage, previousStage, Receipt, ClaimableIds)
};

/// The journal of claims, and whose economy this device holds. It is not part of the cloud save.
struct MailboxSaveData : ISaveObject
{
    static constexpr std::string_view SaveKey = "MailboxSaveData";

    /// Grows whenever the economy is replaced or changes hands, so that a claim never pays into another.
    std::int64_t EconomyGeneration = 0;
    /// An account key; empty until an account adopts the economy.
    std::string EconomyOwner;
    std::vector<MailboxOperation> Operations;

    POURWELL_JSON_FIELDS(EconomyGeneration, EconomyOwner, Operations)
};
} // namespace Pourwell::Mailbox
