#pragma once

#include "base/json.h"
#include "simulation/items/diru_item_type.h"

namespace Pourwell::Mailbox
{
POURWELL_ENUM(MailboxRewardKind, Gold, UnlimitedHeartMinutes, Item, SeasonPassPremium, AdsRemove);

struct MailboxRewardDefinition
{
    int Id = 0;
    MailboxRewardKind Kind = MailboxRewardKind::Gold;
    Core::DiruItemType Item = Core::DiruItemType::None;
    /// A sprite's key.
    std::string Icon;
    std::string LabelKey;

    POURWELL_JSON_FIELDS(Id, Kind, Item, Icon, LabelKey)
};

/// How the screens show each reward that a mail can hold.
struct MailboxRewardCatalogSO
{
    static constexpr std::string_view ResourcePath = "Settings/MailboxRewardCatalog";

    std::vector<MailboxRewardDefinition> Entries;

    /// Throws InvalidOperationError when the asset is missing or breaks the contract.
    static MailboxRewardCatalogSO Load();

    /// Null for an unknown id.
    const MailboxRewardDefinition* Find(int id) const;
    /// In the player's language, also for an unknown id.
    std::string GetDisplayName(int id) const;
    /// Throws InvalidOperationError unless it lists exactly the rewards that can be granted, each with an icon.
    void Validate() const;

    POURWELL_JSON_FIELDS(Entries)
};
} // namespace Pourwell::Mailbox
