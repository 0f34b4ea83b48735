/*
 * Plays the player's climb on the weekly or arena board inside a popup. Play shows the board as it
 * was before the gain, hides what the intro will bring in and puts the planned steps on one
 * sequence, from which Run hands each step to the method that animates it. The rise moves row
 * views out of their slots and leaves a rebind in _pendingSettle; Drop carries it out, which
 * returns the views to their slots with the final data. _myRankShown follows the bound board, so
 * steps find the player's row through it. Taps count once the continue prompt is shown, and Closed
 * is raised on release.
 */
#include "events/common/ui/clear_ranking_popup.h"

#include "account/profile/profile_runtime.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/animation/ui_particles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/ui/arena_row_view.h"
#include "events/common/ui/leaderboard_profile_icons.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "events/leaderboard/ui/leaderboard_podium_view.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "localization/loc.h"
#include "ui/effects/ui_bursts.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/widgets/ui_button.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace Pourwell::ClearRanking
{
namespace
{
using Leaderboard::LeaderboardRowSnapshot;
using Leaderboard::LeaderboardRowView;

constexpr float RowDropOvershoot = 1.1f;
// Two of these fill PodiumIn, the 0.3 seconds that the timeline leaves for the top units after the
// rows.
constexpr float TopUnitPop = 0.15f;
// Multiplied by p * (1 - p), which peaks at a quarter, so the icons rise 100 units above the
// straight path at most.
constexpr float IconFlyArcHeight = 400.0f;
constexpr float RowLandScaleUp = 1.08f;
constexpr float RowLandScaleDown = 0.95f;
// Drop plays three of these, about 0.333 seconds, the length that the timeline gives the step.
// Change the two together.
constexpr float RowLandStep = 0.111f;
/// One unit of the sparkle is this many units of the icon layer.
constexpr float SparkleScale = 80.0f;
constexpr float StarScale = UiParticles::DefaultParticleScale;
/// How long the stars stay after they were last emitted.
constexpr float StarLinger = 1.5f;
/// Between the list's last whole row and the top of the continue prompt.
constexpr float PromptGap = 20.0f;

LeaderboardRowSnapshot Snapshot(const ClearRankingRow& row, int rank)
{
    return {.Rank = rank,
            .UserId = row.UserId,
            .Nickname = row.Nickname,
            .AvatarId = row.AvatarId,
            .FrameId = row.FrameId,
            .Score = row.Score,
            .IsMe = row.IsMe,
            .Country = row.Country};
}

// The reward comes in separately because a ranking row carries none.
Arena::ArenaRowSnapshot ArenaSnapshot(const ClearRankingRow& row, int rank, Reward reward)
{
    Arena::ArenaRowSnapshot snapshot;
    snapshot.UserId = row.UserId;
    snapshot.Nickname = row.Nickname;
    snapshot.AvatarId = row.AvatarId;
    snapshot.FrameId = row.FrameId;
    snapshot.Country = row.Country;
    snapshot.Medals = row.Score;
    snapshot.IsMe = row.IsMe;
    snapshot.Rank = rank;
    snapshot.Reward = std::move(reward);
    return snapshot;
}

/// A scale of about 0 counts as 1, so that a hidden parent does not blow a size up.
float UsableScale(float scale)
{
    return std::abs(scale) < 0.0001f ? 1.0f : scale;
}

float WorldScale(const UiRect& rect)
{
    return UsableScale(rect.Object().WorldScale().x);
}

SpritePtr IconSprite(ClearRankingBoardKind kind)
{
    return Sprites::Find(kind == ClearRankingBoardKind::Arena ? "common/trophy" : "common/star");
}

/// Sends every emitter's particles out of the edges of a box of that size, once; the others stay quiet.
void EmitStarsFromEdges(UiParticles& stars, Vec2 box)
{
    for (const Ref<ParticleEmitter>& emitter : stars.Emitters())
    {
        // Stopped and cleared first, so that no particle born under the old settings mixes with
        // the new burst.
        emitter->Stop();
        emitter->Clear();
        ParticleSettings& settings = emitter->Settings();
        settings.unscaledTime = true;
        // Play starts the whole effect, so every emitter but the one with this name is silenced
        // through its rate and bursts. Renaming that emitter in the effect would leave no stars.
        if (emitter->Object().Name() != "Fx_Star")
        {
            settings.rate = 0.0f;
            settings.bursts.clear();
            continue;
        }
        settings.duration = ClearRankingPopup::EdgeStarEmit;
        settings.loop = false;
        settings.speed = ClearRankingPopup::EdgeStarSpeed;
        settings.shape = EmitterShape::BoxEdge;
        settings.shapeSize = box;
        settings.direction = 90.0f;
        settings.spread = 360.0f;
        settings.rate = ClearRankingPopup::EdgeStarRate;
        settings.bursts = {{0.0f, ClearRankingPopup::EdgeStarBurst}};
    }
    stars.Play();
}

/// The centre of one rectangle in the space of another.
Vec2 CentreIn(const UiRect& rect, const UiRect& space)
{
    // Goes through world space, so the two rectangles may sit under different parents with
    // different scales.
    return space.Object().WorldMatrix().Inverse().MapPoint(
        rect.Object().WorldMatrix().MapRect(rect.LocalRect()).Center());
}
} // namespace

// A tap counts only after the prompt has been shown, and only the first one: the next finds
// _closed set and gets false.
bool ClearRankingTapGate::TryClose()
{
    if (!_continueShown || _closed)
        return false;
    _closed = true;
    return true;
}

// Cuts the height down to whole rows: 430 with a pitch of 100 gives 400. The added 0.01 lets
// 399.995 still count as four rows. When not even one row fits, the height stays as it is.
float ClearRankingListSnap::ViewportHeight(float available, float pitch)
{
    if (pitch <= 0.0f)
        return available;
    const int rows = static_cast<int>(std::floor((available + 0.01f) / pitch));
    return rows > 0 ? static_cast<float>(rows) * pitch : available;
}

// Puts the row at index, counted from 0, near the middle of the view, always at a multiple of the
// pitch. With pitch 100, view 500 and content 2000, five rows fit: index 10 scrolls to 800, index
// 1 stops at 0 and index 19 stops at 1500. With an even number of fitting rows, one more shows
// below than above.
float ClearRankingListSnap::Scroll(int index, float view, float content, float pitch)
{
    if (index < 0 || pitch <= 0.0f)
        return 0.0f;
    const int fit = static_cast<int>(std::floor((view + 0.01f) / pitch));
    const int first = index - (std::max(fit, 1) - 1) / 2;
    // Rounded up, so that the last row can be reached in full when the view does not hold a whole
    // number of rows.
    const int last = std::max(0, static_cast<int>(std::ceil((content - view - 0.01f) / pitch)));
    return static_cast<float>(first < 0 ? 0 : std::min(first, last)) * pitch;
}

void ClearRankingPopup::Play(std::optional<ClearRankingPlan> plan)
{
    // Bound again on each play, because OnRelease clears the button's events.
    if (_dimButton)
        _dimButton->Rebind([this] { OnTap(); });
    // Ends the previous play before _plan changes, since its callbacks read _plan.
    KillAll();
    _podiumLanding = false;
    _plan = std::move(plan);
    _gate.Begin();
    if (_dimButton)
        _dimButton->SetInteractable(false);
    // With nothing to animate the popup can be closed by a tap at once; otherwise no step would
    // ever open the gate.
    if (!_plan)
    {
        _gate.MarkContinueShown();
        if (_dimButton)
            _dimButton->SetInteractable(true);
        return;
    }
    // Cleared first, so that a failed lookup leaves null and not the pointer from an earlier play.
    _profile = nullptr;
    Guarded(
        "[ClearRankingPopup] profile unavailable", [this] { _profile = &Profile::ProfileRuntime::Profile(); },
        LogLevel::Warning);
    ReadArenaRewards();

    ShowBoard();
    const Ref<Label>& remain = IsArena() ? _arenaRemain : _weeklyRemain;
    remain->SetText(Leaderboard::LeaderboardPanelPresenter::FormatRemain(_plan->RemainingSeconds));
    _continueLabel->SetAlpha(0.0f);

    // The order matters. Bind sets the content height, SnapViewport the view height, and the
    // scroll needs both. PrepareIntro then needs the scroll position to tell which rows are in
    // sight.
    Bind(_plan->Before);
    SnapViewport();
    ScrollToRank(_plan->MyRankBefore, 0.0f);
    PrepareIntro();

    // The timeline gets the number of rows that really drop in, so the intro lasts no longer than
    // what is seen.
    const std::vector<ClearRankingStep> steps =
        ClearRankingChoreographer::Plan(_plan, static_cast<int>(_introRows.size()));
    Sequence sequence(*this);
    // The step is captured by value because the list is gone by the time the callbacks run.
    for (const ClearRankingStep& step : steps)
        sequence.InsertCallback(step.Start, [this, step] { Run(step); });
    Keep(sequence.Unscaled());
}

// Each board is built the first time it is needed and then kept; afterwards the two only take
// turns being active.
void ClearRankingPopup::ShowBoard()
{
    if (IsArena() && !_arenaRoot)
        BuildArenaBoard();
    if (!IsArena() && !_weeklyRoot)
        BuildWeeklyBoard();
    if (_weeklyRoot)
        _weeklyRoot->Object().SetActive(!IsArena());
    if (_arenaRoot)
        _arenaRoot->Object().SetActive(IsArena());
}

void ClearRankingPopup::ReadArenaRewards()
{
    _arenaRewards.reset();
    if (!IsArena())
        return;
    try
    {
        // Collected in a local list and stored only when complete. After a failure _arenaRewards
        // stays empty, and the rows are bound with an empty reward.
        std::vector<Reward> rewards;
        for (const Arena::ArenaRowSnapshot& row : Arena::ArenaRuntime::Service().GetBoard())
            rewards.push_back(row.Reward);
        _arenaRewards = std::move(rewards);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ClearRankingPopup] arena rewards unavailable: {0}", error.what());
    }
}

