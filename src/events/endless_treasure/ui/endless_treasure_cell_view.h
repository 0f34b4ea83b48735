#pragma once

#include "base/event.h"
#include "engine/canvas/ui_rect.h"
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"

#include <functional>
#include <utility>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
class UI_Button;
} // namespace Pourwell

namespace Pourwell::EndlessTreasure
{
/// One cell of the ladder on screen. The path moves it from slot to slot; the popup binds it and hears its taps.
class EndlessTreasureCellView final : public UiComponent
{
public:
    static constexpr Vec2 Size{300.0f, 280.0f};

    using RewardEntry = std::pair<SpritePtr, std::string>;
    using PriceOf = std::function<std::string(const EndlessTreasureSlotModel&)>;
    using ContentsOf = std::function<std::optional<Pourwell::Reward>(Store::IAPProductID)>;

    /// Builds a hidden cell under the parent.
    static EndlessTreasureCellView& Create(UiRect& parent, std::string name);

    Event<int> Tapped;
    Event<EndlessTreasureCellView&> InfoTapped;

    /// Hidden without a model.
    void Bind(const OptionalSlotModel& model, const EndlessTreasureIconSet& icons, const PriceOf& price,
              const ContentsOf& paidContents);
    void ShowClaimed();
    static bool ShowsRedDot(const EndlessTreasureSlotModel& model);
    /// Gold, then the items, then the unlimited hearts.
    static std::vector<RewardEntry> Entries(const Pourwell::Reward& reward, const EndlessTreasureIconSet& icons);

    int Cell() const { return _cell; }
    UiRect& Rect() const { return GetRect(); }
    Ref<UiRect> LockBadge() const;
    bool IsShowingClaimed() const;
    const std::vector<RewardEntry>& BundleEntries() const { return _bundle; }
    bool HasBundleInfo() const;
    UiRect& InfoTarget() const;

private:
    void OnButton();
    void OnInfo();
    void ShowSingle(const std::vector<RewardEntry>& entries, const EndlessTreasureIconSet& icons);

    Ref<UiRect> _freeBack;
    Ref<UiRect> _paidBack;
    Ref<Image> _paidRays;
    Ref<Image> _paidChest;
    Ref<Image> _singleIcon;
    Ref<Label> _singleLabel;
    Ref<UI_Button> _button;
    Ref<Label> _buttonLabel;
    Ref<UiRect> _buttonPill;
    Ref<UiRect> _lockBadge;
    Ref<UiRect> _checkBadge;
    Ref<UI_Button> _infoButton;
    Ref<UiRect> _redDot;

    int _cell = 0;
    bool _isPaid = false;
    std::vector<RewardEntry> _bundle;
};
} // namespace Pourwell::EndlessTreasure
