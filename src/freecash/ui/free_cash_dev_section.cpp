/*
 * Builds the FreeCash rows of the developer menu and runs their buttons against the live service,
 * manager and popups. The three screen previews ask for the current route first and refuse, naming
 * that route, when the wanted screen does not suit it. They leave out the showing rules and the
 * Mark calls, so a preview does not use up a showing that the player is due. An empty result from
 * Guard ends an action, and label texts go through TryRead, which puts a placeholder where a value
 * cannot be had.
 */
#include "freecash/ui/free_cash_dev_section.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/uuid.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/free_cash_save_data.h"
#include "freecash/ui/free_cash_chance_popup.h"
#include "freecash/ui/free_cash_entry.h"
#include "freecash/ui/free_cash_link_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::FreeCash
{
using Analytics::FreeCashEntryTrigger;

namespace
{
constexpr const char* SaveFailed = "저장에 실패했습니다";

std::string OX(bool value)
{
    return value ? "O" : "X";
}
} // namespace

FreeCashDevSection::FreeCashDevSection(DevStatus status, std::function<void()> closePopup)
    : DevSectionBase(std::move(status), std::move(closePopup),
                     {.log = [](const std::exception& error) { Log::Warning("[FreeCashDev] {0}", error); }})
{
}

void FreeCashDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("FreeCash");
    builder.Buttons("수령 기록·자동 팝업 주기·출석·Earn 대기/원장 초기화 (SDK 연동 상태는 그대로)",
                    {{"로컬 기록 초기화", [this] { Reset(); }}});
    // Goes through the whole routing of FreeCashEntry::Open, so a route that has nothing to open
    // passes without a message, unlike the previews below.
    builder.Buttons("진입", {{"아이콘 탭과 같은 진입", [this] {
                                  ClosePopup();
                                  FreeCashEntry::Open(FreeCashEntryTrigger::LobbyIcon);
                              }}});
    builder.Buttons("화면 미리 보기 — 노출 조건(횟수·결제 여부)을 건너뛰고 지금 상태(미연동/연동)에 맞는 화면을 연다",
                    {{"해금 팝업(NEW!)", [this] { OpenLinkPopup(); }},
                     {"미션 팝업", [this] { OpenMissionPopup(); }},
                     {"특별 찬스: 실패", [this] { OpenChance(false); }},
                     {"특별 찬스: 하트", [this] { OpenChance(true); }}});
    builder.Buttons("Earn 탭 미션 보상 — SDK를 거치지 않고 적립 경로만 탄다",
                    {{"미션 1건 적립", [this] { AccrueEarnGrant(); }}});
    // Each label gets its text now, together with the function that made it and can make it again.
    builder.Label("SDK 상태", FormatStatus(), FormatStatus);
    builder.Label("진입 라우트", FormatRoute(), FormatRoute);
    builder.Label("저장", FormatSave(), FormatSave);
    builder.Label("설정값", FormatConfig(), FormatConfig);
}

void FreeCashDevSection::Reset()
{
    // There are two ways to fail: an empty result means the call gave no answer, while false means
    // that the cleared record was not saved, which is reported here.
    const auto saved = Guard([] { return FreeCashRuntime::Service().ResetForDev(); });
    if (!saved)
        return;
    // The route is worked out after the reset, so the message shows where the entry leads with the
    // cleared record and the unchanged link.
    if (*saved)
        Done("초기화했습니다 → " + FormatRoute());
    else
        Fail(SaveFailed);
}

void FreeCashDevSection::OpenLinkPopup()
{
    // The menu closes before the checks, so it is gone even when the preview is then refused.
    ClosePopup();
    const auto route = Guard([] { return FreeCashRuntime::Service().ResolveRoute(); });
    if (!route)
        return;
    if (*route != FreeCashEntryRoute::LinkPopup)
        return Fail(Format("연동 팝업 대상이 아닙니다 (라우트 {0})", *route));
    if (const Ref<FreeCashLinkPopup> popup = GameServices::UI().OpenPopup<FreeCashLinkPopup>())
        popup->Set(FreeCashEntryTrigger::Unlock);
}

void FreeCashDevSection::OpenMissionPopup()
{
    ClosePopup();
    const auto route = Guard([] { return FreeCashRuntime::Service().ResolveRoute(); });
    if (!route)
        return;
    // The earn popup makes the same check in its own Refresh and would close at once on another
    // route.
    if (!FreeCashEntryPolicy::OpensEarnPopup(*route))
        return Fail(Format("연동 보상을 받은 뒤에만 뜹니다 (라우트 {0})", *route));
    FreeCashEntry::OpenMissionPopup(FreeCashEntryTrigger::AutoDaily);
}