void ClearRankingPopup::Bind(const std::vector<ClearRankingRow>& rows)
{
    // A rebind still waiting belongs to the board being replaced, so it is dropped.
    _pendingSettle = {};
    // 0 means that the board has no row of the player; RowAt then finds nothing and the steps that
    // need the row skip it.
    _myRankShown = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].IsMe)
            _myRankShown = static_cast<int>(i) + 1;
    }
    if (IsArena())
        BindArenaRows(rows);
    else
        BindWeeklyRows(rows);
}

// Undoes what the animations leave on a row: a shifted position, the lift's scale and the intro's
// alpha of 0. Tweens are killed first, or a running one would move the row away again. The index
// counts from 0, while SlotY takes a rank.
void ClearRankingPopup::ResetRow(UiRect& row, int index) const
{
    Tween::KillAll(row.Object());
    row.SetAnchoredPosition({0.0f, SlotY(index + 1)});
    row.Object().SetLocalScale(1.0f);
    if (const Ref<GroupAlpha> fade = row.Object().Get<GroupAlpha>())
        fade->SetAlpha(1.0f);
}

void ClearRankingPopup::BindArenaRows(const std::vector<ClearRankingRow>& rows)
{
    for (int k = 0; k < RowCount; ++k)
    {
        if (!_arenaRows[k])
            continue;
        Arena::ArenaRowView& view = *_arenaRows[k];
        const bool shown = k < static_cast<int>(rows.size());
        view.Object().SetActive(shown);
        // Hidden views are reset too, so that they start in their slot when a longer board is
        // bound later.
        ResetRow(view.GetRect(), k);
        if (!shown)
            continue;
        // The reward is looked up by slot, not by player: when two rows trade places, it stays
        // with the rank.
        const bool rewarded = _arenaRewards && k < static_cast<int>(_arenaRewards->size());
        const Arena::ArenaRowSnapshot snapshot =
            ArenaSnapshot(rows[k], k + 1, rewarded ? (*_arenaRewards)[k] : Reward{});
        view.Bind(snapshot, Arena::ArenaPresenter::PresentRow(snapshot), _profile);
    }
    if (_arenaContent)
        _arenaContent->SetHeight(static_cast<float>(rows.size()) * ArenaRowPitch + ListTopPadding);
}

