/*
 * Loads the catalog of mail rewards and holds it to a fixed table, so that the asset cannot drift
 * from what the code grants. Load validates before it returns, after which each supported id has
 * exactly one entry. Display names go from the id to the entry, from its label key to the table,
 * and from there to Loc.
 */
#include "mailbox/mailbox_reward_catalog.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/feature_config.h"
#include "localization/loc.h"
#include "mailbox/mailbox_reward_plan.h"

namespace Pourwell::Mailbox
{
namespace
{
using Core::DiruItemType;
using Kind = MailboxRewardKind;

// What the asset must say for one id. The nameKey is not part of the asset: it is the Loc key
// under which the reward's name is looked up.
struct Contract
{
    Kind kind;
    DiruItemType item;
    std::string_view labelKey;
    const char* nameKey;
};

/// In the order of the ids, from 1.
constexpr std::array<Contract, MailboxRewardPlan::MaxSupportedItem> Contracts{{
    {Kind::Gold, DiruItemType::None, "mail.reward.gold", LocKey::Mail_RewardGold},
    {Kind::UnlimitedHeartMinutes, DiruItemType::None, "mail.reward.unlimited_heart", LocKey::Mail_RewardUnlimitedHeart},
    {Kind::Item, DiruItemType::FreezeTimer, "mail.reward.freeze_timer", LocKey::Mail_RewardFreezeTimer},
    {Kind::Item, DiruItemType::Split, "mail.reward.split", LocKey::Mail_RewardSplit},
    {Kind::Item, DiruItemType::FocusedFill, "mail.reward.focused_fill", LocKey::Mail_RewardFocusedFill},
    {Kind::Item, DiruItemType::Vacuum, "mail.reward.vacuum", LocKey::Item_VacuumName},
    {Kind::SeasonPassPremium, DiruItemType::None, "mail.reward.season_pass", LocKey::Mail_RewardSeasonPass},
    {Kind::AdsRemove, DiruItemType::None, "mail.reward.no_ads", LocKey::Common_NoAds},
}};

void Require(bool holds, std::string_view format, int number)
{
    if (!holds)
        throw InvalidOperationError(Format(format, number));
}
} // namespace

MailboxRewardCatalogSO MailboxRewardCatalogSO::Load()
{
    auto catalog = RequireSettings<MailboxRewardCatalogSO>("Mailbox", ResourcePath);
    catalog.Validate();
    return catalog;
}

const MailboxRewardDefinition* MailboxRewardCatalogSO::Find(int id) const
{
    const auto entry = std::ranges::find(Entries, id, &MailboxRewardDefinition::Id);
    return entry != Entries.end() ? &*entry : nullptr;
}

std::string MailboxRewardCatalogSO::GetDisplayName(int id) const
{
    const MailboxRewardDefinition* entry = Find(id);
    // The end iterator stands both for an unknown id and for a label key that no contract has, and
    // either one gives the name for unknown rewards.
    const auto contract = entry ? std::ranges::find(Contracts, entry->LabelKey, &Contract::labelKey) : Contracts.end();
    return Loc::Get(contract != Contracts.end() ? contract->nameKey : LocKey::Mail_RewardUnknown);
}

void MailboxRewardCatalogSO::Validate() const
{
    // Together with the two checks at the top of the loop this proves that the ids are exactly 1
    // to 8: eight entries, all different and all in range, leave no gap.
    Require(Entries.size() == Contracts.size(), "Mailbox reward catalog must contain IDs 1 through {0}.",
            CountOf(Contracts));
    for (const MailboxRewardDefinition& entry : Entries)
    {
        // Addresses are compared here. Find gives the first entry with the id, so a second entry
        // with the same id is not the one found and fails.
        Require(Find(entry.Id) == &entry, "Duplicate mailbox reward ID: {0}.", entry.Id);
        Require(MailboxRewardPlan::IsSupported(entry.Id), "Unsupported mailbox reward ID: {0}.", entry.Id);
        // The range check above has to come first, as it keeps this index between 0 and 7. Id 3
        // reads element 2, the FreezeTimer contract.
        const Contract& contract = Contracts[entry.Id - 1];
        Require(entry.Kind == contract.kind && entry.Item == contract.item && entry.LabelKey == contract.labelKey,
                "Mailbox reward {0} does not match its fixed contract.", entry.Id);
        Require(!entry.Icon.empty(), "Mailbox reward {0} is missing an icon.", entry.Id);
    }
}
} // namespace Pourwell::Mailbox