void FreeCashDevSection::OpenChance(bool heart)
{
    ClosePopup();
    const auto route = Guard([] { return FreeCashRuntime::Service().ResolveRoute(); });
    if (!route)
        return;
    // The route picks the mode, because the popup resolves itself as soon as the two disagree:
    // LinkPopup gives Link, and a route that opens the earn popup gives Earn.
    const bool linking = *route == FreeCashEntryRoute::LinkPopup;
    if (!linking && !FreeCashEntryPolicy::OpensEarnPopup(*route))
        return Fail(Format("FreeCash 대상이 아닙니다 (라우트 {0})", *route));
    // Without a callback, a claim made here still pays the link reward, but no continue follows
    // and no caller hears of the outcome. The view is tracked under the same trigger as a real
    // chance.
    if (const Ref<FreeCashChancePopup> popup = GameServices::UI().OpenPopup<FreeCashChancePopup>())
        popup->Set(heart ? ChanceKind::Heart : ChanceKind::Fail,
                   linking ? FreeCashBannerMode::Link : FreeCashBannerMode::Earn, nullptr);
}

void FreeCashDevSection::AccrueEarnGrant()
{
    // A new id for each press, since the service credits an id only once; a fixed one would add
    // nothing from the second press on.
    const std::string grantId = "dev-" + NewCompactUuid();
    const auto accrual = Guard([&] { return FreeCashRuntime::Service().AccrueEarnGrant(grantId); });
    if (!accrual)
        return;
    // A new id should not meet AlreadyCredited, so anything but Accrued is shown as a failed save.
    if (*accrual == EarnGrantAccrual::Accrued)
        Done(Format("적립했습니다 → 대기 {0}건", FreeCashRuntime::Service().PendingEarnGrants()));
    else
        Fail(SaveFailed);
}

std::string FreeCashDevSection::TryRead(const std::function<std::string()>& read)
{
    return TryGet(read).value_or(DevMissingValue);
}

std::string FreeCashDevSection::FormatStatus()
{
    return TryRead([] {
        return std::string(EnumName(FreeCashRuntime::Manager().Status())) +
               (FreeCashRuntime::IsSdkScreenPresented() ? " · 화면 열림" : "");
    });
}

std::string FreeCashDevSection::FormatRoute()
{
    return TryRead([] { return std::string(EnumName(FreeCashRuntime::Service().ResolveRoute())); });
}

std::string FreeCashDevSection::FormatSave()
{
    return TryRead([] {
        // Shows the stored values as they are, read past the service. What the service derives
        // from them, such as the number of fail chances that count for today, is not applied.
        const FreeCashSaveData& save = PlayerData::Feature<FreeCashSaveData>();
        return Format("수령 {0} · 자동 팝업 Lv {1}", OX(save.linkRewardClaimed), save.lastAutoPopupLevel) +
               Format(" · Earn 대기 {0}건 · 원장 {1}", save.pendingEarnGrants, save.creditedEarnGrantKeys.size()) +
               Format(" · 해금 팝업 {0} · 미션 팝업 일 {1}", OX(save.unlockPopupShown), save.missionPopupDay) +
               Format(" · 실패 찬스 {0} · 광고 없음 만료 {1}", save.failChanceCount, save.noAdsUntilUnix);
    });
}

std::string FreeCashDevSection::FormatConfig()
{
    return TryRead([] {
        const FreeCashService& service = FreeCashRuntime::Service();
        const FreeCashConfig& config = service.Config();
        // Sets the configured values beside what the service makes of them for this player. Both
        // configured gold amounts come first, and the one that applies follows in brackets. The
        // hours without ads are the player's own: with NoAdsHours at 24, a player for whom
        // IsAdRoas is false sees 0h.
        return Format("해금 Lv {0} · 연동 {1}/{2}", config.RevealClearLevel, config.LinkReward.Gold,
                      config.LinkGoldPayer) +
               Format(" (내 몫 {0}) · 미션 {1} · 배너 {2}", service.LinkReward().Gold, config.EarnMissionGold,
                      config.EnabledBanners) +
               Format(" · 자리 {0} · 찬스 {1}/일 · 광고 없음 {2}h", config.EnabledEntries, config.FailChancePerDay,
                      service.LinkNoAdsHours()) +
               Format(" · 문구 v{0}", config.CashCopyVersion) +
               Format(" · 조용 등급 {0}({1})", config.QuietTier, service.IsQuietTier() ? "적용" : "해당 없음") +
               " · 원격 " + OX(FreeCashRuntime::HasRemoteConfig());
    });
}
} // namespace Pourwell::FreeCash