void ClearRankingPopup::BindWeeklyRows(const std::vector<ClearRankingRow>& rows)
{
    // During a landing, Drop rebinds the rows while the podium is still moving. Binding the podium
    // then would kill its tweens and reveal the final three too early, so that is left to the
    // landing's last callback.
    if (!_podiumLanding)
        BindPodium(rows);
    for (int k = 0; k < RowCount; ++k)
    {
        if (!_weeklyRows[k])
            continue;
        LeaderboardRowView& view = *_weeklyRows[k];
        const bool shown = k < static_cast<int>(rows.size());
        view.Object().SetActive(shown);
        ResetRow(view.GetRect(), k);
        if (!shown)
            continue;
        const LeaderboardRowSnapshot snapshot = Snapshot(rows[k], k + 1);
        view.Bind(
            snapshot,
            Leaderboard::LeaderboardPanelPresenter::PresentRow(snapshot, Leaderboard::LeaderboardBoard::Weekly, 1000),
            _profile);
    }
    if (_weeklyContent)
        _weeklyContent->SetHeight(static_cast<float>(rows.size()) * WeeklyRowPitch + ListTopPadding);
}

void ClearRankingPopup::BindPodium(const std::vector<ClearRankingRow>& rows)
{
    if (!_podium)
        return;
    std::vector<LeaderboardRowSnapshot> top;
    // A board with fewer than three rows gives a shorter list.
    for (int k = 0; k < std::min<int>(ClearRankingPlanner::PodiumSize, static_cast<int>(rows.size())); ++k)
        top.push_back(Snapshot(rows[k], k + 1));
    _podium->Bind(top, _profile);
    ResetPodiumSlots();
}

void ClearRankingPopup::ResetPodiumSlots()
{
    const auto& slots = _podium->Slots();
    for (std::size_t j = 0; j < _podiumScoreChips.size(); ++j)
    {
        const ClearRankingScoreChip& chip = _podiumScoreChips[j];
        if (!chip.Root)
            continue;
        chip.Root->Object().SetActive(false);
        chip.Root->Object().SetLocalScale(1.0f);
        if (j >= slots.size() || !slots[j].root)
            continue;
        // The home positions are read once, on the first reset, before any step has moved a slot.
        // Reading them again later could take a position in mid-flight for home.
        if (_podiumHome.empty())
        {
            // A slot without a root still adds an entry, so that _podiumHome keeps the same
            // indices as the slots.
            for (const auto& slot : slots)
                _podiumHome.push_back(slot.root ? slot.root->AnchoredPosition() : Vec2{});
        }
        // Killed before the slot is put back, or a tween still running would carry it off again.
        Tween::KillAll(slots[j].root->Object());
        slots[j].root->SetAnchoredPosition(_podiumHome[j]);
        slots[j].root->Object().SetLocalScale(1.0f);
        if (slots[j].avatar)
            slots[j].avatar->SetColor(Color::White());
    }
}

