/*
 * Runs the season pass screen from one cached snapshot. Set syncs with the service, and Bind
 * spreads the result over rows, progress and header; from then on OnUpdate syncs again about once
 * a second, and OnLateUpdate keeps the rows in step with the scroll position. Rows are pooled:
 * each tier has a slot, filled while the tier is in view or next to it. Claims, purchases, the
 * notice and the regular sync wait for _live, which Set raises and OnRelease drops.
 */
#include "events/season_pass/ui/season_pass_panel.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/animation/ui_particles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/time.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/season_pass/season_pass_profile_rewards.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_info_panel.h"
#include "events/season_pass/ui/season_pass_lobby_routing.h"
#include "events/season_pass/ui/season_pass_notice_popup.h"
#include "events/season_pass/ui/season_pass_purchase_popup.h"
#include "events/season_pass/ui/season_pass_row.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/effects/reward_sounds.h"
#include "ui/effects/ui_bursts.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr float RefreshSeconds = 1.0f;
constexpr float OpenSlideSeconds = 0.3f;
constexpr float OpenFadeSeconds = 0.22f;
constexpr float ReferenceHeight = 1920.0f;
constexpr float HaloSeconds = 0.6f;

// The walk starts at the parent, so an object does not count as being under itself.
bool IsUnder(const SceneObject& object, const SceneObject& ancestor)
{
    for (const SceneObject* node = object.Parent().Get(); node; node = node->Parent().Get())
    {
        if (node == &ancestor)
            return true;
    }
    return false;
}

SeasonPassSnapshot SyncPass()
{
    return SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
}
} // namespace

// RequiredKeys is the cost of one step, not a running total, so each step passed is taken off the
// keys. If tiers 1 and 2 cost 10 and 20 and are the last, 15 keys give 1 + 5/20 = 1.25, and 30 or
// more give 2. Tier 0 costs nothing and an empty table gives 0. Keys must not be negative; then a
// step that costs 0 is passed without a division.
float SeasonPassPanel::LevelFromKeys(const SeasonPassConfig& table, int keys)
{
    const int lastTier = static_cast<int>(table.Tiers.size()) - 1;
    for (int tier = 1; tier <= lastTier; ++tier)
    {
        const int required = table.Tiers[tier].RequiredKeys;
        if (keys < required)
            return static_cast<float>(tier - 1) + static_cast<float>(keys) / static_cast<float>(required);
        keys -= required;
    }
    return static_cast<float>(std::max(0, lastTier));
}

// Scrolled by 1000 in a viewport of 1200, the rows in view are 2 to 5, so the result is {1, 6}
// when there are enough tiers. A list pulled above its top counts as not scrolled. tierCount must
// be at least 1, or the bounds given to std::clamp would cross; UpdateVisibleRows returns early
// for an empty list.
std::pair<int, int> SeasonPassPanel::VisibleTiers(float scrolled, float viewportHeight, int tierCount)
{
    const float y = std::max(0.0f, scrolled);
    const int first = std::clamp(static_cast<int>(std::floor(y / RowHeight)) - 1, 0, tierCount - 1);
    const int last =
        std::clamp(static_cast<int>(std::floor((y + viewportHeight) / RowHeight)) + 1, first, tierCount - 1);
    return {first, last};
}

// Minutes are cut off, not rounded: 100000 seconds give "1d 03h". An end that has passed reads "0d
// 00h".
std::string SeasonPassPanel::RemainingText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(0, seconds);
    return Format("{0}d {1:00}h", seconds / 86400, seconds % 86400 / 3600);
}

