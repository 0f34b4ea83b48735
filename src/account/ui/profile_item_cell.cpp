/*
 * Draws one cell of the item grid and the bubble that says why a locked item is locked. The cell
 * builds its pictures in OnAttach, and RefreshState then sets lock, tint and price tag from the
 * profile and the shop. The bubble can move from cell to cell: Toggle ties it to one, fills in the
 * text, places it and pops it up, and OnLateUpdate watches for a scroll or a press elsewhere. The
 * held cell marks the bubble as open, so Dismiss clears it before the closing animation, and Hide
 * skips that animation.
 */
#include "account/ui/profile_item_cell.h"

#include "account/profile/profile_runtime.h"
#include "app/feature/feature_registry.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_tween.h"
#include "engine/input/input.h"
#include "localization/loc.h"

namespace Pourwell::Profile
{
namespace
{
constexpr Color InsufficientPriceColor{1.0f, 0.25f, 0.35f};
constexpr Color LockedTint{0.8f, 0.8f, 0.86f};
/// How far a price stands to the right, to leave room for its coin.
constexpr float CoinRoom = 24.0f;

constexpr Vec2 BubbleSize{500.0f, 120.0f};
constexpr float BubbleTailHeight = 30.0f;
constexpr float BubbleShowDuration = 0.26f;
constexpr float BubbleShowOvershoot = 2.6f;
constexpr float BubbleFadeInShare = 0.4f;
constexpr float BubbleHideDuration = 0.11f;
constexpr Vec2 BubblePopFrom{0.55f, 0.3f};
constexpr float LockBubbleScrollCloseDistance = 8.0f;

// The first source that applies wins: the item's own message, the quest text for a granted item,
// the text of its offer, then the default.
std::string LockMessageFor(const ProfileItemDefinition& item)
{
    if (!item.LockMessage.empty())
        return Loc::FromEnglish(item.LockMessage);
    if (item.UnlockKind == ProfileUnlockKind::Granted)
        return Loc::Get(LocKey::Profile_LockPlayQuest);
    if (const std::optional<ProfileItemOffer> offer = FeatureRegistry::ProfileItemOfferFor(item))
        return Loc::Get(offer->lockMessageKey);
    return Loc::Get(LocKey::Profile_LockDefault);
}
} // namespace

Color PriceColor(int coinPrice)
{
    // Gold equal to the price is enough: with 500 gold a price of 500 stays white and 501 turns
    // red.
    return ProfileRuntime::Shop().Gold() < coinPrice ? InsufficientPriceColor : Color::White();
}

void ProfileItemCell::OnAttach()
{
    UiComponent::OnAttach();
    UiRect& rect = GetRect();
    _highlight = Kit::Picture(rect, "Selected", "profile/selected", {{}, Size});
    const float side = _item.Kind == ProfileItemKind::Avatar ? 196.0f : 204.0f;
    _icon = Kit::Picture(rect, "Icon", _item.Icon, {{}, {side, side}});
    _lock = Kit::Picture(rect, "Lock", "common/lock", {{76, 74}, {84, 84}});

    _priceTag = Kit::Capsule(rect, "PriceTag", Kit::ToneSprite("button", Tone::Green), {{0, -90}, {200, 68}}).GetRect();
    _coin = Kit::Picture(*_priceTag, "Icon", "common/coin", {{-68, 4}, {50, 50}});
    _price = Kit::Text(*_priceTag, "Text", {}, {{0, 4}, {130, 50}}, 38);
}

void ProfileItemCell::RefreshState()
{
    const bool isLocked = !ProfileRuntime::Profile().IsUnlocked(_item);
    _lock->SetActive(isLocked);
    _icon->SetColor(isLocked ? LockedTint : Color::White());

    const ProfileItemSale sale = ProfileRuntime::Shop().GetSale(_item);
    const bool isForCoins = sale.Kind == ProfileItemSaleKind::Coin;
    _priceTag->SetActive(sale.IsForSale());
    _coin->SetActive(isForCoins);
    _price->SetText(isForCoins ? Format("{0:N0}", sale.CoinPrice) : Loc::Get(LocKey::Profile_Get));
    _price->SetColor(PriceColor(sale.CoinPrice));
    // The coin, 50 wide at -68, ends at -43; the 130 wide text moved by 24 begins at -41, just
    // clear of it.
    _price->GetRect().SetAnchoredX(isForCoins ? CoinRoom : 0.0f);
}

ProfileLockBubble& ProfileLockBubble::Create(UiRect& parent, ScrollView& scroll)
{
    // The object stands at the tip of the tail, and the body hangs below it.
    UiRect& tip = Kit::Node(parent, "LockBubble", {});
    ProfileLockBubble& bubble = tip.Add<ProfileLockBubble>();
    bubble._scroll = scroll;
    bubble._group = tip.Add<GroupAlpha>();
    Image& tail = Kit::Picture(tip, "Tail", "profile/bubble_tail", {{0, 0}, {64, 44}, Anchor::Top});
    const Kit::Box bodyBox{{0, -BubbleTailHeight}, BubbleSize, Anchor::Top};
    bubble._body = Kit::Picture(tip, "Body", "profile/bubble", bodyBox).GetRect();
    bubble._text = Kit::Paragraph(*bubble._body, "Text", {}, {{}, BubbleSize - Vec2{40, 20}}, 40, Color::White());
    // The tail is 44 high but the body starts 30 below the tip, so they overlap by 14; as last
    // sibling the tail is drawn over the body's edge.
    tail.Object().SetAsLastSibling();
    return bubble;
}

void ProfileLockBubble::Toggle(ProfileItemCell& cell)
{
    if (_cell.Get() == &cell)
    {
        Dismiss();
        return;
    }
    _cell = cell;
    // Scrolling is measured from this position and not from frame to frame, so a slow scroll adds
    // up until it passes the limit.
    _scrollFrom = _scroll->Content()->AnchoredPosition();
    _text->SetText(LockMessageFor(cell.Item()));
    PlaceAt(cell.GetRect());

    // A dismissal may still be playing, and the Hide at its end would close the bubble just
    // opened.
    _tween.Kill();
    SetActive(true);
    Object().SetLocalScale(BubblePopFrom);
    _group->SetAlpha(0.0f);
    _tween = Sequence(*this)
                 .Append(Tween::Scale(Object(), 1.0f, BubbleShowDuration).Ease(Ease::OutBack, BubbleShowOvershoot))
                 .Join(UiTween::Fade(*_group, 1.0f, BubbleFadeInShare * BubbleShowDuration))
                 .Unscaled();
}

void ProfileLockBubble::PlaceAt(const UiRect& cell)
{
    const Rect onScreen = cell.ScreenRect();
    // A cell partly scrolled out below gets the tip at the viewport's lower edge instead of its
    // own hidden one.
    const float lowestShown = std::max(onScreen.y, _scroll->Viewport().ScreenRect().y);
    const Vec2 tip = GetRect().AnchoredPositionAt({onScreen.Center().x, lowestShown});
    GetRect().SetAnchoredPosition(tip);
    const float reach = (GetRect().Parent()->Width() - BubbleSize.x) * 0.5f;
    // Only the body shifts, so the tail keeps pointing at the cell. In a parent 900 wide the reach
    // is 200: a tip at 330 moves the body by -130, and a tip at 150 leaves it centred.
    _body->SetAnchoredX(Clamp(tip.x, -reach, reach) - tip.x);
}

void ProfileLockBubble::Dismiss()
{
    if (!std::exchange(_cell, nullptr))
        return;
    _tween.Kill();
    _tween = Sequence(*this)
                 .Append(Tween::Scale(Object(), BubblePopFrom, BubbleHideDuration).Ease(Ease::InQuad))
                 .Join(UiTween::Fade(*_group, 0.0f, BubbleHideDuration))
                 .Unscaled()
                 .OnComplete([this] { Hide(); });
}

void ProfileLockBubble::Hide()
{
    _cell = nullptr;
    _tween.Kill();
    SetActive(false);
}

void ProfileLockBubble::OnLateUpdate()
{
    if (!_cell)
        return;
    const bool hasScrolled =
        Distance(_scroll->Content()->AnchoredPosition(), _scrollFrom) > LockBubbleScrollCloseDistance;
    // A press on the bubble's own cell is left to Toggle. Dismissing here would clear _cell, and a
    // Toggle for that cell would then open the bubble again.
    if (hasScrolled || (Pointer::WasPressedThisFrame() && !_cell->GetRect().ContainsScreenPoint(Pointer::Position())))
        Dismiss();
}
} // namespace Pourwell::Profile
