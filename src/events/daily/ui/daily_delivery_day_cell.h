#pragma once

#include "base/enum.h"
#include "engine/tween/tween.h"
#include "events/daily/daily_delivery_config.h"
#include "ui/kit/basics.h"
#include "ui/widgets/reward_tile.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Daily
{
POURWELL_ENUM(DailyDeliveryDayCellState, Future, Today, Claimed);

/// A picture with a short text under it: one reward of a day, or of the chest's preview.
class DailyDeliveryRewardIcon final : public RewardTile
{
public:
    void Set(SpritePtr sprite, std::string label) { Show(std::move(sprite), std::move(label)); }
};

/// What the cells and the chest's preview make their reward icons from.
struct DailyDeliveryIconSet
{
    SpritePtr unlimitedHeart;
    SpritePtr gold;
    SpritePtr chest;
    std::function<SpritePtr(Core::DiruItemType)> item;
    /// Makes an icon in the container; may be empty, and then no icons are made.
    std::function<DailyDeliveryRewardIcon&(UiRect& container)> makeIcon;
};

/// One day of the delivery's week.
class DailyDeliveryDayCell final : public Component
{
public:
    struct Parts
    {
        Image& header;
        Label& dayLabel;
        Ref<UiRect> rewardRoot;
        UiRect& checkMark;
        UiRect& todayHighlight;
        UI_Button& chestInfoButton;
        UiRect& lockBadge;
    };

    static constexpr float CheckMarkStartScale = 2.2f;
    static constexpr float CheckMarkSeconds = 0.28f;

    /// 15 gives "15m", 60 "1h", 90 "90m".
    static std::string FormatMinutes(int minutes);

    void Bind(const Parts& parts, DailyDeliveryIconSet icons);
    /// Nothing happens without a reward.
    void Set(const DailyDeliveryDayReward* reward, DailyDeliveryDayCellState state,
             std::function<void()> onChestTapped);
    void PlayClaimed();

    UiRect& RewardAnchor() const;

private:
    void SpawnIcons(const DailyDeliveryDayReward& reward);
    void OnChestTapped();

    Ref<Image> _header;
    Ref<Label> _dayLabel;
    Ref<UiRect> _rewardRoot;
    Ref<UiRect> _checkMark;
    Ref<UiRect> _todayHighlight;
    Ref<UI_Button> _chestInfoButton;
    Ref<UiRect> _lockBadge;
    DailyDeliveryIconSet _icons;
    std::vector<Ref<DailyDeliveryRewardIcon>> _spawned;
    std::function<void()> _onChestTapped;
    Tween _checkTween;
    bool _chestBound = false;
};
} // namespace Pourwell::Daily