void SeasonPassPanel::Set(std::string_view entry)
{
    Initialize();
    _live = true;
    _noticeShown = false;
    const SeasonPassSnapshot snapshot = SyncPass();
    // A locked season closes the panel before anything is bound, so no view is reported and no
    // notice opens.
    if (!snapshot.IsUnlocked)
        return Close();
    SeasonPassProfileRewards::Sync();
    Bind(snapshot, SeasonPassRuntime::Config());
    Guarded(
        "[SeasonPass] View analytics skipped",
        [&] {
            Analytics::AnalyticsEvents::PassView(entry.empty() ? EntryLobby : entry, snapshot.IsPremium,
                                                 std::max(0, snapshot.Level));
        },
        LogLevel::Warning);
    ShowNoticeIfDue();
}

void SeasonPassPanel::OnRelease()
{
    _openRig.Kill();
    // Killing the rig can stop the slide midway, so the body is put back to its rests, if the rig
    // has taken any.
    if (_openRig.HasRests())
        _openRig.SnapRests(OpenSteps());
    _progressTween.Kill();
    _scrollTween.Kill();
    _live = false;
    UI_Popup::OnRelease();
}

// Built anew for each use, so the distance follows the body's present height. ReferenceHeight
// stands in while the body has no height yet, as the slide would otherwise have no length.
std::vector<PanelRigStep> SeasonPassPanel::OpenSteps() const
{
    // It rises from one of its heights below, as it fades in.
    const float height = _body->Height() > 0.0f ? _body->Height() : ReferenceHeight;
    return {{.target = _body, .duration = OpenSlideSeconds, .offset = {0.0f, -height}, .slideEase = Ease::OutCubic}};
}

void SeasonPassPanel::PlayOpenAnimation()
{
    Initialize();
    _openRig.Kill();
    _openRig.PlayOpen(*this, *_openGroup, OpenSteps(), {.openFade = OpenFadeSeconds}, [this] { OnOpenComplete(); });
}

void SeasonPassPanel::PlayCloseAnimation(std::function<void()> onComplete)
{
    // Input goes off before the slide out begins, so a tap on the leaving panel can't claim or
    // open anything.
    SetReceivesInput(false);
    _openRig.PlayClose(*this, *_openGroup, OpenSteps(), {}, std::move(onComplete));
}

void SeasonPassPanel::OnEnable()
{
    UI_Popup::OnEnable();
    _stars.Capture();
}

void SeasonPassPanel::OnDisable()
{
    _openRig.Kill();
    if (_openRig.HasRests())
        _openRig.SnapRests(OpenSteps());
    _scrollTween.Kill();
    _stars.Restore();
    UI_Popup::OnDisable();
}

Ref<SeasonPassRow> SeasonPassPanel::RowOf(int tier) const
{
    return tier >= 0 && tier < static_cast<int>(_rows.size()) ? _rows[tier] : nullptr;
}

// The cell belongs to a pooled row that may serve another tier after a scroll, so use the pointer
// at once and don't keep it. It is null when the tier has no row.
SeasonPassRewardCell* SeasonPassPanel::CellOf(int tier, bool premium) const
{
    const Ref<SeasonPassRow> row = RowOf(tier);
    if (!row)
        return nullptr;
    return premium ? &row->Premium() : &row->Free();
}

// The order matters. Snapshot and table are stored first because the steps below read them,
// EnsureRows sizes the slots before they are filled, and the list is scrolled before
// UpdateVisibleRows picks the tiers to build.
void SeasonPassPanel::Bind(const SeasonPassSnapshot& snapshot, const SeasonPassConfig& table)
{
    _snapshot = snapshot;
    _config = table;
    BindActions();
    _details->Hide();
    EnsureRows();
    // Progress starts at the level of PresentedKeys, and AnimateProgress then runs it up to that
    // of TotalKeys, so the keys in between are seen to fill the track.
    _displayedLevel = LevelFromKeys(_config, std::max(0, snapshot.PresentedKeys));
    ScrollTo(static_cast<int>(_displayedLevel), false);
    UpdateVisibleRows(true);
    AnimateProgress();
    RefreshHeader();
}