void ClearRankingPopup::SnapViewport()
{
    UiRect* viewport = Viewport();
    if (!viewport)
        return;
    // The untrimmed bottom edge is remembered for each board, so that every play measures the full
    // height and not one already cut. If 430 is available at a pitch of 100, the edge moves up by
    // 30 and leaves four whole rows.
    std::optional<float>& bottom = IsArena() ? _arenaViewportBottom : _weeklyViewportBottom;
    if (!bottom)
        bottom = viewport->OffsetMin().y;
    viewport->SetOffsetMin({viewport->OffsetMin().x, *bottom});
    const float available = viewport->Height();
    const float cut = available - ClearRankingListSnap::ViewportHeight(available, Pitch());
    viewport->SetOffsetMin({viewport->OffsetMin().x, *bottom + cut});
    PlacePromptUnder(*viewport);
}

void ClearRankingPopup::PlacePromptUnder(const UiRect& viewport)
{
    UiRect& prompt = UiRect::Of(_continueLabel->Object());
    const UiRect* space = prompt.Parent();
    if (!space)
        return;
    // The middle of the list's bottom edge, taken through world space into the space of the
    // prompt's parent, because the two need not share a parent.
    const Rect list = viewport.LocalRect();
    const Vec2 listBottom = space->Object().WorldToLocal(viewport.Object().LocalToWorld({list.Center().x, list.y}));
    // The prompt's centre, moved from where it is to just under the list.
    const float centre = listBottom.y - prompt.Height() / 2.0f - PromptGap;
    // Moves the anchored position by the distance between the wanted and the present local y,
    // which leaves the anchors alone. With the list's bottom at -300 and a prompt 40 high, the
    // centre belongs at -340; from -320 that is a shift of -20.
    prompt.SetAnchoredY(prompt.AnchoredPosition().y + centre - prompt.Object().LocalPosition().y);
}

void ClearRankingPopup::ScrollToRank(int rank, float duration)
{
    UiRect* viewport = Viewport();
    UiRect* content = Content();
    if (!viewport || !content)
        return;
    // The top padding is taken off the content height, because Scroll counts in whole rows. A rank
    // below 1 goes to the top.
    const float target = rank < 1 ? 0.0f
                                  : ClearRankingListSnap::Scroll(rank - 1, viewport->Height(),
                                                                 content->Height() - ListTopPadding, Pitch());
    // An older scroll would otherwise keep pulling the list towards its own target.
    Tween::KillAll(content->Object());
    if (duration <= 0.0f)
        return static_cast<void>(content->SetAnchoredY(target));
    Keep(UiTween::MoveY(*content, target, duration).Ease(Ease::InOutSine).Unscaled());
}

// Collects the rows in sight and makes them invisible until RowsIn drops them. Rows outside the
// view keep their alpha, so they are simply there if the list scrolls to them later.
void ClearRankingPopup::PrepareIntro()
{
    _introRows.clear();
    const float top = Content() ? Content()->AnchoredPosition().y : 0.0f;
    const float bottom = Viewport() ? top + Viewport()->Height() : std::numeric_limits<float>::max();
    const std::array<Ref<UiRect>, RowCount> rows = RowRects();
    for (int k = 0; k < RowCount; ++k)
    {
        if (!rows[k])
            continue;
        const float slotTop = ListTopPadding + static_cast<float>(k) * Pitch();
        // The window runs from the scroll offset to the offset plus the view height, and a partly
        // visible row counts. With pitch 100, padding 10, offset 300 and height 400, slot 2 (210
        // to 310) is in and slot 7 (from 710) is out.
        if (slotTop + Pitch() <= top || slotTop >= bottom)
            continue;
        rows[k]->Object().GetOrAdd<GroupAlpha>().SetAlpha(0.0f);
        _introRows.push_back(rows[k]);
    }
    // Reversed so that the lowest row drops first, as RowsIn delays each row by its place in this
    // list.
    std::ranges::reverse(_introRows);
    _topUnits.clear();
    if (IsArena() && _arenaTitle)
        _topUnits.push_back(_arenaTitle);
    if (!IsArena() && _podium)
    {
        if (_podium->Boxes())
            _topUnits.push_back(_podium->Boxes());
        _topUnits.push_back(_podium->GetRect());
    }
    // Scaled to nothing here; RowsIn pops them up after the last row has landed.
    for (const Ref<UiRect>& unit : _topUnits)
        unit->Object().SetLocalScale(0.0f);
}

