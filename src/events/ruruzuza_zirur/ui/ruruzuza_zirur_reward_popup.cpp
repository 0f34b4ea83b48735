/*
 * Takes one reached step's reward from its reveal to its payout. Set loads the rewards, lays out
 * slots and shelf and starts Reveal, whose timeline ends in FinishReveal by one of three routes: a
 * single reward fades in its count, several plain rewards spring out of the hero, and a box opens
 * its chest, after which OnUpdate watches the lid and lets the rewards out. Taps on the tap area
 * and on the dim both reach Advance, which jumps to the end pose while _revealed is false and
 * afterwards claims once and closes. The rest places in _slotTargets feed the shelf, the pops and
 * the end pose, so LayoutRow has to run before all of them.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"

#include "app/root/game_services.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/ui_layout.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"
#include "events/common/ui/language_bound_text.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "localization/loc.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
// Goes through screen space, so the two rectangles may have different parents and scales.
Vec2 LocalPointOf(const UiRect& space, const UiRect& target)
{
    return space.ScreenToLocal(target.LocalToScreen(target.LocalRect().Center()));
}

/// Where a rectangle's anchored position counts from, in its parent's space.
Vec2 AnchorOrigin(const UiRect& rect)
{
    // A parent spanning -500 to 500 with an anchor minimum of 0.5 gives 0, and one of 0 gives
    // -500. Without a parent the default rectangle is used.
    const Rect parent = rect.Parent() ? rect.Parent()->LocalRect() : Rect{};
    return parent.Min() + parent.Size() * rect.AnchorMin();
}

// An entry without a sprite gives no request, and callers then leave it out. Gold must use the
// same sprite count as HoldCounters, which tells the hold how many arrivals to expect.
std::optional<RewardFlyRequest> FlyRequest(const RuruzuzaZirurRewardEntry& entry, SpritePtr sprite)
{
    if (!sprite)
        return std::nullopt;
    switch (entry.Kind)
    {
    case RuruzuzaZirurRewardKind::UnlimitedHeart:
        return RewardFlyRequest{sprite, RewardFlyPlan::UnlimitedHeartSprites, FlyTarget::Heart()};
    case RuruzuzaZirurRewardKind::Item:
        return RewardFlyRequest{sprite, RewardFlyPlan::SpriteCountForItem(entry.Amount), FlyTarget::Item(entry.Item)};
    // Gold lands here, as would a kind that has no case of its own.
    default:
        return RewardFlyRequest{sprite, RewardFlyPlan::SpriteCountForGold(entry.Amount), FlyTarget::Gold()};
    }
}

/// Keeps the counters at their values from before the claim until the step's rewards arrive.
std::shared_ptr<RewardDisplayHold> HoldCounters(std::span<const RuruzuzaZirurRewardEntry> entries)
{
    int gold = 0;
    int arrivals = 0;
    bool heart = false;
    for (const RuruzuzaZirurRewardEntry& entry : entries)
    {
        if (entry.Kind == RuruzuzaZirurRewardKind::Gold)
        {
            // Saturates, so that adding up large amounts cannot wrap the held gold to a negative
            // number.
            gold = SaturatingAdd(gold, entry.Amount);
            arrivals += RewardFlyPlan::SpriteCountForGold(entry.Amount);
        }
        // Items add nothing to the hold: it is begun with the gold, the gold's arrivals and this
        // flag alone.
        heart = heart || entry.Kind == RuruzuzaZirurRewardKind::UnlimitedHeart;
    }
    return RewardDisplayHold::Begin(gold, arrivals, heart);
}
} // namespace

void RuruzuzaZirurRewardPopup::Set(int step, const UiRect* from)
{
    Initialize();
    _claimed = false;
    _isDone = false;
    _step = step;
    // Must come before LayoutRow and Reveal, which both move the row or the hero away from the
    // places the layout gave them.
    CaptureRest();
    _tapArea->Rebind([this] { Advance(); });
    const RuruzuzaZirurConfig& config = RuruzuzaZirurRuntime::Config();
    const std::span<const RuruzuzaZirurRewardEntry> rewards = config.GetRewards(step);
    _entries.assign(rewards.begin(), rewards.end());
    _box = config.IsBoxStep(step);
    const int ordinal = config.BoxOrdinal(step);
    // A box goes through the row even with a single entry, because its rewards come out of the
    // chest; a plain step with one entry shows it on the hero itself.
    _multi = _box || _entries.size() > 1;
    // Steps count from zero, so step 4 is announced as 5.
    SetLanguageBoundText(*_title, [step] { return Loc::Get("Firework_StepReached", step + 1); });

    // Slots past the entries, and all slots of a single reward, are handed null. This has to
    // precede LayoutRow, which records the slots that are still active.
    for (int index = 0; index < CountOf(_rewards); ++index)
        _rewards[index]->Set(_multi && index < CountOf(_entries) ? &_entries[index] : nullptr, _icons);
    LayoutRow();

    // With several plain rewards the first one's picture stands for them all until the row springs
    // out of it.
    const SpritePtr hero = _box ? _icons.BoxFor(ordinal) : (_entries.empty() ? nullptr : _icons.For(_entries.front()));
    _heroIcon->SetSprite(hero).SetPreserveAspect();
    _heroIcon->SetEnabled(static_cast<bool>(hero));
    // Undoes the fade to transparent that OpenChest gives the icon; without it, a popup set again
    // after a box would fly in an invisible hero.
    _heroIcon->SetColor(Color::White());
    _heroIcon->Object().SetLocalScale(_box ? RuruzuzaZirurRewardIcons::BoxScale : 1.0f);
    _heroCount->SetActive(!_multi && !_entries.empty());
    if (!_entries.empty())
        _heroCount->SetText(RuruzuzaZirurTimeLabel::Amount(_entries.front()));
    // Comes after the row's layout and the count's text and active state, since the card is
    // measured from them.
    FitShelf();
    // Ordinal 0 gives "Orange", and 7, past the five skins, gives the last, "Rainbow". The skin is
    // set for plain steps too, but their chest stays at zero alpha.
    _chest->SetSkin(ChestSkinFor(ordinal, _chestSkins, _chestSkin));
    _chest->Play(ChestIdle, true, 0.0f);
    _tapToClaim->SetActive(false);
    Reveal(from);
}

void RuruzuzaZirurRewardPopup::CaptureRest()
{
    // Once: a skipped flight leaves the hero wherever it was, which must not become its rest.
    if (_restCaptured)
        return;
    _heroRest = _hero->AnchoredPosition();
    _rowRest = _rewardPopTarget->AnchoredPosition();
    _restCaptured = true;
}

// Records where the row layout puts the active slots, then switches that layout off so that it
// cannot pull them back while they are animated. A single reward leaves _slotTargets empty, which
// turns the slot loops elsewhere into no-ops and makes SlotScale return 1.
void RuruzuzaZirurRewardPopup::LayoutRow()
{
    _slotTargets.clear();
    _rewardPopTarget->SetActive(_multi);
    if (!_multi || _rewards.empty())
        return;
    _rewardPopTarget->SetAnchoredPosition(_rowRest);
    if (!_box)
    {
        // Several plain rewards spring out of the hero and line up where it stood.
        _hero->SetAnchoredPosition(_heroRest);
        // Reads the hero's centre, so the hero has to stand at its rest by now; a reveal stopped
        // by Close may have left it halfway.
        _rewardPopTarget->SetAnchoredPosition(
            _rewardPopTarget->AnchoredPositionAt(_hero->LocalToScreen(_hero->LocalRect().Center())));
    }
    // The row lays the slots out once; they then keep these places while they fly.
    _slotLayout->SetEnabled(true);
    for (const Ref<RuruzuzaZirurRewardIcon>& reward : _rewards)
    {
        // _slotTargets is already empty here, so StopReveal can no longer reach what an earlier
        // reveal left running on these slots.
        Tween::KillAll(reward->Object());
        reward->Object().SetLocalScale(1.0f);
    }
    UiLayout::Rebuild(_rewardPopTarget->Object());
    _slotLayout->SetEnabled(false);
    for (const Ref<RuruzuzaZirurRewardIcon>& reward : _rewards)
    {
        if (reward->Object().IsActiveSelf())
            _slotTargets.emplace_back(reward->GetRect(), reward->GetRect().AnchoredPosition());
    }
}

// The margin is added on both sides: content of 400 by 200 gets a card of 460 by 260. With nothing
// to show the card is hidden instead of shrinking to its bare margins.
void RuruzuzaZirurRewardPopup::FitShelf()
{
    const Rect shown = ShelfContent();
    _shelf->SetActive(!shown.IsEmpty());
    if (shown.IsEmpty())
        return;
    const Vec2 margin{ShelfMargin, ShelfMargin};
    _shelf->SetAnchoredPosition(shown.Center());
    _shelf->SetSize(shown.Size() + margin * 2.0f);
}

Rect RuruzuzaZirurRewardPopup::ShelfContent() const
{
    // In the space of the popup's content, from its centre, where the hero and the row are anchored too.
    Rect shown;
    if (!_multi)
    {
        // The count is inactive when the step has no entries; the empty result then hides the
        // shelf.
        if (!_heroCount->Object().IsActiveSelf())
            return shown;
        // The one reward's picture and its count, as one tile.
        const UiRect& count = _heroCount->GetRect();
        const UiRect& picture = _heroIcon->GetRect();
        // Counts the text's own width where it is narrower than the label. With the built layout
        // the count spans -165 to -35 vertically and the picture -30 to 270, so the tile is 435
        // high and the card 495.
        const float width = std::min(count.Width(), _heroCount->PreferredWidth());
        const Rect countBox = Rect::FromCenter(_heroRest + count.AnchoredPosition(), {width, count.Height()});
        return countBox.Union(Rect::FromCenter(_heroRest + picture.AnchoredPosition(), picture.Size()));
    }
    // The slots grow to their scale about their centres once they have landed; a count is wider than its slot.
    const float scale = SlotScale();
    const Vec2 rowOrigin = _rewardPopTarget->AnchoredPosition();
    for (const auto& [slot, rest] : _slotTargets)
    {
        // A slot's rest counts from its anchors. Adding their origin gives a point in the row's
        // space, subtracting the row's centre makes it an offset, and the row's own position
        // carries that into the content's space.
        const Vec2 centre = rowOrigin + AnchorOrigin(*slot) + rest - _rewardPopTarget->LocalRect().Center();
        // A slot of 170 by 200 at scale 1.5 takes up 306 by 300.
        const Rect box = Rect::FromCenter(centre, Vec2{slot->Width() * 1.2f, slot->Height()} * scale);
        shown = shown.IsEmpty() ? box : shown.Union(box);
    }
    return shown;
}

// Enlarges the icons when few share the row. Four slots in a row 1000 wide get 225 each after
// SlotFill, so an icon 150 wide scales by 1.5; two slots would allow 3 and are capped at 1.6, and
// it never goes below 1. The shelf, the pops and the end pose all use this value, which keeps the
// card matched to the landed icons.
float RuruzuzaZirurRewardPopup::SlotScale() const
{
    if (_slotTargets.empty())
        return 1.0f;
    const float iconWidth = _rewards.front()->IconRect().Width();
    if (iconWidth <= 0.0f)
        return 1.0f;
    const float cell = _rewardPopTarget->Width() / static_cast<float>(_slotTargets.size()) * SlotFill;
    return std::clamp(cell / iconWidth, 1.0f, SlotMaxScale);
}

// Puts the parts into their hidden start state and then schedules the timeline. StopReveal comes
// first, because a tween left from an earlier reveal would go on writing over that state.
void RuruzuzaZirurRewardPopup::Reveal(const UiRect* from)
{
    StopReveal();
    _revealed = false;
    _chestOpened = false;
    _chestSfxPlayed = false;
    _chestGroup->SetAlpha(0.0f);
    _countGroup->SetAlpha(0.0f);
    _lightGroup->SetAlpha(0.0f);
    _light->Object().SetLocalScale(0.0f);
    for (auto& [slot, rest] : _slotTargets)
        slot->Object().SetLocalScale(0.0f);

    Sequence sequence(*this);
    FadeInSteps(sequence);
    const Vec2 rest = _heroRest;
    _hero->SetAnchoredPosition(rest);
    if (from && _heroIcon->GetRect().Width() > 0.0f)
    {
        _hero->WriteLocalPosition(LocalPointOf(*_hero->Parent(), *from));
        // Makes the icon look as wide as the badge on screen: a badge of 60 against an icon of 300
        // starts the hero at 0.2. The lower bound keeps the division away from zero.
        const float scale = from->ScreenRect().width / std::max(_heroIcon->GetRect().ScreenRect().width, 0.0001f);
        _hero->Object().SetLocalScale(scale);
    }
    else
    {
        _hero->Object().SetLocalScale(0.6f);
    }
    sequence.Insert(0.0f, UiTween::Move(*_hero, rest, _flyDuration).Ease(Ease::InOutQuad));
    sequence.Insert(0.0f, Tween::Scale(_hero->Object(), 1.0f, _flyDuration).Ease(Ease::InQuad));
    sequence.InsertCallback(_flyDuration, [this] {
        Tween::PunchScale(_hero->Object(), {0.15f, 0.15f}, ArrivePunch, 6, 0.6f).Unscaled();
        Setting::PlaySFX(AudioLibrarySounds::Small_Reward);
    });
    sequence.Insert(_flyDuration * _lightAt, Tween::Scale(_light->Object(), 1.0f, _lightGrow).Ease(Ease::OutBack));
    sequence.Insert(_flyDuration * _lightAt, UiTween::Fade(*_lightGroup, 1.0f, _lightGrow / 2.0f));
    // With the default times the light starts at 0.275 s, the hero lands at 0.55 s, and the punch
    // ends at 0.8 s, when plain rewards spring out; a box opens at 1.1 s.
    const float next = _flyDuration + ArrivePunch;
    if (_box)
    {
        sequence.InsertCallback(next + _openDelay, [this] { OpenChest(); });
    }
    else if (_multi)
    {
        sequence.InsertCallback(next, [this] {
            // The icon goes in the same moment as the rewards leave its centre, so that they seem
            // to replace it.
            _heroIcon->SetEnabled(false);
            PopRewards(LocalPointOf(*_rewardPopTarget, *_hero));
        });
    }
    else
    {
        sequence.Insert(_flyDuration, UiTween::Fade(*_countGroup, 1.0f, StepFade));
        sequence.InsertCallback(next, [this] { FinishReveal(); });
    }
    _sequence = sequence.Unscaled();
}

// Keeps the groups it fades in _groups, so that CompleteReveal can bring them to full alpha when
// the timeline is cut short. The list is rebuilt on each call, and empty references are passed
// over.
void RuruzuzaZirurRewardPopup::FadeInSteps(Sequence& sequence)
{
    _groups.clear();
    for (const Ref<SceneObject>& step : _steps)
    {
        if (!step)
            continue;
        GroupAlpha& group = step->GetOrAdd<GroupAlpha>();
        group.SetAlpha(0.0f);
        _groups.emplace_back(group);
        sequence.Insert(0.0f, UiTween::Fade(group, 1.0f, StepFade));
    }
}

void RuruzuzaZirurRewardPopup::OpenChest()
{
    if (std::exchange(_chestOpened, true))
        return;
    _chestGroup->SetAlpha(1.0f);
    // Runs outside _sequence, which is why StopReveal also kills the tweens on the icon itself.
    UiTween::Fade(*_heroIcon, 0.0f, SwapFade).Unscaled().Link(*this);
    _lidWait = 0.0f;
    _awaitingLid = true;
    // A rig without this clip stays in its idle; WaitForLid then finds another clip playing and
    // releases the rewards on its next pass.
    if (_chest->HasClip(ChestOpen))
    {
        _chest->Play(ChestOpen, false, 0.0f);
        _chest->Queue(ChestOpenIdle, true);
    }
}

// Polled from OnUpdate, so that the rewards follow the clip's real position and not a fixed delay.
// It ends when the opening clip reaches _lidOpenTime or is no longer the current one, and at the
// latest after 0.95 + 1.0 = 1.95 s, so a stalled clip cannot hold the rewards back.
void RuruzuzaZirurRewardPopup::WaitForLid()
{
    if (!_awaitingLid)
        return;
    _lidWait += Time::UnscaledDelta();
    const bool opening = _chest->ClipName() == ChestOpen && _chest->ClipTime() < _lidOpenTime;
    if (opening && _lidWait < _lidOpenTime + LidWaitSlack)
        return;
    // Cleared before the pops start, or the next update would start them again.
    _awaitingLid = false;
    ChestSound();
    PopRewards(ChestMouthInRow());
}

void RuruzuzaZirurRewardPopup::ChestSound()
{
    // The flag limits the sound to once per reveal, whether the lid opens by itself or a tap cuts
    // the wait short.
    if (!std::exchange(_chestSfxPlayed, true))
        Setting::PlaySFX(AudioLibrarySounds::SupplyDrop_RewardOut);
}

Vec2 RuruzuzaZirurRewardPopup::ChestMouthInRow() const
{
    // Passing through the chest's own transform applies its scale: at 0.8 the mouth at 220 lies
    // 176 above the chest's origin.
    return _rewardPopTarget->ScreenToLocal(_chest->GetRect().LocalToScreen(_chestMouth));
}

void RuruzuzaZirurRewardPopup::PopRewards(Vec2 from)
{
    Sequence sequence(*this);
    const float scale = SlotScale();
    for (int index = 0; index < CountOf(_slotTargets); ++index)
    {
        const auto& [slot, rest] = _slotTargets[index];
        // The anchored position counts from the slot's anchors, so that the slot starts exactly at the point.
        const Vec2 start = from - AnchorOrigin(*slot);
        slot->SetAnchoredPosition(start);
        slot->Object().SetLocalScale(0.0f);
        // Control point of a quadratic curve, chosen so that its middle lies _arcHeight above the
        // higher end. From 336 to 0 with an arc of 150 it is 2 * 486 - 168 = 804, and halfway the
        // curve is at 336 / 4 + 804 / 2 = 486.
        const Vec2 control{(start.x + rest.x) / 2.0f,
                           2.0f * (_arcHeight + std::max(start.y, rest.y)) - (start.y + rest.y) / 2.0f};
        UiRect& target = *slot;
        const Vec2 end = rest;
        // Starts are staggered: at 0.15 s apart the third slot leaves at 0.3 s and lands at 0.9 s,
        // having reached full size halfway through its flight.
        const float at = _rewardInterval * static_cast<float>(index);
        sequence.Insert(at, Tween::Value(*this, 0.0f, 1.0f, _flightDuration, [&target, start, control, end](float t) {
                                const float u = 1.0f - t;
                                target.SetAnchoredPosition(start * (u * u) + control * (2.0f * u * t) + end * (t * t));
                            }).Ease(Ease::Linear));
        sequence.Insert(at, Tween::Scale(target.Object(), scale, _flightDuration / 2.0f).Ease(Ease::OutBack));
    }
    // Runs after the last flight. With no slots it is the sequence's one step, so the reveal still
    // finishes and the step can be claimed.
    sequence.AppendCallback([this] {
        _sequence = {};
        FinishReveal();
    });
    // Takes the reveal timeline's place in _sequence, so that StopReveal kills the pops from here
    // on.
    _sequence = sequence.Unscaled();
}

// Opens the gate in Advance: from here a tap claims where it used to skip ahead.
void RuruzuzaZirurRewardPopup::FinishReveal()
{
    _revealed = true;
    if (!_claimed)
        _tapToClaim->SetActive(true);
}

// Sets by hand the end values that Reveal, OpenChest and PopRewards would have reached, so a part
// newly animated there needs its final value here too. The tweens must be stopped first, or they
// would move things away again.
void RuruzuzaZirurRewardPopup::CompleteReveal()
{
    StopReveal();
    for (const Ref<GroupAlpha>& group : _groups)
        group->SetAlpha(1.0f);
    _hero->SetAnchoredPosition(_heroRest);
    _hero->Object().SetLocalScale(1.0f);
    _light->Object().SetLocalScale(1.0f);
    _lightGroup->SetAlpha(1.0f);
    _countGroup->SetAlpha(1.0f);
    if (_multi)
        _heroIcon->SetEnabled(false);
    if (_box)
    {
        ChestSound();
        // Marks the chest as opened without OpenChest having run, and goes straight to the loop
        // that follows the opening clip.
        _chestOpened = true;
        _chestGroup->SetAlpha(1.0f);
        _chest->Play(ChestOpenIdle, true, 0.0f);
    }
    const float scale = SlotScale();
    for (auto& [slot, rest] : _slotTargets)
    {
        slot->SetAnchoredPosition(rest);
        slot->Object().SetLocalScale(scale);
    }
    FinishReveal();
}

void RuruzuzaZirurRewardPopup::StopReveal()
{
    _sequence.Kill();
    _sequence = {};
    // Otherwise OnUpdate would still see a lid to wait for and pop the rewards out of the finished
    // pose.
    _awaitingLid = false;
    // The landing punch and the icon's fade are tweens of their own, which killing _sequence does
    // not reach.
    Tween::KillAll(_hero->Object());
    Tween::KillAll(_heroIcon->Object());
    for (auto& [slot, rest] : _slotTargets)
        Tween::KillAll(slot->Object());
}

void RuruzuzaZirurRewardPopup::Advance()
{
    if (!_revealed)
        return CompleteReveal();
    if (_claimed)
        return;
    // Set before the service is called, so that a further tap cannot claim the step again, even if
    // the claim throws.
    _claimed = true;
    _tapToClaim->SetActive(false);
    // Has to begin before the claim, or the counters could show the new amounts before anything
    // has flown to them.
    const std::shared_ptr<RewardDisplayHold> hold = HoldCounters(_entries);
    bool paid = false;
    try
    {
        // A step that the service refuses, as one claimed already, pays nothing and so flies nothing.
        paid = RuruzuzaZirurRuntime::Service().ClaimStep(_step).Succeeded;
    }
    catch (const std::exception& error)
    {
        Log::Error("[RuruzuzaZirurRewardPopup] claim failed: {0}", error);
    }
    if (paid)
        FlyRewards(hold);
    else
        hold->Release();
    // Closes while the flights may still be under way; their callbacks share ownership of the
    // hold, so it outlives the popup's part in it.
    Close();
}

void RuruzuzaZirurRewardPopup::FlyRewards(const std::shared_ptr<RewardDisplayHold>& hold)
{
    std::vector<std::pair<Ref<UiRect>, RewardFlyRequest>> flights;
    if (!_multi && !_entries.empty())
    {
        if (const auto request = FlyRequest(_entries.front(), _icons.For(_entries.front())))
            flights.emplace_back(_heroIcon->GetRect(), *request);
    }
    // Stops at the shorter list, since an entry past the last slot has no icon to fly from.
    for (int index = 0; _multi && index < std::min(CountOf(_entries), CountOf(_rewards)); ++index)
    {
        if (const auto request = FlyRequest(_entries[index], _icons.For(_entries[index])))
            flights.emplace_back(_rewards[index]->IconRect(), *request);
    }
    // The hold lets go once the last of the flights has landed.
    const auto pending = std::make_shared<int>(CountOf(flights));
    // Without a flight no landing would ever release the hold, so it is let go at once.
    if (*pending == 0)
        return hold->Release();
    for (const auto& [from, request] : flights)
    {
        RewardFly::Play(
            from, {request},
            [pending, hold] {
                // The flights were all gathered before the first was started, so the count is
                // complete: three flights go 3, 2, 1, 0, and the last landing releases.
                if (--*pending == 0)
                    hold->Release();
            },
            [hold](const RewardFlyRequest& arrived) { hold->OnArrived(arrived); });
    }
}

void RuruzuzaZirurRewardPopup::OnUpdate()
{
    WaitForLid();
    // Scaled by the unscaled frame time, so the light turns at the same speed at any frame rate.
    if (_light)
        _light->Object().SetLocalRotation(_light->Object().LocalRotation() - _lightSpin * Time::UnscaledDelta());
}

void RuruzuzaZirurRewardPopup::Close()
{
    if (IsClosing())
        return;
    StopReveal();
    // Set on whichever way the popup closes, with or without a claim, and it stays true through
    // OnRelease until the next Set.
    _isDone = true;
    UI_Popup::Close();
}

void RuruzuzaZirurRewardPopup::OnRelease()
{
    UI_Popup::OnRelease();
    StopReveal();
    _claimed = false;
}
} // namespace Pourwell::RuruzuzaZirur