void SeasonPassPanel::EnsureRows()
{
    const int count = static_cast<int>(_config.Tiers.size());
    if (static_cast<int>(_rows.size()) != count)
    {
        // Rows in use go back to the pool before the slots are cleared, or their objects would
        // stay in the list with no slot to reach them by.
        for (int tier = 0; tier < static_cast<int>(_rows.size()); ++tier)
            ReleaseRow(tier);
        _rows.assign(count, nullptr);
    }
    // Forgets the last range, so the next UpdateVisibleRows can't take it for unchanged and skip
    // its work.
    _firstVisible = -1;
    _lastVisible = -1;
    const float listHeight = static_cast<float>(count) * RowHeight;
    _bank->SetAnchoredPosition({0.0f, -listHeight});
    _bank->Object().SetAsLastSibling();
    // The height includes the inset already applied, because ApplyBottomBleed later adds just the
    // change. With 30 tiers the rows take 30 * 370 = 11100, and the bank starts there.
    _scroll->Content()->SetHeight(listHeight + _bank->Height() + _bottomBleed);
}

void SeasonPassPanel::BindActions()
{
    _closeButton->Rebind([this] { Close(); });
    _infoButton->Rebind([this] { OpenInfo(); });
    _activateButton->Rebind([this] { OpenPurchase(); });
    // Bind runs again for a new season, so the earlier handler is removed first; otherwise one
    // scroll would update the rows twice.
    _scroll->Scrolled.Remove(this);
    _scroll->Scrolled.Add(this, [this] {
        UpdateVisibleRows(false);
        _details->Follow();
    });
}

std::optional<std::pair<int, bool>> SeasonPassPanel::RedDotCard() const
{
    // The red dot marks one card: the first reward that waits to be claimed.
    const int last = std::min(_snapshot.Level, static_cast<int>(_snapshot.FreeClaimed.size()) - 1);
    // Goes tier by tier, free card before premium. With premium active, level 3, all free cards
    // claimed and the premium ones claimed up to tier 1, the result is {2, true}. A negative level
    // gives no card.
    for (int tier = 0; tier <= last; ++tier)
    {
        if (!_snapshot.FreeClaimed[tier])
            return std::pair{tier, false};
        const bool premiumWaits =
            tier < static_cast<int>(_snapshot.PremiumClaimed.size()) && !_snapshot.PremiumClaimed[tier];
        // The premium card of tier 0 is passed over: it stands for the perks that ShowDetails
        // lists, so it must not hold the dot.
        if (tier > 0 && _snapshot.IsPremium && premiumWaits)
            return std::pair{tier, true};
    }
    return std::nullopt;
}

void SeasonPassPanel::UpdateVisibleRows(bool rebind)
{
    const int count = static_cast<int>(_rows.size());
    if (count == 0 || _snapshot.SeasonId.empty())
        return;
    const auto [first, last] =
        VisibleTiers(_scroll->Content()->AnchoredPosition().y, _scroll->Viewport().Height(), count);
    // This runs on every scroll and late update, so an unchanged range has to cost next to
    // nothing.
    if (!rebind && first == _firstVisible && last == _lastVisible)
        return;
    _firstVisible = first;
    _lastVisible = last;
    // Rows that left the range are released first, so that the tiers coming in can reuse them in
    // the same pass.
    for (int tier = 0; tier < count; ++tier)
    {
        if (tier < first || tier > last)
            ReleaseRow(tier);
    }
    const std::optional<std::pair<int, bool>> dot = RedDotCard();
    UiRect& content = *_scroll->Content();
    for (int tier = first; tier <= last; ++tier)
    {
        // A row that stays in range keeps its binding unless a rebind is asked for, which it is
        // after the snapshot changes.
        if (_rows[tier] && !rebind)
            continue;
        if (!_rows[tier])
        {
            if (!_unusedRows.empty())
            {
                _rows[tier] = _unusedRows.back();
                _unusedRows.pop_back();
            }
            else
                _rows[tier] = SeasonPassRow::Build(content);
            _rows[tier]->PlaceAt(tier);
            _rows[tier]->Object().SetActive(true);
        }
        BindRow(*_rows[tier], tier, dot);
    }
    // Pooled rows sit among the siblings in any order, so they are put back in tier order, with
    // the bank after them.
    for (int tier = first; tier <= last; ++tier)
        _rows[tier]->Object().SetAsLastSibling();
    _bank->Object().SetAsLastSibling();
}

