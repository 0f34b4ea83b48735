#pragma once

#include "events/daily/daily_reward_config.h"
#include "ui/kit/controls.h"

namespace Pourwell::Daily
{
/// One grant of the daily reward popup: its reward, and the button that claims it.
class DailyRewardRow final : public Component
{
public:
    /// The parts that the layout gives the row.
    struct Parts
    {
        Kit::ButtonParts button;
        Image& icon;
        Label& amount;
        UiRect& lock;
        UiRect& adIcon;
        UiRect& redDot;
    };

    /// Where a rewarded ad's icon stands on the claim button, and the text beside it.
    static constexpr float AdIconX = -92.0f;
    static constexpr float AdIconSize = 78.0f;
    static constexpr float AdTextShift = 36.0f;
    /// The text beside the icon keeps this far from it, and shrinks to fit where it is long ("受け取る").
    static constexpr float AdTextGap = 8.0f;
    static constexpr float AdTextWidth = 2.0f * (AdTextShift - (AdIconX + AdIconSize / 2.0f) - AdTextGap);

    void Bind(const Parts& parts);
    void Set(const DailyRewardGrant& grant, bool claimed, bool ready, bool needsAd, bool busy,
             std::function<void()> claim);
    void Claim();

    UiRect& RewardAnchor() const { return UiRect::Of(_icon->Object()); }
    SpritePtr RewardIcon() const { return _icon->GetSprite(); }

private:
    Ref<UI_Button> _button;
    Ref<Image> _slab;
    Ref<Image> _icon;
    Ref<Label> _amount;
    Ref<Label> _buttonText;
    Ref<UiRect> _lock;
    Ref<UiRect> _adIcon;
    Ref<UiRect> _redDot;
    std::function<void()> _claim;
    float _textWidth = 0.0f;
    bool _clickBound = false;
};
} // namespace Pourwell::Daily
