#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "events/common/reward.h"
#include "ui/reward_fly/reward_fly_plan.h"

#include <functional>
#include <string>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
class UiRect;

POURWELL_ENUM(OtterRaceTooltipIcon, Gold, UnlimitedHeart, Item);

/// One line of a stage reward beside its chest.
struct OtterRaceTooltipEntry
{
    OtterRaceTooltipIcon Icon = OtterRaceTooltipIcon::Gold;
    /// For an Item entry.
    Core::DiruItemType Item = Core::DiruItemType::None;
    std::string Label;

    bool operator==(const OtterRaceTooltipEntry&) const = default;
};

class OtterRaceRewardTooltipContent
{
public:
    /// Gold, then the unlimited hearts, then each item grant in the reward's order; what is zero is left out.
    static std::vector<OtterRaceTooltipEntry> Compose(const Reward& reward);
};

/// A bubble that lists a stage reward, one slot for each entry. Entries beyond the slots are not shown.
class OtterRaceRewardTooltip final : public Component
{
public:
    struct Slot
    {
        Ref<UiRect> root;
        Ref<Image> icon;
        Ref<Label> label;
    };

    static constexpr int SlotCount = 4;

    /// Builds the bubble, hidden, with its tail pointing down to the box's bottom edge.
    static OtterRaceRewardTooltip& Build(UiRect& parent, std::string name, Vec2 position, float tailX = 0.0f);

    bool IsShown() const;
    void Show(const Reward& reward);
    void Hide();
    SpritePtr IconFor(const OtterRaceTooltipEntry& entry) const;

private:
    Ref<UiRect> _root;
    std::vector<Slot> _slots;
    SpritePtr _coinSprite;
    SpritePtr _heartSprite;
    SpritePtr _freezeTimerSprite;
    SpritePtr _splitSprite;
    SpritePtr _focusedFillSprite;
    SpritePtr _vacuumSprite;
};

/// The gift that a start button carries while the race's start gift is still to be had: a gift box on the button's
/// upper right corner. Returns the badge, to show and hide.
UiRect& AddOtterRaceStartGiftBadge(UiRect& button);

class OtterRaceRewardFlyRequests
{
public:
    /// Gold, then the unlimited hearts, then the items that have an icon; what has no icon is left out.
    static RewardFlyRequests For(const Reward& reward, SpritePtr coinIcon, SpritePtr heartIcon,
                                 const std::function<SpritePtr(Core::DiruItemType)>& itemIcon);
};
} // namespace Pourwell
