/*
 * Builds and fills one row of the mailbox list, and the reward tiles within it. Create lays out
 * the widgets and hands them to SetParts, and Bind then fills them from a mail, so Bind has to
 * come after Create. From then on OnUpdate refreshes the remaining time once a second, and a press
 * on the open button passes the mail's id to the callback given to Bind.
 */
#include "mailbox/ui/mailbox_row.h"

#include "base/format.h"
#include "engine/canvas/layout_groups.h"
#include "localization/loc.h"
#include "mailbox/mailbox_reward_plan.h"
#include "mailbox/ui/mailbox_time_label.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"

namespace Pourwell::Mailbox
{
namespace
{
constexpr Vec2 RowSize{840, 250};

// Unlimited hearts are counted in minutes, so their number is set into a localized text. Other
// items show the bare number.
std::string CountText(const MailReward& reward)
{
    const std::string value = Format("{0:N0}", reward.Value);
    return reward.Item == static_cast<int>(MailItem::UnlimitedHeartMinutes) ? Loc::Get(LocKey::Mail_Minutes, value)
                                                                            : value;
}

// Null when there is no catalog, no definition or no icon name. The tile is still made then, with
// its amount.
SpritePtr IconOf(const MailboxRewardCatalogSO* catalog, int item)
{
    const MailboxRewardDefinition* definition = catalog ? catalog->Find(item) : nullptr;
    return definition && !definition->Icon.empty() ? Sprites::Find(definition->Icon) : nullptr;
}

/// As large as the largest side, and smaller where that many tiles would not fit side by side within the parent.
float FittingSide(const UiRect& parent, int tiles, float largestSide)
{
    // Without tiles there is nothing to fit, and the division below would be by zero.
    if (tiles < 1)
        return largestSide;
    const Ref<RowLayout> row = parent.Object().Get<RowLayout>();
    const float spacing = row ? row->Options().spacing : 0.0f;
    // The gaps are taken off before the width is shared out. In a row 540 wide with a spacing of
    // 10, five tiles get (540 - 40) / 5 = 100 each, while six get (540 - 50) / 6, about 81.7, and
    // so shrink below a largest side of 100.
    return std::min(largestSide,
                    (parent.Width() - spacing * static_cast<float>(tiles - 1)) / static_cast<float>(tiles));
}
} // namespace

// Each measure is a fraction of the side, so a tile that FittingSide made smaller keeps its
// proportions.
MailboxRewardItem& MailboxRewardItem::Create(UiRect& parent, float side)
{
    UiRect& root = Kit::Node(parent, "RewardItem", {{}, {side, side}});
    Kit::Capsule(root, "Back", Kit::ToneSprite("well", Tone::Cream), {{}, {side, side}});
    Image& icon = Kit::Picture(root, "Icon", {}, {{0, side * 0.1f}, Vec2{side, side} * 0.66f});
    Label& count =
        Kit::Text(root, "Count", {}, {{0, side * 0.04f}, {side * 0.96f, side * 0.34f}, Anchor::Bottom}, side * 0.3f);
    auto& item = root.Add<MailboxRewardItem>();
    item.SetParts(icon, count);
    return item;
}

// With the icon hidden, the text is stretched over the whole tile. Nothing here undoes that, so a
// tile used for "+N" is not meant to be bound to a reward afterwards.
void MailboxRewardItem::BindMore(int hidden)
{
    _icon->SetActive(false);
    _count->SetText(Format("+{0}", hidden));
    UiRect::Of(_count->Object()).SetAnchors({0, 0}, {1, 1}).SetSizeDelta({}).SetAnchoredPosition({});
}

void BuildMailRewardTiles(UiRect& parent, const MailboxEntry* entry, const MailboxRewardCatalogSO* catalog,
                          std::optional<int> limit, float side)
{
    for (SceneObject* child : parent.Object().Children())
    {
        // Hidden before it is destroyed, so that an old tile does not show beside the new ones
        // should its removal come later.
        child->SetActive(false);
        child->Destroy();
    }
    if (!entry || !entry->Rewards)
        return;
    // Filtered before counting, so unsupported rewards neither take a place nor add to the "+N".
    std::vector<MailReward> supported;
    std::ranges::copy_if(*entry->Rewards, std::back_inserter(supported),
                         [](const MailReward& reward) { return MailboxRewardPlan::IsSupported(reward.Item); });
    // The "+N" tile takes one of the places itself, so a limit has to be at least 1. With a limit
    // of 6, six rewards all show, while eight give five tiles and "+3".
    const bool overflows = limit && CountOf(supported) > *limit;
    const int shown = overflows ? *limit - 1 : CountOf(supported);
    // The "+N" tile counts towards the width too, or the row would run past its parent.
    const float fitting = FittingSide(parent, overflows ? shown + 1 : shown, side);
    for (int index = 0; index < shown; ++index)
        MailboxRewardItem::Create(parent, fitting)
            .Bind(IconOf(catalog, supported[index].Item), CountText(supported[index]));
    if (overflows)
        MailboxRewardItem::Create(parent, fitting).BindMore(CountOf(supported) - shown);
}

MailboxRow& MailboxRow::Create(UiRect& content)
{
    UiRect& root = Kit::Node(content, "MailboxRow", {{}, RowSize});
    Image& background = Kit::Capsule(root, "Background", Kit::ToneSprite("card", Tone::Cream), {{}, RowSize});

    // The envelope and the title above, the rewards along the bottom beside the open button: six of them fit there.
    UiRect& envelope = Kit::Node(root, "Envelope", {{30, -18}, {114, 114}, Anchor::TopLeft});
    Kit::Picture(envelope, "Icon", "common/mail", {{}, {106, 106}});
    UiRect& check = Kit::Picture(envelope, "ReceivedCheck", "common/check", {{22, -22}, {68, 68}}).GetRect();
    // Kit::Badge hands back the label, so its parent is taken: hiding that hides the whole badge
    // and not just the "!".
    UiRect& badge =
        *Kit::Badge(envelope, "UnreceivedBadge", "!", {{-2, -2}, {46, 46}, Anchor::TopRight}).GetRect().Parent();

    // Beside the time or the claimed mark, which take the row's upper right corner.
    Label& title = Kit::Text(root, "Title", {}, {{160, -26}, {400, 70}, Anchor::TopLeft}, 50, Tone::Blue);
    title.SetAlign(TextAlign::Left);
    title.SetAutoSize(36, 50);
    title.SetWrap(false);
    title.SetOverflow(TextOverflow::Ellipsis);
    UiRect& rewards = Kit::Node(root, "Rewards", {{30, 18}, {540, 100}, Anchor::BottomLeft});
    // FittingSide reads the spacing from this layout, so it must be in place before tiles are
    // built.
    rewards.Add<RowLayout>(StackOptions{.spacing = 10, .alignment = Anchor::Left});

    UiRect& expiryGroup = Kit::Node(root, "ExpiryGroup", {{-30, -24}, {230, 60}, Anchor::TopRight});
    Label& expiry = Kit::Tag(expiryGroup, "Expiry", {}, {{14, 0}, {200, 56}}, Tone::Blue);
    Kit::Picture(expiryGroup, "Clock", "common/clock", {{0, 0}, {64, 64}, Anchor::Left});

    // Added after the title and the rewards but before the claimed mark and the open button. In
    // that order it covers the former and leaves the latter clear, so a claimed mail can still be
    // opened.
    UiRect& dim = Kit::Capsule(root, "Dim", Kit::ToneSprite("card", Tone::Grey), {{}, RowSize}).GetRect();
    dim.Object().Get<Image>()->SetColor(Color::White().WithAlpha(0.45f));
    Label& received = Kit::Text(root, "Received", Kit::Key(LocKey::Common_Claimed),
                                {{-30, -24}, {230, 60}, Anchor::TopRight}, 46, Tone::Grey);
    const Kit::ButtonParts open =
        Kit::TextButton(root, "OpenButton", Kit::Key(LocKey::Mail_Open), {{-30, 30}, {220, 110}, Anchor::BottomRight});

    auto& row = root.Add<MailboxRow>();
    row.SetParts({title, expiry, received, dim, expiryGroup, badge, check, rewards, background, open});
    return row;
}

void MailboxRow::SetParts(const Parts& parts)
{
    _title = parts.title;
    _expiry = parts.expiry;
    _received = parts.received;
    _dim = parts.dim;
    _expiryGroup = parts.expiryGroup;
    _unreceivedBadge = parts.unreceivedBadge;
    _receivedCheck = parts.receivedCheck;
    _rewards = parts.rewards;
    _background = parts.background;
    _open = parts.open.button;
    _openText = parts.open.label;
}

// May be called again for another mail: each call sets every state anew. A null entry gives an
// empty title, no tiles and an open button that does nothing.
void MailboxRow::Bind(const MailboxEntry* entry, const MailboxRewardCatalogSO* catalog,
                      std::function<void(const std::string&)> openDetails)
{
    // A copy, because OnUpdate needs the expiry long after the caller's pointer may have gone.
    _entry = entry ? std::optional(*entry) : std::nullopt;
    _id = entry ? entry->Id : std::string();
    _openDetails = std::move(openDetails);

    const std::int64_t now = Server::ServerTime::NowUnix();
    // The text for this second is set just below, so OnUpdate waits for the next one.
    _lastSecond = now;
    // Markup is off so that tags within a mail's title show as plain text.
    _title->SetMarkup(false).SetText(entry ? entry->Title : std::string());
    const std::string expiry = entry ? MailboxTimeLabel::FormatRemaining(entry->ExpiresAtMs, now) : std::string();
    _expiry->SetText(expiry);

    const bool received = entry && entry->Received;
    _received->SetActive(received);
    _dim->SetActive(received);
    _receivedCheck->SetActive(received);
    // A mail that never expires has no time to show.
    _expiryGroup->SetActive(!received && !expiry.empty());
    _unreceivedBadge->SetActive(!received);
    _background->SetSprite(Kit::ToneSprite("card", received ? Tone::Grey : Tone::Cream));

    BuildMailRewardTiles(*_rewards, entry, catalog, MaxRewardSlots, 100);

    if (_openText)
        _openText->SetText(Loc::Get(LocKey::Mail_Open));
    // Cleared first, or a row bound twice would open its mail twice on one press.
    _open->ClearEvents().AddEvent([this] { Open(); });
}

// Runs each frame but builds a new text only when the server's second changes. Just the text is
// renewed: a mail that runs out while in view turns to "Expired" in place.
void MailboxRow::OnUpdate()
{
    const std::int64_t now = Server::ServerTime::NowUnix();
    if (now == _lastSecond || !_entry)
        return;
    _lastSecond = now;
    _expiry->SetText(MailboxTimeLabel::FormatRemaining(_entry->ExpiresAtMs, now));
}

void MailboxRow::OnDestroy()
{
    // The event holds this row's pointer, so it is removed before the row goes. The button may
    // already be gone by then, hence the test.
    if (_open)
        _open->ClearEvents();
    _openDetails = nullptr;
}

// The id is empty for a row bound to no mail, and the callback is empty after OnDestroy or when
// none was given.
void MailboxRow::Open()
{
    if (!_id.empty() && _openDetails)
        _openDetails(_id);
}
} // namespace Pourwell::Mailbox