void SeasonPassPanel::BindRow(SeasonPassRow& row, int tier, std::optional<std::pair<int, bool>> dot)
{
    const SeasonPassTier& table = _config.Tiers.at(tier);
    const auto actions = [this, tier](bool premium) {
        // Fixed when the row is bound, so a purchase takes effect on the card with the next
        // rebind; OnUpdate asks for one when IsPremium changes.
        const bool opensPurchase = premium && !_snapshot.IsPremium;
        return SeasonPassRewardCell::Actions{
            .claim = [this, tier, premium] { Claim(tier, premium); },
            .details = [this, tier, premium,
                        opensPurchase] { opensPurchase ? OpenPurchase() : ShowDetails(tier, premium); },
            .info = [this, tier, premium] { ShowDetails(tier, premium); }};
    };
    row.Free().Bind(table.Free, tier, false, _snapshot, _icons.FreeChestFor(&_config, tier), actions(false), _icons);
    row.Premium().Bind(table.Premium, tier, true, _snapshot, nullptr, actions(true), _icons);
    // An empty dot equals no pair, so neither card is marked.
    row.Free().SetRedDot(dot == std::pair{tier, false});
    row.Premium().SetRedDot(dot == std::pair{tier, true});
    row.SetProgress(tier, _displayedLevel);
}

void SeasonPassPanel::ReleaseRow(int tier)
{
    const Ref<SeasonPassRow> row = _rows[tier];
    if (!row)
        return;
    // The details point at a cell of this row, so they must go before the row is hidden or given
    // to another tier.
    if (_detailsTier == tier)
    {
        _details->Hide();
        _detailsTier = -1;
    }
    // The shared halo may still hang on one of this row's cards. It moves back to the panel, or it
    // would travel with the row to its next tier.
    if (_halo && IsUnder(_halo->Object(), row->Object()))
    {
        _halo->Object().SetActive(false);
        _halo->Object().SetParent(Object());
    }
    // Claim animations are reset while the row still has its tier, so the next one doesn't start
    // in the middle of them.
    row->Free().ResetClaimAnimation();
    row->Premium().ResetClaimAnimation();
    row->Object().SetActive(false);
    _rows[tier] = nullptr;
    _unusedRows.push_back(row);
}

void SeasonPassPanel::AnimateProgress()
{
    const float target = LevelFromKeys(_config, _snapshot.TotalKeys);
    _progressTween.Kill();
    const auto update = [this](float level) {
        // Kept up to date during the run because BindRow reads it: a row that scrolls in halfway
        // shows the same progress as its neighbours.
        _displayedLevel = level;
        for (int tier = 0; tier < static_cast<int>(_rows.size()); ++tier)
        {
            if (_rows[tier])
                _rows[tier]->SetProgress(tier, level);
        }
    };
    // With next to nothing to animate, the value is set at once, without the scroll and the
    // MarkPresented that follow a finished run.
    if (!_live || std::abs(target - _displayedLevel) < 1e-4f)
        return update(target);
    // 0.35 seconds a level within limits: from 2 to 5 takes 1.05 seconds, a rise of 10 levels
    // stops at 2.5, and a small step or a fall takes 0.4.
    const float duration = Clamp((target - _displayedLevel) * 0.35f, 0.4f, 2.5f);
    _progressTween = Tween::Value<float>(*this, _displayedLevel, target, duration, update)
                         .Ease(Ease::InOutSine)
                         .Unscaled()
                         .OnComplete([this] {
                             ScrollTo(_snapshot.Level, true);
                             // While an introduction or a settlement is due, marking is left to
                             // the notice, whose callback does it once the player accepts.
                             if (!_snapshot.NeedsIntroduction && _snapshot.SettlementReward.IsEmpty())
                                 SeasonPassRuntime::Service().MarkPresented();
                         });
}

