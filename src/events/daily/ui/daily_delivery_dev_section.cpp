/*
 * Adds developer rows that change the delivery's progress and show its state. The progress buttons
 * and the start day field run an action and hand its answer to Changed, which tells a failed save
 * or clears the lobby's auto-open state. The status labels get a function beside their first text,
 * from which the value can be read afresh. Whether a claim is possible and the time left both come
 * from Synced, so reading them also syncs the service.
 */
#include "events/daily/ui/daily_delivery_dev_section.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "base/numbers.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/ui/daily_delivery_popup.h"
#include "events/daily/ui/daily_feature.h"
#include "server/time/server_time.h"
#include "ui/ui_manager.h"

namespace Pourwell::Daily
{
namespace
{
constexpr int DayCount = 7;
constexpr const char* SaveFailed = "저장하지 못했습니다 — 변경되지 않았습니다";
} // namespace

DailyDeliveryDevSection::DailyDeliveryDevSection(DevStatus status, std::function<void()> closePopup)
    : FeatureDevSection(std::move(status), std::move(closePopup), {}, DailyDeliveryRuntime::CreateDevActions)
{
}

DailyDeliverySnapshot DailyDeliveryDevSection::Synced()
{
    // Level 0 stands in while there is no player data, so ClearLevel is not asked before that data
    // is initialized.
    return DailyDeliveryRuntime::Service().Sync(PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0);
}

void DailyDeliveryDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("출석 보상");
    builder.Buttons(
        "진행 상태",
        {{"초기화", [this] { Changed(Dev().Reset(), "출석 진행을 초기화했습니다 (바로 Day 1)"); }},
         {"지금 받기", [this] { Changed(Dev().MakeClaimableNow(), "지금 받을 수 있는 상태로 바꿨습니다"); }},
         {"하루 넘기기", [this] { Changed(Dev().AdvanceOneDay(), "하루 지난 것으로 처리했습니다"); }}});
    builder.IntField("시작 일차", "다음에 받을 Day (앞 칸은 수령 완료로 채움)", _startDay, 1, DayCount, 1,
                     [this](int day) {
                         // Kept in the section, so a tab built again starts with the day last
                         // chosen. An entry of 9 becomes 7.
                         _startDay = Clamp(day, 1, DayCount);
                         Changed(Dev().StartAtDay(_startDay), Format("Day {0}부터 받도록 맞췄습니다", _startDay));
                     });
    builder.Buttons("팝업", {{"지금 열기", [this] { OpenPopup(); }}});
    const auto claimed = [this] { return Format("{0}/{1}", Dev().Read().claimedCount, DayCount); };
    const auto canClaim = [] { return std::string(Synced().CanClaim ? "가능" : "불가"); };
    builder.Label("수령", claimed(), claimed);
    builder.Label("오늘 수령 가능", canClaim(), canClaim);
    builder.Label("다음 자정까지", RemainingText(), RemainingText);
}

void DailyDeliveryDevSection::Changed(bool saved, const std::string& done)
{
    if (!saved)
        return Fail(SaveFailed);
    // The lobby may open the popup by itself again at its next check.
    ResetDailyDeliveryAutoOpen();
    Done(done);
}

void DailyDeliveryDevSection::OpenPopup()
{
    // The popup's Set closes it at once when nothing can be claimed, so the refusal is told here,
    // before this menu is closed.
    if (!Synced().CanClaim)
        return Fail("받을 것이 없습니다 — 먼저 '지금 받기'를 누르세요");
    ClosePopup();
    if (const Ref<DailyDeliveryPopup> popup = GameServices::UI().OpenPopup<DailyDeliveryPopup>())
        popup->Set();
}

std::string DailyDeliveryDevSection::RemainingText()
{
    const DailyDeliverySnapshot snapshot = Synced();
    if (!snapshot.IsUnlocked)
        return "잠김 (Lv.10 미만)";
    // 7265 seconds give "02:01:05"; a midnight already past gives zeros instead of negative parts.
    const std::int64_t seconds = std::max<std::int64_t>(0, snapshot.NextMidnightUnix - Server::ServerTime::NowUnix());
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}
} // namespace Pourwell::Daily