// The method names are qualified because the step kinds, brought into this scope, carry the same
// names and would hide them.
void ClearRankingPopup::Run(const ClearRankingStep& step)
{
    using enum ClearRankingStepKind;
    switch (step.Kind)
    {
    case RowsIn:
        return ClearRankingPopup::RowsIn();
    case IconGather:
        return ClearRankingPopup::IconGather();
    // Writes the exact final score. The arriving icons have normally counted up to it already, but
    // IconGather may have returned without sending any.
    case ScoreRoll:
        if (const Ref<Label> score = ScoreTextAt(_myRankShown))
            score->SetText(std::to_string(_plan->MyScoreAfter));
        return;
    case Lift:
        if (const Ref<UiRect> mine = RowAt(_myRankShown))
            Keep(Tween::Scale(mine->Object(), ClearRankingTiming::LiftScale, step.Duration).Ease(Ease::OutQuad));
        return;
    case Rise:
        return ClearRankingPopup::Rise(step);
    case PodiumLand:
        return ClearRankingPopup::PodiumLand(step);
    case PodiumSwap:
        return ClearRankingPopup::PodiumSwap(step);
    case Drop:
        return ClearRankingPopup::Drop();
    case ShowContinue:
        return ClearRankingPopup::ShowContinue(step.Duration);
    }
}

void ClearRankingPopup::RowsIn()
{
    using namespace ClearRankingTiming;
    for (std::size_t i = 0; i < _introRows.size(); ++i)
    {
        UiRect& row = *_introRows[i];
        // The slot is read before the row is moved. The row waits there unseen, and its delayed
        // call lifts it by RowDropHeight, shows it and lets it fall back home.
        const float home = row.AnchoredPosition().y;
        Keep(Tween::DelayedCall(row, static_cast<float>(i) * RowDropStagger, [this, rowRef = _introRows[i], home] {
                 if (!rowRef)
                     return;
                 rowRef->SetAnchoredY(home + RowDropHeight);
                 rowRef->Object().GetOrAdd<GroupAlpha>().SetAlpha(1.0f);
                 Keep(UiTween::MoveY(*rowRef, home, RowDrop).Ease(Ease::OutBack, RowDropOvershoot).Unscaled());
             }).Unscaled());
    }
    // The moment the last row lands: five rows give 4 * 0.08 + 0.28 = 0.6 seconds. It must agree
    // with IntroDuration, which adds the pop to the same sum.
    const float wait = _introRows.empty() ? 0.0f : static_cast<float>(_introRows.size() - 1) * RowDropStagger + RowDrop;
    for (const Ref<UiRect>& unit : _topUnits)
    {
        Keep(Sequence(*this)
                 .AppendInterval(wait)
                 .Append(Tween::Scale(unit->Object(), PodiumScaleOver, TopUnitPop).Ease(Ease::OutQuad))
                 .Append(Tween::Scale(unit->Object(), 1.0f, TopUnitPop).Ease(Ease::InOutQuad))
                 .Unscaled());
    }
}