void SeasonPassPanel::ScrollTo(int tier, bool animated)
{
    // An earlier tween and the list's own movement both stop here, or they would pull the content
    // away from the new target.
    _scrollTween.Kill();
    _scroll->StopMovement();
    UiRect& content = *_scroll->Content();
    const float span = std::max(0.0f, content.Height() - _scroll->Viewport().Height());
    // Keeps the tier before the target in view above it: tier 5 gives 4 * 370 = 1480, or the end
    // of the list if that comes first.
    const float offset = Clamp(static_cast<float>(std::max(0, tier - 1)) * RowHeight, 0.0f, span);
    if (!animated)
    {
        content.SetAnchoredY(offset);
        return;
    }
    // The rows take no taps from here on; OnLateUpdate gives them back once the tween is no longer
    // active.
    _rowsGroup->SetInteractable(false);
    _scrollTween = Tween::Value<float>(*this, content.AnchoredPosition().y, offset, 0.5f,
                                       [&content](float y) { content.SetAnchoredY(y); })
                       .Ease(Ease::InOutSine)
                       .Unscaled();
}

void SeasonPassPanel::RefreshHeader()
{
    const std::int64_t now = _live ? Server::ServerTime::NowUnix() : WallClock::UnixSeconds();
    _timer->SetText(RemainingText(_snapshot.EndUnix - now));
    const bool lastTier = _snapshot.Level >= SeasonPassConfig::TierCount - 1;
    int progress = _snapshot.ProgressKeys;
    // On the last tier the gauge starts over after each full step: 130 keys with 50 required show
    // as 30/50. The check on RequiredKeys also keeps the remainder from dividing by zero.
    if (lastTier && _snapshot.RequiredKeys > 0)
        progress %= _snapshot.RequiredKeys;
    // A full bank on the last tier leaves nothing to fill, so the gauge shows the maximum text and
    // a full bar.
    const bool bankFull = lastTier && _snapshot.BonusCoins >= _snapshot.BonusCap;
    _keys->SetText(bankFull ? Loc::Get(LocKey::Common_Max) : Format("{0}/{1}", progress, _snapshot.RequiredKeys));
    const float ratio =
        _snapshot.RequiredKeys < 1 ? 0.0f : static_cast<float>(progress) / static_cast<float>(_snapshot.RequiredKeys);
    _keyFill->SetValue(bankFull ? 1.0f : ratio);
    _tierLabel->SetText(std::to_string(_snapshot.Level));
    _bankFill->SetValue(_snapshot.BonusCap < 1
                            ? 0.0f
                            : static_cast<float>(_snapshot.BonusCoins) / static_cast<float>(_snapshot.BonusCap));
    _bankLabel->SetText(Format("{0:N0}/{1:N0}", _snapshot.BonusCoins, _snapshot.BonusCap));
    _bankDesc->SetText(Loc::Get(LocKey::Pass_BonusBankDesc, Format("{0:N0}", _config.BonusCoins), _config.BonusKeys));
    _bankLock->Object().SetActive(!_snapshot.IsPremium);
    _activateLabel->SetText(Loc::Get(_snapshot.IsPremium ? LocKey::Store_Activated : LocKey::Store_Activate));
    _activateButton->SetInteractable(!_snapshot.IsPremium);
    _activateGroup->SetAlpha(_snapshot.IsPremium ? DisabledAlpha : 1.0f);
}

