#include "events/season_pass/ui/season_pass_panel.h"

#include "account/profile/profile_runtime.h"
#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/time.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/ui/season_pass_info_panel.h"
#include "events/season_pass/ui/season_pass_lobby_routing.h"
#include "events/season_pass/ui/season_pass_notice_popup.h"
#include "events/season_pass/ui/season_pass_purchase_popup.h"
#include "events/season_pass/ui/season_pass_row.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/ui_manager.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr float RefreshSeconds = 1.0f;

SeasonPassSnapshot SyncPass()
{
    return SeasonPassRuntime::Service().Sync(PlayerData::ClearLevel());
}
} // namespace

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
    if (!snapshot.IsUnlocked)
        return Close();
    Profile::SeasonPassProfileRewards::Sync();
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
    _progressTween.Kill();
    _scrollTween.Kill();
    _live = false;
    UI_Popup::OnRelease();
}

SeasonPassRow& SeasonPassPanel::RowOf(int tier) const
{
    return *_rows.at(tier);
}

void SeasonPassPanel::Bind(const SeasonPassSnapshot& snapshot, const SeasonPassConfig& table)
{
    _snapshot = snapshot;
    _config = table;
    BindActions();
    _details->Hide();
    _displayedLevel = LevelFromKeys(_config, std::max(0, snapshot.PresentedKeys));
    ScrollTo(static_cast<int>(_displayedLevel), false);
    BindRows();
    AnimateProgress();
    RefreshHeader();
}

void SeasonPassPanel::BindActions()
{
    _closeButton->Rebind([this] { Close(); });
    _infoButton->Rebind([this] { OpenInfo(); });
    _activateButton->Rebind([this] { OpenPurchase(); });
    _scroll->Scrolled.Remove(this);
    _scroll->Scrolled.Add(this, [this] { _details->Follow(); });
}

void SeasonPassPanel::BindRows()
{
    // The red dot marks one card: the first reward that waits to be claimed.
    std::optional<std::pair<int, bool>> dot;
    for (int tier = 0; tier <= _snapshot.Level && tier < SeasonPassConfig::TierCount && !dot; ++tier)
    {
        if (!_snapshot.FreeClaimed[tier])
            dot = {tier, false};
        else if (tier > 0 && _snapshot.IsPremium && !_snapshot.PremiumClaimed[tier])
            dot = {tier, true};
    }
    for (int tier = 0; tier < static_cast<int>(_rows.size()); ++tier)
    {
        SeasonPassRow& row = *_rows[tier];
        const SeasonPassTier& table = _config.Tiers.at(tier);
        const auto actions = [this, tier](bool premium) {
            const bool opensPurchase = premium && !_snapshot.IsPremium;
            return SeasonPassRewardCell::Actions{
                .claim = [this, tier, premium] { Claim(tier, premium); },
                .details = [this, tier, premium,
                            opensPurchase] { opensPurchase ? OpenPurchase() : ShowDetails(tier, premium); },
                .info = [this, tier, premium] { ShowDetails(tier, premium); }};
        };
        row.Free().Bind(table.Free, tier, false, _snapshot, _icons.FreeChestFor(&_config, tier), actions(false),
                        _icons);
        row.Premium().Bind(table.Premium, tier, true, _snapshot, nullptr, actions(true), _icons);
        row.Free().SetRedDot(dot == std::pair{tier, false});
        row.Premium().SetRedDot(dot == std::pair{tier, true});
        row.SetProgress(tier, _displayedLevel);
    }
}

void SeasonPassPanel::AnimateProgress()
{
    const float target = LevelFromKeys(_config, _snapshot.TotalKeys);
    _progressTween.Kill();
    const auto update = [this](float level) {
        _displayedLevel = level;
        for (int tier = 0; tier < static_cast<int>(_rows.size()); ++tier)
            _rows[tier]->SetProgress(tier, level);
    };
    if (!_live || std::abs(target - _displayedLevel) < 1e-4f)
        return update(target);
    const float duration = Clamp((target - _displayedLevel) * 0.35f, 0.4f, 2.5f);
    _progressTween = Tween::Value<float>(*this, _displayedLevel, target, duration, update)
                         .Ease(Ease::InOutSine)
                         .Unscaled()
                         .OnComplete([this] {
                             ScrollTo(_snapshot.Level, true);
                             if (!_snapshot.NeedsIntroduction && _snapshot.SettlementReward.IsEmpty())
                                 SeasonPassRuntime::Service().MarkPresented();
                         });
}

void SeasonPassPanel::ScrollTo(int tier, bool animated)
{
    _scrollTween.Kill();
    _scroll->StopMovement();
    UiRect& content = *_scroll->Content();
    const float span = std::max(0.0f, content.Height() - _scroll->Viewport().Height());
    const float offset = Clamp(static_cast<float>(std::max(0, tier - 1)) * RowHeight, 0.0f, span);
    if (!animated)
    {
        content.SetAnchoredY(offset);
        return;
    }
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
    if (lastTier && _snapshot.RequiredKeys > 0)
        progress %= _snapshot.RequiredKeys;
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
    _bankLock->Object().SetActive(!_snapshot.IsPremium);
    _activateLabel->SetText(Loc::Get(_snapshot.IsPremium ? LocKey::Store_Activated : LocKey::Store_Activate));
    _activateButton->SetInteractable(!_snapshot.IsPremium);
    _activateGroup->SetAlpha(_snapshot.IsPremium ? DisabledAlpha : 1.0f);
}

void SeasonPassPanel::Claim(int tier, bool premium)
{
    if (!_live)
        return;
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
    SeasonPassRewardCell& cell = premium ? _rows[tier]->Premium() : _rows[tier]->Free();
    _snapshot = SyncPass();
    BindRows();
    RefreshHeader();
    cell.PlayClaim();
    RewardFly::Play(cell.Card(), _icons.Flights(*reward));
}

void SeasonPassPanel::ShowDetails(int tier, bool premium)
{
    SeasonPassRewardCell& cell = premium ? _rows[tier]->Premium() : _rows[tier]->Free();
    std::vector<SeasonPassRewardIcons::Entry> entries;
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
    if (entries.size() <= 1)
        return _details->Hide();
    _details->Show(entries, cell.InfoTarget());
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
    _noticeShown = true;
    if (const Ref<SeasonPassNoticePopup> notice = GameServices::UI().OpenPopup<SeasonPassNoticePopup>())
    {
        notice->Set(ended, _snapshot.EndUnix, [this, ended] {
            SeasonPassRuntime::Service().MarkPresented();
            if (!ended)
                OpenInfo();
        });
    }
}

void SeasonPassPanel::OnUpdate()
{
    UI_Popup::OnUpdate();
    if (!_live)
        return;
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < RefreshSeconds)
        return;
    _elapsed = 0.0f;
    const SeasonPassSnapshot snapshot = SyncPass();
    if (snapshot.SeasonId != _snapshot.SeasonId)
    {
        _noticeShown = false;
        Bind(snapshot, SeasonPassRuntime::Config());
        ShowNoticeIfDue();
        return;
    }
    const bool changed = snapshot.TotalKeys != _snapshot.TotalKeys || snapshot.IsPremium != _snapshot.IsPremium;
    _snapshot = snapshot;
    if (changed)
    {
        BindRows();
        AnimateProgress();
    }
    RefreshHeader();
}
} // namespace Pourwell::SeasonPass