void ClearRankingPopup::IconGather()
{
    using namespace ClearRankingTiming;
    const Ref<UiRect> target = ScoreTargetAt(_myRankShown);
    if (!target || !_iconLayer)
        return;
    // The weekly size is converted into the icon layer's units by the ratio of the world scales,
    // so that an icon arrives as large as the one it flies to.
    const Vec2 targetSize = IsArena() ? Vec2{ArenaIconSize, ArenaIconSize}
                                      : target->Size() * (WorldScale(*target) / WorldScale(*_iconLayer));
    const int count = IconFlyCount(_plan->Gained);
    const float aspect = targetSize.x > 0.0f ? targetSize.y / targetSize.x : 1.0f;
    const float endScale = targetSize.x / IconAppearSize;
    const Vec2 centre = _iconLayer->LocalRect().Center();
    // Shared by the callbacks of all icons, which run long after this method has returned.
    const auto arrivals = std::make_shared<int>(0);
    for (int i = 0; i < count; ++i)
    {
        UiRect& icon = _iconLayer->CreateChild("ScoreIconFly");
        icon.SetSizeDelta({IconAppearSize, IconAppearSize * aspect});
        icon.Add<Image>(IconSprite(_plan->Kind)).SetPreserveAspect().SetHitTarget(false);
        // Spreads the icons evenly around the centre: three of them start at -70, 0 and 70.
        const Vec2 start =
            centre + Vec2{(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * IconSpread, 0.0f};
        icon.SetAnchoredPosition(start);
        icon.Object().SetLocalScale(0.0f);
        // Remembered so that KillAll can destroy the icon; on arrival it is only hidden.
        _spawned.emplace_back(icon.Object());

        const auto fly = [this, iconRef = Ref<UiRect>(icon), target, start](float p) {
            if (!iconRef || !target)
                return;
            // Worked out anew on every update, so the icon still lands on the target if that has
            // moved during the flight.
            const Vec2 end = CentreIn(*target, *_iconLayer);
            // The arc is 0 at both ends, so the flight begins at start and finishes exactly at
            // end.
            iconRef->SetAnchoredPosition(start + (end - start) * p + Vec2{0.0f, IconFlyArcHeight * p * (1.0f - p)});
        };
        const auto arrive = [this, iconRef = Ref<UiRect>(icon), target, arrivals, count,
                             score = ScoreTextAt(_myRankShown)] {
            ++*arrivals;
            if (score)
            {
                // Each arrival shows its share of the gain. From 40 with 25 gained and ten icons,
                // the second arrival shows 45 and the tenth 65. The last one always gives the full
                // gain, whatever the rounding did in between.
                const int shown =
                    _plan->MyScoreBefore + RoundToInt(static_cast<double>(_plan->Gained) * *arrivals / count);
                score->SetText(std::to_string(shown));
            }
            if (target)
            {
                // Icons arrive 0.1 seconds apart and a punch lasts 0.15, so the previous one is
                // ended first; two at once would fight over the scale.
                Tween::KillAll(target->Object(), true);
                Keep(Tween::PunchScale(target->Object(), {0.15f, 0.15f}, 0.15f, 1, 0.0f).Unscaled());
            }
            if (iconRef)
                iconRef->Object().SetActive(false);
            Sound(AudioLibrarySounds::Coin);
        };
        const auto appear = [this, start, iconRef = Ref<UiRect>(icon)] {
            PlaySparkle(start, iconRef ? Ref<SceneObject>(iconRef->Object()) : Ref<SceneObject>());
            Sound(AudioLibrarySounds::HiddenReveal);
        };
        // Each icon takes its delay plus 0.98 seconds. IconGatherDuration adds up the same parts,
        // so a new beat here has to be added there as well, or the lift starts before the last
        // icon lands.
        Keep(Sequence(icon)
                 .AppendInterval(static_cast<float>(i) * IconInterval)
                 .AppendCallback(appear)
                 .Append(Tween::Scale(icon.Object(), 1.0f, IconPop).Ease(Ease::OutBack))
                 .AppendInterval(IconHold)
                 .Append(Tween::Progress(icon, IconFly, fly).Ease(Ease::InOutCubic))
                 .Join(Tween::Scale(icon.Object(), endScale, IconFly).Ease(Ease::InQuad))
                 .AppendCallback(arrive)
                 .Unscaled());
    }
}

void ClearRankingPopup::Rise(const ClearRankingStep& step)
{
    const Ref<UiRect> mine = RowAt(step.FromRank);
    if (!mine)
        return;
    Sound(AudioLibrarySounds::OtterRace_Overtake);
    mine->Object().SetAsLastSibling();
    Keep(UiTween::MoveY(*mine, SlotY(step.ToRank), step.Duration).Ease(Ease::InOutSine).Unscaled());
    // From rank 5 to 2, three rows are passed in 1.15 seconds. Ranks 4, 3 and 2 each slide down
    // one slot in about 0.383 seconds, one after another, while the player's row glides past.
    const int overtaken = step.FromRank - step.ToRank;
    const float each = step.Duration / static_cast<float>(std::max(1, overtaken));
    for (int rank = step.FromRank - 1; rank >= step.ToRank; --rank)
    {
        const Ref<UiRect> row = RowAt(rank);
        if (!row)
            continue;
        const float delay = each * static_cast<float>(step.FromRank - 1 - rank);
        Keep(UiTween::MoveY(*row, SlotY(rank + 1), each).Delay(delay).Ease(Ease::InOutSine).Unscaled());
    }
    // The list scrolls for as long as the row rises, so that the row stays in sight.
    ScrollToRank(step.ToRank, step.Duration);
    // The player's view now stands in a slot that belongs to another view. The rebind sends every
    // view back to its own slot and fills it with the final order, so the picture stays the same.
    _pendingSettle = [this, rank = step.ToRank] { RebindKeepingLift(rank); };
}

void ClearRankingPopup::PodiumSwap(const ClearRankingStep& step)
{
    const auto& slots = _podium->Slots();
    const int a = step.FromRank - 1;
    const int b = step.ToRank - 1;
    if (a < 0 || b < 0 || a >= static_cast<int>(slots.size()) || b >= static_cast<int>(slots.size()) ||
        !slots[a].root || !slots[b].root)
        return;
    const Vec2 positionA = slots[a].root->AnchoredPosition();
    const Vec2 positionB = slots[b].root->AnchoredPosition();
    Keep(UiTween::Move(*slots[a].root, positionB, step.Duration).Ease(Ease::InOutSine).Unscaled());
    Keep(UiTween::Move(*slots[b].root, positionA, step.Duration).Ease(Ease::InOutSine).Unscaled());
    // Starts together with Rise and replaces its rebind with an equal one. That rebind also
    // returns both slots to their homes and gives them their new occupants.
    _pendingSettle = [this, rank = step.ToRank] { RebindKeepingLift(rank); };
}

void ClearRankingPopup::PodiumLand(const ClearRankingStep& step)
{
    using namespace ClearRankingTiming;
    const auto& slots = _podium->Slots();
    const int index = step.ToRank - 1;
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index].root)
        return;
    // A copy, because the callbacks below outlive this call.
    const auto slot = slots[index];
    SceneObject& root = slot.root->Object();
    const Vec2 home = slot.root->AnchoredPosition();
    // Set before Drop, which starts at the same moment but is planned after this step; its rebind
    // then leaves the podium alone.
    _podiumLanding = true;
    const auto me = std::ranges::find_if(_plan->After, &ClearRankingRow::IsMe);
    const ClearRankingRow mine = me != _plan->After.end() ? *me : ClearRankingRow{};
    // Runs while the slot is scaled to 0, so the change of occupant is not seen. The slot is put
    // 200 below home for the winner to rise from there.
    const auto showMe = [this, slot, mine, home] {
        if (slot.avatar)
        {
            SpritePtr avatar =
                Leaderboard::LeaderboardProfileIcons::Find(_profile, Profile::ProfileItemKind::Avatar, mine.AvatarId);
            slot.avatar->SetEnabled(avatar != nullptr);
            slot.avatar->SetSprite(std::move(avatar));
        }
        if (slot.nickname)
            slot.nickname->SetText(mine.Nickname);
        slot.root->SetAnchoredPosition(home + Vec2{0.0f, -200.0f});
    };
    // The beats add up to PodiumLandDuration: 0.167 + 0.4 + 0.1 + 0.167 + 0.1 + 0.4 = 1.334
    // seconds. The continue prompt is timed by that constant, so change both together.
    Keep(Sequence(*this)
             .Append(UiTween::MoveY(*slot.root, home.y - 120.0f, OwnerFall).Ease(Ease::InQuad))
             .Join(Tween::Scale(root, 0.0f, OwnerFall))
             .AppendCallback(showMe)
             .Append(UiTween::MoveY(*slot.root, home.y + WinnerOvershoot, WinnerRise).Ease(Ease::OutQuad))
             .Join(Tween::Scale(root, WinnerRiseScale, WinnerRise).Ease(Ease::OutBack))
             .Append(UiTween::MoveY(*slot.root, home.y, Settle1))
             .Join(Tween::Scale(root, 0.95f, Settle1))
             .Append(Tween::Scale(root, 1.05f, Settle2))
             .AppendInterval(FlashDelay)
             .AppendCallback([this, rootRef = slot.root] {
                 if (rootRef)
                 {
                     rootRef->Object().SetLocalScale(1.0f);
                     PlaySparkle(CentreIn(*rootRef, *_iconLayer), {});
                 }
                 Sound(AudioLibrarySounds::OtterRace_Win);
                 Haptic();
             })
             .AppendInterval(ReflowDelay)
             .AppendCallback([this, rootRef = slot.root, home] {
                 if (rootRef)
                     rootRef->SetAnchoredPosition(home);
                 // Cleared before the Bind, which would otherwise skip the podium and leave it
                 // without its final data.
                 _podiumLanding = false;
                 Bind(_plan->After);
             })
             .Unscaled());
}

