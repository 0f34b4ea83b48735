#pragma once

#include "mailbox/mail_records.h"
#include "mailbox/mailbox_reward_catalog.h"
#include "ui/kit/controls.h"
#include "ui/widgets/reward_tile.h"

namespace Pourwell::Mailbox
{
/// One reward of a mail: its icon and its amount.
class MailboxRewardItem final : public RewardTile
{
public:
    /// Adds a tile at the end of a row of tiles.
    static MailboxRewardItem& Create(UiRect& parent, float side);

    void Bind(SpritePtr icon, std::string count) { Show(std::move(icon), std::move(count)); }
    /// "+N" for those left out.
    void BindMore(int hidden);
};

/// The tiles of the supported rewards of a mail, in order: all of them, or when limit is set and exceeded, limit - 1
/// of them and a "+N" tile.
void BuildMailRewardTiles(UiRect& parent, const MailboxEntry* entry, const MailboxRewardCatalogSO* catalog,
                          std::optional<int> limit, float side);

/// A mail in the mailbox's list.
class MailboxRow final : public Component
{
public:
    static constexpr int MaxRewardSlots = 6;

    struct Parts
    {
        Label& title;
        Label& expiry;
        Label& received;
        UiRect& dim;
        UiRect& expiryGroup;
        UiRect& unreceivedBadge;
        UiRect& receivedCheck;
        UiRect& rewards;
        Image& background;
        Kit::ButtonParts open;
    };

    /// Adds one at the end of the list.
    static MailboxRow& Create(UiRect& content);

    void Bind(const MailboxEntry* entry, const MailboxRewardCatalogSO* catalog,
              std::function<void(const std::string&)> openDetails);

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetParts(const Parts& parts);
    void Open();

    Ref<Label> _title;
    Ref<Label> _expiry;
    Ref<Label> _received;
    Ref<UiRect> _dim;
    Ref<UiRect> _expiryGroup;
    Ref<UiRect> _unreceivedBadge;
    Ref<UiRect> _receivedCheck;
    Ref<UiRect> _rewards;
    Ref<Image> _background;
    Ref<UI_Button> _open;
    Ref<Label> _openText;

    std::optional<MailboxEntry> _entry;
    std::string _id;
    std::function<void(const std::string&)> _openDetails;
    std::int64_t _lastSecond = -1;
};
} // namespace Pourwell::Mailbox
