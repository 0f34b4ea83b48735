#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "events/otter_race/ui/otter_race_board_card.h"
#include "events/otter_race/ui/otter_race_board_player.h"
#include "events/otter_race/ui/otter_race_choreography.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "ui/clear_slot_presenter.h"
#include "ui/widgets/second_ticker.h"

#include <span>

namespace Pourwell
{
class ClearSlotWaiter;
class GroupAlpha;
class Image;
class Label;
class UiRect;
} // namespace Pourwell

namespace Pourwell::OtterRace
{
/// The race on the stage-cleared popup: a card for each racer, ordered by rank from the right. The counters run from
/// the wins last shown to the present ones, then the cards whose rank changed slide to their new places.
class OtterRaceClearBoard final : public Component, public IClearSlotPresenter
{
public:
    static constexpr float CardWidth = 170.0f;
    static constexpr float LeftPadding = 25.0f;
    /// The board is narrower than the screen: its first card keeps less room on its right.
    static constexpr float RightPadding = 40.0f;

    static OtterRaceClearBoard& Build(UiRect& slot);

    /// Hidden for a snapshot that has no race to show. Waits for the earlier boards of the slot, then starts after the
    /// delay.
    void Bind(const std::optional<OtterRaceSnapshot>& snapshot, float startDelay,
              std::span<IClearSlotPresenter* const> earlier = {});
    /// Ends the presentation at once.
    void Skip();

    bool IsPresenting() const override { return _presenting; }
    bool IsVisible() const override;
    void YieldSlot(float duration) override;

    /// The place of a rank on this board.
    float SlotX(int rank) const;
    /// An x of the design scale, carried onto this board.
    float AdaptDesignX(float designX) const;

protected:
    void OnDisable() override { Cancel(); }

private:
    void OnUpdate() override;
    void Cancel();
    void Play();
    void FinalizeRanks();
    void TryMark();
    void ApplyX(int lane, float x);
    void ApplyWins(int lane, int wins);
    float Width() const;

    Ref<UiRect> _root;
    Ref<GroupAlpha> _group;
    Ref<Label> _remainingLabel;
    /// The server second at which the race shown ends; 0 without one.
    std::int64_t _raceEndUnix = 0;
    SecondTicker _ticker;
    Ref<ClearSlotWaiter> _waiter;
    Ref<UiRect> _cardsRoot;
    std::vector<Ref<OtterRaceBoardCard>> _cards;
    Ref<OtterRaceBoardPlayer> _player;
    OtterRaceBoardPresentation _presentation;
    OtterRaceChoreography _plan;
    Tween _fade;
    bool _presenting = false;
    bool _marked = false;
};
} // namespace Pourwell::OtterRace