// Bind sets every row to scale 1 and changes _myRankShown, so the lifted row's scale is read first
// and then given to the row at the new rank. Without this the row would snap flat before Drop
// lands it.
void ClearRankingPopup::RebindKeepingLift(int rank)
{
    const Ref<UiRect> lifted = RowAt(_myRankShown);
    const float scale = lifted ? lifted->Object().LocalScale().x : 1.0f;
    Bind(_plan->After);
    if (const Ref<UiRect> mine = RowAt(rank))
        mine->Object().SetLocalScale(scale);
}

void ClearRankingPopup::Drop()
{
    // Taken out of the member before it runs, because the rebind assigns to _pendingSettle and
    // would destroy the function in the middle of its own call.
    if (const std::function<void()> settle = std::exchange(_pendingSettle, {}))
        settle();
    // Looked up after the rebind, when _myRankShown holds the new rank.
    const Ref<UiRect> mine = RowAt(_myRankShown);
    if (!mine)
        return;
    SceneObject& row = mine->Object();
    Keep(Sequence(*this)
             .Append(Tween::Scale(row, RowLandScaleUp, RowLandStep).Ease(Ease::OutQuad))
             .Append(Tween::Scale(row, RowLandScaleDown, RowLandStep).Ease(Ease::InQuad))
             .Append(Tween::Scale(row, 1.0f, RowLandStep).Ease(Ease::OutQuad))
             .Unscaled());
    PlayStarsAround(mine);
    Sound(AudioLibrarySounds::ClearRanking_StarBurst);
    Haptic();
}

void ClearRankingPopup::PlaySparkle(Vec2 point, const Ref<SceneObject>& behind) const
{
    if (!_sparkleEffect || !_iconLayer)
        return;
    UiParticlePoof::Play(_sparkleEffect, _iconLayer->Object(), point, behind, Object(), SparkleScale);
}

