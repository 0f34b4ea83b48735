/*
 * Fills the ladder panel, keeps it current while it is open and shuts it down again. Set marks the
 * event as opened, then takes one snapshot that feeds the header, the step items and the scroll to
 * the current step; the countdown asks the service again each second. Items are pooled and rebound
 * on each Set. Two stop sources govern the coroutines, one for the countdown and one for the
 * opening, and both Set and Close stop them. The parts that BuildLayout creates must exist before
 * Set uses them.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_panel.h"

#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/tasks/wait.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_info_popup.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_lobby_progress.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "ui/kit/kit.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
std::vector<RuruzuzaZirurRewardDetails::Entry> DetailsOf(std::span<const RuruzuzaZirurRewardEntry> rewards,
                                                         const RuruzuzaZirurRewardIcons& icons)
{
    std::vector<RuruzuzaZirurRewardDetails::Entry> entries;
    for (const RuruzuzaZirurRewardEntry& reward : rewards)
        entries.emplace_back(icons.For(reward), RuruzuzaZirurTimeLabel::Amount(reward));
    return entries;
}
} // namespace

void RuruzuzaZirurStepItem::Set(int step, const RuruzuzaZirurSnapshot& snapshot, const RuruzuzaZirurRewardIcons& icons,
                                std::function<void(int step, UiRect& card)> onDetails)
{
    // An item is reused for other steps, so the callback and the step are replaced together;
    // OnCard reports whichever step was set last.
    _onDetails = std::move(onDetails);
    _step = step;
    const RuruzuzaZirurConfig& config = RuruzuzaZirurRuntime::Config();
    const bool box = config.IsBoxStep(step);
    _level->SetText(Format("{0}", step + 1));
    _card->SetSprite(box ? _grandCard : _normalCard);

    const float progress = RuruzuzaZirurStepPresenter::LineFill(step, snapshot);
    _line->SetSprite(_lineOff);
    _lineFill->SetFillAmount(
        RuruzuzaZirurStepPresenter::LineFillAmount(progress, _line->GetRect().Height(), _nodeRadius));
    // Step 0 has nothing below it, so its line is hidden. The current step still shows the lock:
    // at CurrentStep 3, steps 0 to 2 get the check and step 3 does not.
    _line->SetActive(step > 0);
    _lock->SetActive(step >= snapshot.CurrentStep);
    _check->SetActive(step < snapshot.CurrentStep);
    _cardButton->Rebind([this] { OnCard(); });
    _cardButton->SetInteractable(box);

    const std::span<const RuruzuzaZirurRewardEntry> rewards = config.GetRewards(step);
    for (int index = 0; index < CountOf(_rewards); ++index)
    {
        // A box step shows one box in the first slot and hides the other slots; its rewards are
        // listed in the details that a tap opens.
        if (box)
        {
            if (index == 0)
                _rewards[index]->SetBox(icons, config.BoxOrdinal(step), _boxScale);
            else
                _rewards[index]->Set(nullptr, icons);
            continue;
        }
        _rewards[index]->Set(index < CountOf(rewards) ? &rewards[index] : nullptr, icons);
    }
}

void RuruzuzaZirurStepItem::OnCard()
{
    if (_card && _onDetails)
        _onDetails(_step, _card->GetRect());
}

void RuruzuzaZirurPanel::Set()
{
    Initialize();
    _details->Hide();
    // Removed before it is added, so that a second Set does not leave two subscriptions.
    _scroll->Scrolled.Remove(this);
    _scroll->Scrolled.Add(this, &RuruzuzaZirurPanel::FollowDetails);
    Wire(_close.Get(), [this] { Close(); });
    Wire(_info.Get(), [this] { OpenInfo(); });
    RuruzuzaZirurService& service = RuruzuzaZirurRuntime::Service();
    service.MarkOpened();
    const RuruzuzaZirurSnapshot snapshot = service.Snapshot();
    Refresh(snapshot);
    BuildItems(snapshot);
    PlayIntro();
    // Destroying a stop_source requests no stop, so the old countdown is stopped before emplace
    // replaces its source; otherwise two would run side by side.
    if (_timer)
        _timer->request_stop();
    _timer.emplace();
    TimerRoutine(_timer->get_token());
    if (_opening)
        _opening->request_stop();
    _opening.emplace();
    // Needs the items from BuildItems, which it looks up by index. It shares its token with the
    // rules routine, so one request stops both.
    CenterOnCurrent(snapshot, _opening->get_token());
    if (!snapshot.TutorialSeen)
        ShowRulesOnFirstOpening(_opening->get_token());
}

void RuruzuzaZirurPanel::Refresh(const RuruzuzaZirurSnapshot& snapshot)
{
    const int xp = snapshot.IsCompleted() ? snapshot.RequiredXP : snapshot.CurrentXP;
    _gaugeFill->SetValue(RuruzuzaZirurIconPresenter::GaugeFill(static_cast<float>(xp), snapshot.RequiredXP));
    _gaugeText->SetText(RuruzuzaZirurIconPresenter::GaugeText(xp, snapshot.RequiredXP));
    RuruzuzaZirurStepPresenter::ShowNext(_nextReward.Get(), snapshot.CurrentStep, &RuruzuzaZirurRuntime::Config(),
                                         _icons, 1.0f);
    _multiplier->Show(snapshot.Multiplier);
    _remaining->SetText(RuruzuzaZirurTimeLabel::Remaining(snapshot));
}

void RuruzuzaZirurPanel::BuildItems(const RuruzuzaZirurSnapshot& snapshot)
{
    if (!_content || !_itemTemplate)
        return;
    // The pool grows but does not shrink: going from 12 steps to 10 keeps twelve items and hides
    // the last two.
    while (CountOf(_items) < snapshot.StepCount)
    {
        const Ref<RuruzuzaZirurStepItem> item = _itemTemplate.Instantiate<RuruzuzaZirurStepItem>(_content->Object());
        item->Object().SetName(Format("Step_{0}", _items.size()));
        _items.push_back(item);
    }
    for (int index = 0; index < CountOf(_items); ++index)
    {
        const bool shown = index < snapshot.StepCount;
        _items[index]->SetActive(shown);
        if (shown)
        {
            // The first item is the top one and takes the last step: with 10 steps, item 0 shows
            // step 9 and item 9 shows step 0.
            _items[index]->Set(snapshot.StepCount - 1 - index, snapshot, _icons,
                               [this](int step, UiRect& card) { ShowDetails(step, card); });
        }
    }
}

void RuruzuzaZirurPanel::Wire(UI_Button* button, std::function<void()> action)
{
    // Rebinding replaces the panel's earlier action, so that a second Set never doubles it.
    if (button)
        button->Rebind(std::move(action));
}

void RuruzuzaZirurPanel::FollowDetails()
{
    _details->Follow();
}

void RuruzuzaZirurPanel::ShowDetails(int step, UiRect& card)
{
    _details->Show(DetailsOf(RuruzuzaZirurRuntime::Config().GetRewards(step), _icons), card);
}

void RuruzuzaZirurPanel::OpenInfo()
{
    if (const Ref<RuruzuzaZirurInfoPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurInfoPopup>())
        popup->Set();
}

Task<> RuruzuzaZirurPanel::TimerRoutine(std::stop_token token)
{
    while (!token.stop_requested())
    {
        co_await Wait::RealSeconds(1.0, token);
        // The time is read afresh from the service, not counted down here, so a late tick does not
        // make the label drift.
        if (IsAlive())
            _remaining->SetText(RuruzuzaZirurTimeLabel::Remaining(RuruzuzaZirurRuntime::Service().Snapshot()));
    }
}

Task<> RuruzuzaZirurPanel::ShowRulesOnFirstOpening(std::stop_token token)
{
    co_await Wait::NextFrame(token);
    if (!IsAlive() || IsClosing())
        co_return;
    // Marked only after the checks above, so that a panel closed within its first frame shows the
    // rules the next time.
    RuruzuzaZirurRuntime::Service().MarkTutorialSeen();
    OpenInfo();
}

// Takes the snapshot by value, because the coroutine runs on after Set has returned and its local
// snapshot is gone.
Task<> RuruzuzaZirurPanel::CenterOnCurrent(RuruzuzaZirurSnapshot snapshot, std::stop_token token)
{
    co_await Wait::Frames(2, token);
    if (!IsAlive() || snapshot.StepCount <= 0)
        co_return;
    // Turns the step into its place from the top, with a CurrentStep past the end held at the last
    // step. With 10 steps, step 3 gives index 6 and step 10 gives index 0.
    const int index = snapshot.StepCount - 1 - std::clamp(snapshot.CurrentStep, 0, snapshot.StepCount - 1);
    if (index >= CountOf(_items))
        co_return;
    const float scrollable = _content->Height() - _scroll->Viewport().Height();
    if (scrollable <= 0.0f)
    {
        _scroll->SetNormalizedPosition(1.0f);
        co_return;
    }
    const Rect itemRect = _items[index]->GetRect().RectIn(_content->Object());
    const float top = _content->LocalRect().Max().y;
    // Brings the item's centre to the middle of the viewport as far as the list's ends allow.
    // Position 1 is the top: a centre 1700 below it, with a viewport of 1000 and 1600 to scroll,
    // gives offset 1200 and position 0.25.
    const float offset = std::clamp(top - itemRect.Center().y - _scroll->Viewport().Height() / 2.0f, 0.0f, scrollable);
    _scroll->SetNormalizedPosition(1.0f - offset / scrollable);
}

void RuruzuzaZirurPanel::SlideIn(std::vector<PanelRigStep>& sequence, const Ref<UiRect>& element, float offsetX,
                                 float offsetY, float at, float duration, Ease ease)
{
    if (element)
        sequence.push_back(
            {.target = element, .at = at, .duration = duration, .offset = {offsetX, offsetY}, .slideEase = ease});
}

std::vector<PanelRigStep> RuruzuzaZirurPanel::IntroSteps() const
{
    std::vector<PanelRigStep> steps{
        {.target = _introScene, .duration = 0.6f, .fromScale = {1.12f, 1.12f}, .scaleEase = Ease::OutCubic},
        {.target = _introGauge, .at = 0.32f, .duration = 0.4f, .fromScale = {0.0f, 1.0f}, .scaleEase = Ease::OutCubic},
    };
    SlideIn(steps, _introTitle, 0.0f, 280.0f, 0.08f, 0.55f, Ease::OutBack);
    // Even entries come in from the left and odd ones from the right.
    for (int index = 0; index < CountOf(_introSideDecos); ++index)
        SlideIn(steps, _introSideDecos[index], index % 2 == 0 ? -320.0f : 320.0f, 0.0f, 0.12f, 0.6f, Ease::OutBack);
    for (int index = 0; index < CountOf(_introPops); ++index)
    {
        steps.push_back({.target = _introPops[index],
                         .at = 0.24f + 0.06f * static_cast<float>(index),
                         .duration = 0.35f,
                         .fromScale = {0.0f, 0.0f},
                         .scaleEase = Ease::OutBack});
    }
    for (int index = 0; index < CountOf(_introRises); ++index)
        SlideIn(steps, _introRises[index], 0.0f, -320.0f, 0.36f + 0.08f * static_cast<float>(index), 0.5f,
                Ease::OutCubic);
    return steps;
}

void RuruzuzaZirurPanel::PlayIntro()
{
    // Ends an intro that is still running and puts its parts at rest, so that the new one does not
    // start from halfway.
    CompleteIntro();
    _intro.PlayOpen(*this, Object().GetOrAdd<GroupAlpha>(), IntroSteps(), {.openFade = 0.01f, .speed = _introSpeed},
                    {});
}

void RuruzuzaZirurPanel::CompleteIntro()
{
    // The animation is killed first, so that it cannot move the parts again after they are
    // snapped. The alpha is set as well, since the opening fade may have been cut short.
    _intro.Kill();
    _intro.SnapRests(IntroSteps());
    Object().GetOrAdd<GroupAlpha>().SetAlpha(1.0f);
}

void RuruzuzaZirurPanel::Close()
{
    if (IsClosing())
        return;
    _details->Hide();
    CompleteIntro();
    // The stops must come before the resets, because dropping a source leaves its routine running.
    // The tokens already handed out stay valid after the reset.
    if (_timer)
        _timer->request_stop();
    if (_opening)
        _opening->request_stop();
    _timer.reset();
    _opening.reset();
    RuruzuzaZirurLobbyProgress::RefreshActive();
    UI_Panel::Close();
}
} // namespace Pourwell::RuruzuzaZirur
