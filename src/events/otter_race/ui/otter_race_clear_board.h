#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "ui/clear_slot_presenter.h"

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
    static constexpr float BoardCountDuration = 1.0f;
    static constexpr float RankShuffleDuration = 0.6f;
    static constexpr float CardWidth = 170.0f;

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

protected:
    void OnDisable() override { Cancel(); }

private:
    struct Card
    {
        Ref<UiRect> root;
        Ref<Label> rank;
        Ref<Image> avatar;
        Ref<Label> name;
        Ref<Label> progress;
        Ref<UiRect> medal;
    };

    void Cancel();
    void Play();
    void FinalizeRanks();
    float SlotX(int rank) const;
    void SetRank(Card& card, int rank) const;
    void SetWins(Card& card, int wins, int target) const;

    Ref<UiRect> _root;
    Ref<GroupAlpha> _group;
    Ref<Label> _remainingLabel;
    Ref<ClearSlotWaiter> _waiter;
    std::vector<Card> _cards;
    OtterRaceBoardPresentation _presentation;
    Tween _sequence;
    Tween _fade;
    bool _presenting = false;
    bool _marked = false;
};
} // namespace Pourwell::OtterRace