void SeasonPassPanel::Claim(int tier, bool premium)
{
    if (!_live)
        return;
    // The service has the last word: without a reward nothing on the panel changes. The season id
    // is that of the snapshot on screen, so the claim names the season the player was looking at.
    const std::optional<SeasonPassReward> reward =
        SeasonPassRuntime::Service().TryClaim(_snapshot.SeasonId, tier, premium);
    if (!reward)
        return;
    Guarded(
        "[SeasonPass] Claim analytics skipped",
        [&] {
            Analytics::AnalyticsEvents::PassClaim(_snapshot.SeasonId, tier, premium ? "premium" : "free",
                                                  SeasonPassRuntime::RewardsValue(*reward));
        },
        LogLevel::Warning);
    // Syncs and rebinds before the effects, so the card, the red dot and the header already
    // reflect the claim when the animation starts.
    _snapshot = SyncPass();
    UpdateVisibleRows(true);
    RefreshHeader();
    // Looked up after the rebind. A tier without a row still has its claim; just the effects are
    // left out.
    SeasonPassRewardCell* cell = CellOf(tier, premium);
    if (!cell)
        return;
    cell->PlayClaim();
    PlayHalo(*cell);
    RewardClaimSfx::Play();
    RewardFly::Play(cell->Card(), _icons.Flights(*reward));
}

void SeasonPassPanel::PlayHalo(SeasonPassRewardCell& cell)
{
    UiRect& card = cell.Card();
    // One halo is made at the first claim and then moved from card to card, so a new claim takes
    // it from the last one.
    if (!_halo)
    {
        Image& halo = Kit::Picture(card, "SeasonPassRewardHalo", "common/ring", {{}, card.Size()});
        // The ring lies within the card, so it must not catch the taps meant for it.
        halo.SetHitTarget(false);
        halo.SetColor(Color::Hex(0xffd54a, 0.9f));
        _halo = halo.GetRect();
    }
    SceneObject& halo = _halo->Object();
    halo.SetParent(card.Object());
    halo.SetAsFirstSibling();
    // The last run left the halo swollen to 1.25 and perhaps sized for another card, so size and
    // scale are set again.
    _halo->Place(Anchor::Center, {}, card.Size());
    halo.SetLocalScale(1.0f);
    halo.SetActive(false);
    halo.SetActive(true);
    // It swells out of the card and fades, as sparks burst along the card's edge.
    Tween::KillAll(halo);
    Tween::Scale(halo, 1.25f, HaloSeconds).Ease(Ease::OutCubic).Unscaled();
    Tween::Progress(halo, HaloSeconds, [image = halo.Get<Image>()](float progress) {
        if (image)
            image->SetAlpha(1.0f - progress);
    }).Unscaled();
    UiParticlePoof::Play(UiParticlePoof::Sparkles(), card.Object(), {}, halo, card.Object(),
                         UiParticles::DefaultParticleScale);
}

void SeasonPassPanel::ShowDetails(int tier, bool premium)
{
    SeasonPassRewardCell* cell = CellOf(tier, premium);
    if (!cell)
        return;
    std::vector<SeasonPassRewardIcons::Entry> entries;
    // The first premium card lists fixed perks in place of the table's rewards.
    if (premium && tier == 0)
    {
        entries = {{_icons.PremiumHeart, Loc::Get(LocKey::Pass_PerkLives, 8)},
                   {_icons.Profile, Loc::Get(LocKey::Pass_PerkStyle)}};
    }
    else
    {
        const SeasonPassTier& table = _config.Tiers.at(tier);
        entries = _icons.Describe(premium ? table.Premium : table.Free);
    }
    // A single reward needs no list, so whatever list is open closes instead.
    if (entries.size() <= 1)
    {
        _detailsTier = -1;
        return _details->Hide();
    }
    _details->Show(entries, cell->InfoTarget());
    // Remembered so that ReleaseRow can hide the details when this tier's row scrolls away.
    _detailsTier = tier;
}