void ClearRankingPopup::PlayStarsAround(const Ref<UiRect>& row)
{
    if (!row || !_iconLayer)
        return;
    // Without a star effect a plain sparkle marks the landing.
    if (!_rankUpStarEffect)
        return PlaySparkle(CentreIn(*row, *_iconLayer), {});
    UiRect& instance = _iconLayer->CreateChild("RankUpStars");
    instance.SetAnchoredPosition(CentreIn(*row, *_iconLayer));
    UiParticles& stars = instance.Add<UiParticles>(StarScale);
    _rankUpStarEffect.Instantiate(instance.Object());
    _spawned.emplace_back(instance.Object());
    // The emitter's box is measured in the effect's own units. The row's size is first converted
    // to the icon layer's units and then divided by this: at a scale of 100, a row 900 wide gives
    // a box 9 wide.
    const float ownScale = UsableScale(instance.Object().LocalScale().x) * StarScale;
    EmitStarsFromEdges(stars, row->Size() * (WorldScale(*row) / WorldScale(*_iconLayer)) / ownScale);
    // The stars remove themselves once the emission and the linger time are over. KillAll may have
    // destroyed them earlier, hence the check.
    Keep(Tween::DelayedCall(instance, EdgeStarEmit + StarLinger, [object = Ref<SceneObject>(instance.Object())] {
             if (object)
                 object->Destroy();
         }).Unscaled());
}

// Tapping is allowed from the start of the fade, not from its end.
void ClearRankingPopup::ShowContinue(float duration)
{
    Keep(UiTween::Fade(*_continueLabel, 1.0f, duration));
    _gate.MarkContinueShown();
    if (_dimButton)
        _dimButton->SetInteractable(true);
}

void ClearRankingPopup::OnTap()
{
    if (!_gate.TryClose())
        return;
    // The handlers run once the popup has left the stack, when it is released.
    _closedByTap = true;
    Close();
}

// A sink, when set, takes the place of the real playback. Otherwise a failure is only logged, so
// that a missing sound does not break off the step that asked for it.
void ClearRankingPopup::Sound(AudioLibrarySounds sound) const
{
    if (SoundSink)
        return SoundSink(sound);
    Guarded("[ClearRankingPopup] sfx skipped", [sound] { Setting::PlaySFX(sound, 1.0f); }, LogLevel::Warning);
}

void ClearRankingPopup::Haptic() const
{
    Guarded("[ClearRankingPopup] haptic skipped", [] { RewardArrivalHaptic::Pulse(); }, LogLevel::Warning);
}

// Entry k is the view of rank k + 1. It is null when the view is absent or inactive, so RowAt also
// answers null for ranks beyond the end of the board.
std::array<Ref<UiRect>, ClearRankingPopup::RowCount> ClearRankingPopup::RowRects() const
{
    std::array<Ref<UiRect>, RowCount> rects;
    for (int k = 0; k < RowCount; ++k)
    {
        const UiComponent* view =
            IsArena() ? static_cast<const UiComponent*>(_arenaRows[k].Get()) : _weeklyRows[k].Get();
        if (view && view->Object().IsActiveSelf())
            rects[k] = view->GetRect();
    }
    return rects;
}

Ref<UiRect> ClearRankingPopup::RowAt(int rank) const
{
    if (rank < 1 || rank > RowCount)
        return nullptr;
    return RowRects()[rank - 1];
}

Ref<Label> ClearRankingPopup::ScoreTextAt(int rank) const
{
    // Checks the rank's range and the view in one go, before the array is indexed.
    if (!RowAt(rank))
        return nullptr;
    return IsArena() ? _arenaRows[rank - 1]->MedalCountLabel() : _weeklyRows[rank - 1]->ScoreText();
}

Ref<UiRect> ClearRankingPopup::ScoreTargetAt(int rank) const
{
    if (!RowAt(rank))
        return nullptr;
    if (IsArena())
        return _arenaRows[rank - 1]->MedalBoxRect();
    const Ref<Image> icon = _weeklyRows[rank - 1]->ScoreIcon();
    return icon ? Ref<UiRect>(icon->GetRect()) : nullptr;
}

// Both lists are emptied before they are walked, so nothing run by a kill or a destroy can alter
// the list in use. Tweens go first because they drive the spawned objects.
void ClearRankingPopup::KillAll()
{
    for (const Tween& tween : std::exchange(_tweens, {}))
        tween.Kill();
    for (const Ref<SceneObject>& spawned : std::exchange(_spawned, {}))
    {
        if (spawned)
            spawned->Destroy();
    }
}

void ClearRankingPopup::OnRelease()
{
    // Comes before the plan is reset below, because the callbacks of running tweens read _plan.
    KillAll();
    UI_Popup::OnRelease();
    if (_dimButton)
        _dimButton->ClearEvents();
    // Handlers hear only of a close by tap; a release for another reason drops them in silence.
    // The flag is cleared as it is read, so it does not carry over to the next use.
    if (std::exchange(_closedByTap, false))
        Closed.RaiseGuardedAs("[ClearRankingPopup] closed handler failed");
    Closed.Clear();
    _plan.reset();
}
} // namespace Pourwell::ClearRanking
