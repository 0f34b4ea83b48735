/*
 * Shows one grant in the state that the popup passes in, and hands a tap back through the callback
 * given with it. Bind takes the parts once; Set may then run as often as the popup refreshes and
 * rewrites the whole look each time.
 */
#include "events/daily/ui/daily_reward_row.h"

#include <algorithm>

#include "base/format.h"
#include "localization/loc.h"

namespace Pourwell::Daily
{
void DailyRewardRow::Bind(const Parts& parts)
{
    _button = parts.button.button;
    _slab = parts.button.slab;
    _buttonText = parts.button.label;
    // Kept before Set narrows the label, so that the full width can be given back once the ad icon
    // goes.
    _textWidth = UiRect::Of(_buttonText->Object()).Width();
    _icon = parts.icon;
    _amount = parts.amount;
    _lock = parts.lock;
    _adIcon = parts.adIcon;
    _redDot = parts.redDot;
}

void DailyRewardRow::Set(const DailyRewardGrant& grant, bool claimed, bool ready, bool needsAd, bool busy,
                         std::function<void()> claim)
{
    _claim = std::move(claim);
    if (!std::exchange(_clickBound, true))
        _button->SetEvent(this, &DailyRewardRow::Claim);

    const bool isGold = grant.Gold >= 1;
    _icon->SetSpriteKey(isGold ? "common/coin" : "common/heart_unlimited");
    _amount->SetText(isGold ? Format("{0}", grant.Gold) : Format("{0}m", grant.UnlimitedHeartMinutes));

    const bool enabled = ready && !claimed && !busy;
    _button->SetInteractable(enabled);
    _redDot->SetActive(enabled);

    // Leaves busy out, unlike the test above: during an ad an offered row stops taking taps but
    // keeps its colour.
    const bool offered = ready && !claimed;
    Kit::SetTone(*_button, offered ? (needsAd ? Tone::Blue : Tone::Green) : Tone::Grey);
    _buttonText->SetText(Loc::Get(claimed ? LocKey::Common_Claimed : LocKey::Common_Claim));

    const bool showsAd = needsAd && !claimed;
    UiRect& text = UiRect::Of(_buttonText->Object());
    text.SetAnchoredPosition({showsAd ? AdTextShift : 0.0f, 0.0f});
    // The constants give 2 * (36 - (-92 + 39) - 8) = 162; a label already narrower keeps its own
    // width.
    text.SetWidth(showsAd ? std::min(_textWidth, AdTextWidth) : _textWidth);
    _adIcon->SetActive(showsAd);
    _lock->SetActive(!ready && !claimed);
}

void DailyRewardRow::Claim()
{
    if (_claim && _button->IsInteractable())
        _claim();
}
} // namespace Pourwell::Daily
