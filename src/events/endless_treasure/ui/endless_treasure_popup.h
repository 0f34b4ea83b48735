#pragma once

#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"
#include "store/iap_product_id.h"
#include "ui/ui_popup.h"
#include "ui/widgets/second_ticker.h"

#include <optional>

namespace Pourwell
{
class RuruzuzaZirurRewardDetails;
namespace Store
{
class MessageBottleOtterView;
}
} // namespace Pourwell

namespace Pourwell::EndlessTreasure
{
class EndlessTreasureCellView;
class EndlessTreasurePathView;
class EndlessTreasureUnlockFx;

/// This week's ladder as a path of cells that flows towards the player: the front cell at the head, the next ones
/// behind it. The player claims free cells, opens the offer of the paid cell at the front, reads what a bundle holds,
/// and watches cells that were opened since the last visit unlock with flying keys. The rules are the service's.
class EndlessTreasurePopup final : public UI_Popup
{
public:
    /// What the otter plays once the path has come in.
    static constexpr std::string_view OtterCelebrate = "07_EndlessTreasure";

    void BuildLayout();
    void Set();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

    /// The cells that are drawn locked until their keys have been shown.
    int PresentLockedFrom() const { return _presentLockedFrom; }
    bool IsUnlocking() const;

private:
    void OnOpenComplete() override;
    void OnUpdate() override;

    void Wire();
    void Render();
    void FitToScreen();
    void BindCell(EndlessTreasureCellView& view, const OptionalSlotModel& model) const;
    void AfterEntrance();
    bool TryPlayUnlocks();
    void OnCellUnlocked(EndlessTreasureCellView& view);
    void TryAutoOffer();
    void OpenOffer(int position);
    void OnCellTapped(int position);
    void OnInfoTapped(EndlessTreasureCellView& view);
    void ShakeLock(int position);
    void Claim();
    void FlyClaimed(const Ref<UiRect>& from, const Pourwell::Reward& reward) const;
    void Advance(const EndlessTreasureSnapshot& after);
    void OnGranted(Store::IAPProductID product);
    void OnAvailabilityChanged() { Render(); }
    void RefreshTimer(const EndlessTreasureSnapshot& snapshot);
    /// Where what the ladder grants flies while the otter stands in the popup: its rectangle, and a point in it.
    std::optional<std::pair<Ref<UiRect>, Vec2>> OtterFlyTarget() const;

    Ref<UI_Button> _closeButton;
    Ref<Label> _timerText;
    /// Follows the language by its key.
    Ref<Label> _subtitleText;
    Ref<EndlessTreasurePathView> _path;
    Ref<UiRect> _safeArea;
    Ref<UiRect> _body;
    Ref<UiRect> _card;
    Ref<UiRect> _pathArea;
    Ref<RuruzuzaZirurRewardDetails> _details;
    Ref<EndlessTreasureUnlockFx> _unlockFx;
    Ref<Store::MessageBottleOtterView> _otter;
    Vec2 _otterFlyTargetOffset{0.0f, 120.0f};
    EndlessTreasureIconSet _icons;

    std::optional<EndlessTreasureSnapshot> _snapshot;
    SecondTicker _ticker;
    bool _wired = false;
    int _presentLockedFrom = 0;
    bool _opened = false;
    bool _entered = false;
};
} // namespace Pourwell::EndlessTreasure
