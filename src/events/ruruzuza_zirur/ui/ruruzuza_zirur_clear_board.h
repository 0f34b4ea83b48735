#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_snapshot.h"
#include "ui/clear_slot_presenter.h"
#include "ui/widgets/second_ticker.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Pourwell
{
class ClearSlotWaiter;
class GroupAlpha;
class Label;
} // namespace Pourwell

namespace Pourwell::RuruzuzaZirur
{
class RuruzuzaZirurMultiplierGauge;

/// The multiplier on the stage popups: rising after a clear, or dropping to x1 after a stage given up.
class RuruzuzaZirurClearBoard final : public UiComponent, public IClearSlotPresenter
{
public:
    /// Builds the board over the whole slot, hidden.
    static RuruzuzaZirurClearBoard& Create(UiRect& slot);
    static bool ShouldShowOnRetry(const std::optional<RuruzuzaZirurSnapshot>& snapshot, bool isRuruzuzaZirurRun);

    /// No pair hides the board.
    void Bind(std::optional<std::pair<int, int>> multipliers, std::span<IClearSlotPresenter* const> waitFor,
              float startDelay);
    void ShowCurrent(int multiplier) { Bind(std::pair{multiplier, multiplier}, {}, 0.0f); }
    void Hide() { Bind(std::nullopt, {}, 0.0f); }
    /// The current multiplier on a retry screen, when the stage is played for an open ladder; hidden otherwise.
    void ShowForRetry();
    void ShowDropAfterGiveUp(int from);
    /// Ends the animation at once in its final state; the earlier boards step aside at once.
    void Skip();

    bool IsPresenting() const override { return _tween.IsActive() || IsWaiting(); }
    bool IsVisible() const override;
    void YieldSlot(float duration) override;
    bool IsWaiting() const;

private:
    void OnUpdate() override;
    void OnDisable() override { Cancel(); }
    void Cancel();
    void ShowRemaining();
    void Play();

    Ref<UiRect> _root;
    Ref<GroupAlpha> _group;
    Ref<Label> _remaining;
    Ref<RuruzuzaZirurMultiplierGauge> _gauge;
    Ref<ClearSlotWaiter> _waiter;
    float _fadeDuration = 0.25f;
    float _handoffDelay = 0.5f;
    /// The earlier boards of the same popup, which live as long as it does.
    std::vector<IClearSlotPresenter*> _waitFor;
    std::pair<int, int> _multipliers{0, 0};
    bool _bound = false;
    Tween _tween;
    float _startDelay = 0.0f;
    SecondTicker _ticker;
};
} // namespace Pourwell::RuruzuzaZirur