void SeasonPassPanel::OpenInfo()
{
    if (const Ref<SeasonPassInfoPanel> info = GameServices::UI().OpenPopup<SeasonPassInfoPanel>())
        info->Set();
}

void SeasonPassPanel::OpenPurchase()
{
    if (!_live || _snapshot.IsPremium)
        return;
    if (const Ref<SeasonPassPurchasePopup> purchase = GameServices::UI().OpenPopup<SeasonPassPurchasePopup>())
        purchase->Set(SeasonPassPurchasePopup::EntryPanel);
}

void SeasonPassPanel::ShowNoticeIfDue()
{
    if (_noticeShown || !_live || !SeasonPassLobbyRouting::ShouldShowNotice(_snapshot))
        return;
    const bool ended = SeasonPassLobbyRouting::IsSeasonEnded(_snapshot);
    // Set before the popup opens, so the notice comes up once for a season; a new season id or
    // another Set clears it.
    _noticeShown = true;
    if (const Ref<SeasonPassNoticePopup> notice = GameServices::UI().OpenPopup<SeasonPassNoticePopup>())
    {
        // The case is captured as it was when the notice opened, because _snapshot goes on being
        // replaced while the player reads.
        notice->Set(ended, _snapshot.EndUnix, [this, ended] {
            SeasonPassRuntime::Service().MarkPresented();
            if (!ended)
                OpenInfo();
        });
    }
}

void SeasonPassPanel::OnUpdate()
{
    _stars.Move(Time::UnscaledDelta());
    if (!_live)
        return;
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < RefreshSeconds)
        return;
    _elapsed = 0.0f;
    const SeasonPassSnapshot snapshot = SyncPass();
    // A new season can bring another table, so everything is bound again and its own notice may
    // open.
    if (snapshot.SeasonId != _snapshot.SeasonId)
    {
        _noticeShown = false;
        Bind(snapshot, SeasonPassRuntime::Config());
        ShowNoticeIfDue();
        return;
    }
    // Compared before _snapshot is overwritten. Rows are rebound for new keys or a purchase alone,
    // while the header is refreshed each time because the time left runs down.
    const bool changed = snapshot.TotalKeys != _snapshot.TotalKeys || snapshot.IsPremium != _snapshot.IsPremium;
    _snapshot = snapshot;
    if (changed)
    {
        UpdateVisibleRows(true);
        AnimateProgress();
    }
    RefreshHeader();
}

void SeasonPassPanel::OnLateUpdate()
{
    // Follows the tween's state on each late update, so the rows also come back when a scroll is
    // killed rather than finished.
    _rowsGroup->SetInteractable(!_scrollTween.IsActive());
    // Comes before the rows are updated, since it changes the viewport height that decides which
    // tiers are in view.
    ApplyBottomBleed();
    UpdateVisibleRows(false);
}

void SeasonPassPanel::ApplyBottomBleed()
{
    // The list runs on under the screen's bottom inset.
    if (!_insetSource)
        return;
    const float inset = std::max(0.0f, _insetSource->OffsetMin().y);
    // Height and viewport move by the difference, so repeated calls don't add up. When the inset
    // goes from 0 to 34, the content grows by 34 and the viewport's lower edge drops by 34; going
    // back to 0 undoes both.
    const float change = inset - _bottomBleed;
    if (std::abs(change) < 1e-3f)
        return;
    UiRect& content = *_scroll->Content();
    content.SetHeight(content.Height() + change);
    UiRect& viewport = _scroll->Viewport();
    viewport.SetOffsetMin({viewport.OffsetMin().x, viewport.OffsetMin().y - change});
    // Set from the full inset rather than the change, since the card's lower offset is 0 in the
    // layout.
    _bankBackground->SetOffsetMin({_bankBackground->OffsetMin().x, -inset});
    _bottomBleed = inset;
}
} // namespace Pourwell::SeasonPass
