/*
 * Shows the multiplier gauge in a slot that other boards of the same popup may hold first. Bind
 * stores the pair of multipliers, makes the board transparent and hands Play to the waiter, which
 * starts it when the slot is free. Play then fades the board in, moves the marker and raises
 * Completed. Skip jumps to the end of whatever was bound last, so each entry point must store its
 * pair and its list of earlier boards before animating.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_clear_board.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"
#include "ui/clear_slot_waiter.h"
#include "ui/kit/kit.h"
#include "ui/live_event/clear_banner_timing.h"

namespace Pourwell::RuruzuzaZirur
{
// The references set here are used unchecked by Bind, Play and Skip, so a board has to be built
// through this method. It starts inactive and stays so until something is bound.
RuruzuzaZirurClearBoard& RuruzuzaZirurClearBoard::Create(UiRect& slot)
{
    UiRect& root = Kit::Fill(slot, "RuruzuzaZirurBoard");
    auto& board = root.Add<RuruzuzaZirurClearBoard>();
    board._root = root;
    board._group = root.Object().GetOrAdd<GroupAlpha>();
    board._waiter = root.Object().Add<ClearSlotWaiter>();
    UiRect& card = Kit::Card(root, "Card", {{}, {920, 330}}, Tone::Violet);
    Kit::Picture(card, "Icon", "firework/rocket", {{-380, 100}, {100, 100}});
    Kit::Text(card, "Title", Kit::Key("Firework_Title"), {{-110, 100}, {420, 80}}, 54, Tone::Violet);
    Kit::Picture(card, "Clock", "common/clock", {{200, 100}, {60, 60}});
    board._remaining = Kit::Tag(card, "Remaining", {}, {{320, 100}, {200, 58}});
    board._gauge = RuruzuzaZirurMultiplierGauge::Create(card, "Gauge", {{0, -50}, {820, 150}});
    root.SetActive(false);
    return board;
}

// A completed ladder is left out as well, even while it is active. An empty snapshot gives false,
// which is how ShowForRetry ends up hiding the board after an error.
bool RuruzuzaZirurClearBoard::ShouldShowOnRetry(const std::optional<RuruzuzaZirurSnapshot>& snapshot,
                                                bool isRuruzuzaZirurRun)
{
    return snapshot && snapshot->IsActive() && isRuruzuzaZirurRun && !snapshot->IsCompleted();
}

bool RuruzuzaZirurClearBoard::IsVisible() const
{
    return _root && _root->Object().IsActiveSelf();
}

bool RuruzuzaZirurClearBoard::IsWaiting() const
{
    return _waiter && _waiter->IsWaiting();
}

// Stops both stages of a presentation, the wait and the tween, since either may be the one
// running. It sets no final look itself; Skip does that afterwards.
void RuruzuzaZirurClearBoard::Cancel()
{
    if (_waiter)
        _waiter->Cancel();
    _tween.Kill();
    _tween = {};
}

void RuruzuzaZirurClearBoard::OnUpdate()
{
    // A popup can stay up past the ladder's end: its time left counts down, to the ended text.
    if (_ticker.Tick())
        ShowRemaining();
}

void RuruzuzaZirurClearBoard::ShowRemaining()
{
    if (!_remaining)
        return;
    try
    {
        _remaining->SetText(RuruzuzaZirurTimeLabel::Remaining(RuruzuzaZirurRuntime::Service().Snapshot()));
    }
    catch (const std::exception&)
    {
        // A blank label stands in when the service throws, so that neither Bind nor the tick in
        // OnUpdate fails over a text.
        _remaining->SetText("");
    }
}

void RuruzuzaZirurClearBoard::Bind(std::optional<std::pair<int, int>> multipliers,
                                   std::span<IClearSlotPresenter* const> waitFor, float startDelay)
{
    // A wait or tween left from an earlier call has to end first, or it would go on to animate the
    // newly bound pair.
    Cancel();
    _startDelay = startDelay;
    _bound = multipliers.has_value();
    _root->SetActive(_bound);
    if (!multipliers)
        return;
    _multipliers = *multipliers;
    // Copied because the span only views the caller's storage, while Skip needs the list later.
    _waitFor.assign(waitFor.begin(), waitFor.end());
    ShowRemaining();
    _gauge->Show(_multipliers.first);
    // From here the board is active but transparent, so IsVisible already returns true during the
    // wait.
    _group->SetAlpha(0.0f);
    _waiter->SetTiming(_handoffDelay, _fadeDuration);
    _waiter->WaitThenStart(waitFor, _group.Get(), [this] { Play(); });
}

void RuruzuzaZirurClearBoard::Play()
{
    // With a start delay of 0.2 and the fade of 0.25, the marker sets off after 0.45 seconds. An
    // equal pair, as ShowCurrent binds, skips the travel and raises Completed right after the
    // fade.
    Sequence sequence(*this);
    if (_startDelay > 0.0f)
        sequence.AppendInterval(_startDelay);
    sequence.Append(UiTween::Fade(*_group, 1.0f, _fadeDuration));
    if (_multipliers.first != _multipliers.second)
    {
        sequence.AppendCallback([this] {
            _gauge->PlayTravel(_multipliers.first, _multipliers.second, Game::ClearBannerTiming::FireworkMarkerTravel);
        });
        // The callback only starts the gauge's travel and takes no time in the sequence; this
        // interval holds Completed back until the marker has arrived.
        sequence.AppendInterval(Game::ClearBannerTiming::FireworkMarkerTravel);
    }
    sequence.AppendCallback([this] { Completed.Raise(); });
    _tween = sequence.Unscaled();
}

void RuruzuzaZirurClearBoard::ShowDropAfterGiveUp(int from)
{
    Cancel();
    // A multiplier of 1 or less has nothing to drop, so the board hides.
    _bound = from > 1;
    _root->SetActive(_bound);
    if (!_bound)
        return;
    // Skip reads this pair, so it lands on x1. The list is cleared so that it does not dismiss
    // boards from an earlier Bind.
    _multipliers = {from, 1};
    _waitFor.clear();
    ShowRemaining();
    _gauge->Show(from);
    _group->SetAlpha(0.0f);
    _tween = Sequence(*this)
                 .Append(UiTween::Fade(*_group, 1.0f, _fadeDuration))
                 .AppendCallback([this, from] { _gauge->PlayBlinkThenDrop(from); })
                 .Unscaled();
}

void RuruzuzaZirurClearBoard::ShowForRetry()
{
    std::optional<RuruzuzaZirurSnapshot> snapshot;
    try
    {
        snapshot = RuruzuzaZirurRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[RuruzuzaZirurClearBoard] snapshot unavailable: {0}", error.what());
    }
    if (ShouldShowOnRetry(snapshot, RuruzuzaZirurStageParticipant::IsRuruzuzaZirurRun()))
        ShowCurrent(snapshot->Multiplier);
    else
        Hide();
}

void RuruzuzaZirurClearBoard::Skip()
{
    Cancel();
    if (!_bound)
        return;
    // The wait for these boards has just been cancelled, so they are told here to leave the slot,
    // with no fade.
    for (IClearSlotPresenter* earlier : _waitFor)
    {
        if (earlier && earlier->IsVisible())
            earlier->YieldSlot(0.0f);
    }
    _group->SetAlpha(1.0f);
    _gauge->Show(_multipliers.second);
}

void RuruzuzaZirurClearBoard::YieldSlot(float duration)
{
    YieldClearSlot(*_root, _group.Get(), duration);
}
} // namespace Pourwell::RuruzuzaZirur
