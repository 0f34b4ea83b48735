/*
 * Draws one day's cell from a reward and a state. Bind must come first, as it stores the parts and
 * the icon maker that Set works with. Set may be called again: it destroys the icons of the call
 * before, then makes new ones. PlayClaimed gives a cell already set the claimed look with a short
 * animation and leaves its icons alone.
 */
#include "events/daily/ui/daily_delivery_day_cell.h"

#include "base/format.h"
#include "events/common/ui/language_bound_text.h"
#include "localization/loc.h"
#include "ui/kit/tone.h"

namespace Pourwell::Daily
{
namespace
{
SpritePtr HeaderFor(DailyDeliveryDayCellState state)
{
    switch (state)
    {
    case DailyDeliveryDayCellState::Claimed:
        return Kit::ToneSprite("tag", Tone::Grey);
    case DailyDeliveryDayCellState::Today:
        return Kit::ToneSprite("tag", Tone::Green);
    default:
        return Kit::ToneSprite("tag", Tone::Blue);
    }
}
} // namespace

std::string DailyDeliveryDayCell::FormatMinutes(int minutes)
{
    return minutes % 60 == 0 ? Format("{0}h", minutes / 60) : Format("{0}m", minutes);
}

void DailyDeliveryDayCell::Bind(const Parts& parts, DailyDeliveryIconSet icons)
{
    _header = parts.header;
    _dayLabel = parts.dayLabel;
    _rewardRoot = parts.rewardRoot;
    _checkMark = parts.checkMark;
    _todayHighlight = parts.todayHighlight;
    _chestInfoButton = parts.chestInfoButton;
    _lockBadge = parts.lockBadge;
    _icons = std::move(icons);
}

UiRect& DailyDeliveryDayCell::RewardAnchor() const
{
    // Without a reward root the cell's own rectangle serves, so a caller has a place to start from
    // either way.
    return _rewardRoot ? *_rewardRoot : UiRect::Of(Object());
}

void DailyDeliveryDayCell::Set(const DailyDeliveryDayReward* reward, DailyDeliveryDayCellState state,
                               std::function<void()> onChestTapped)
{
    if (!reward)
        return;
    _onChestTapped = std::move(onChestTapped);
    // The day is copied into the function, so the text does not depend on the reward staying
    // alive.
    SetLanguageBoundText(*_dayLabel, [day = reward->Day] { return Loc::Get(LocKey::Common_DayN, day); });

    _header->SetSprite(HeaderFor(state));
    _checkMark->SetActive(state == DailyDeliveryDayCellState::Claimed);
    // PlayClaimed enlarges the mark, so a cell that is set again has to put it back to normal
    // size.
    _checkMark->Object().SetLocalScale(1.0f);
    _todayHighlight->SetActive(state == DailyDeliveryDayCellState::Today);

    SpawnIcons(*reward);

    _chestInfoButton->SetActive(reward->IsChest);
    // The button is bound on the first Set only. OnChestTapped looks up the callback at each tap,
    // so the one from the latest Set is called.
    if (!std::exchange(_chestBound, true))
        _chestInfoButton->SetEvent(this, &DailyDeliveryDayCell::OnChestTapped);
    _lockBadge->SetActive(false);
}

void DailyDeliveryDayCell::SpawnIcons(const DailyDeliveryDayReward& reward)
{
    for (const Ref<DailyDeliveryRewardIcon>& icon : _spawned)
    {
        if (icon)
            icon->Object().Destroy();
    }
    _spawned.clear();
    if (!_icons.makeIcon || !_rewardRoot)
        return;

    const auto add = [&](SpritePtr sprite, std::string label) {
        DailyDeliveryRewardIcon& icon = _icons.makeIcon(*_rewardRoot);
        icon.Set(std::move(sprite), std::move(label));
        _spawned.emplace_back(icon);
    };
    // A chest shows one picture without a label in place of its contents, so none of the amounts
    // below are drawn for it.
    if (reward.IsChest)
    {
        add(_icons.chest, {});
        return;
    }
    if (reward.UnlimitedHeartMinutes > 0)
        add(_icons.unlimitedHeart, FormatMinutes(reward.UnlimitedHeartMinutes));
    if (reward.Gold > 0)
        add(_icons.gold, Format("{0:N0}", reward.Gold));
    for (const ItemGrant& grant : reward.Items)
        add(_icons.item ? _icons.item(grant.Item) : nullptr, Format("x{0}", grant.Count));
}

void DailyDeliveryDayCell::PlayClaimed()
{
    _header->SetSprite(HeaderFor(DailyDeliveryDayCellState::Claimed));
    _todayHighlight->SetActive(false);
    _checkMark->SetActive(true);
    SceneObject& mark = _checkMark->Object();
    mark.SetLocalScale(CheckMarkStartScale);
    // The mark shrinks from 2.2 to 1, and OutBack takes it slightly past 1 before it settles.
    _checkTween = Tween::Scale(mark, 1.0f, CheckMarkSeconds).Ease(Ease::OutBack).Unscaled();
}

void DailyDeliveryDayCell::OnChestTapped()
{
    if (_onChestTapped)
        _onChestTapped();
}
} // namespace Pourwell::Daily
