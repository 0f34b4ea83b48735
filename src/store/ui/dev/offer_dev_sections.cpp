#include "store/ui/dev/offer_dev_sections.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/errors.h"
#include "platform/segments/game_segments.h"
#include "server/time/server_time.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/christmas.h"
#include "store/offers/iap_tier_lock.h"
#include "store/offers/supply_drop.h"
#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/promo/seasonal_pack_popups.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::Store
{
namespace
{
constexpr const char* AutoOpenAgain = "다음 로비 진입에 자동 팝업이 다시 뜹니다";
constexpr const char* BlackFridayFreeGrant = "blackfriday2026_free";

std::int64_t Now()
{
    return Server::ServerTime::NowUnix();
}

template <typename Popup, typename Show>
void Preview(Show&& show)
{
    if (const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>())
        show(*popup);
}
} // namespace

OfferDevSection::OfferDevSection(DevStatus status, std::function<void()> closePopup)
    : _status(std::move(status)), _closePopup(std::move(closePopup))
{
    if (!_closePopup)
        throw ArgumentError("closePopup");
}

void OfferDevSection::Done(const std::string& message) const
{
    if (_status)
        _status(DevStatusKind::Done, message);
}

std::string OfferDevSection::Format(std::int64_t seconds)
{
    return Pourwell::Format("{0}d {1:00}:{2:00}", seconds / 86400, (seconds % 86400) / 3600, (seconds % 3600) / 60);
}

std::string OfferDevSection::WindowText(std::int64_t startUnix, std::int64_t endUnix)
{
    const std::int64_t now = Now();
    if (now < startUnix)
        return "시작 " + Format(startUnix - now) + " 전";
    if (now < endUnix)
        return "남은 " + Format(endUnix - now);
    return "기간 끝";
}

void BlackFridayDevSection::Build(IDevTabBuilder& builder)
{
    constexpr const char* Overwritten = "기간을 덮어썼습니다. 로비 · 상점을 다시 열면 반영됩니다";
    builder.Section("Black Friday");
    builder.Buttons("기간 덮어쓰기", {{"지금부터 1시간", [this] { SetPeriod(0, 3600, Overwritten); }},
                                      {"지금부터 4일", [this] { SetPeriod(0, 345600, Overwritten); }},
                                      {"1분 뒤 끝", [this] { SetPeriod(-3600, 60, Overwritten); }},
                                      {"서버 값으로", [this] {
                                           BlackFridayRuntime::SetDevPeriod(0, 0);
                                           Done("서버 값으로 돌아갔습니다");
                                       }}});
    std::vector<DevButtonItem> tiers;
    for (const int tier : {2, 3, 4})
        tiers.emplace_back(Pourwell::Format("T{0}", tier), [this, tier] {
            ClosePopup();
            Preview<BlackFridayPackPopup>([tier](BlackFridayPackPopup& popup) { popup.SetPreview(tier); });
        });
    builder.Buttons("티어 미리보기", std::move(tiers));
    builder.Buttons("기록", {{"구매 · 수령 기록 지우기",
                              [this] {
                                  PlayerData::SetBlackFridayPackTier(0);
                                  PlayerData::SetBlackFridayFreeClaimed(false);
                                  PlayerData::RemoveStoreTransactionProcessed(BlackFridayFreeGrant);
                                  Done("구매 · 수령 기록을 지웠습니다");
                              }},
                             {"자동 팝업 다시 띄우기",
                              [this] {
                                  BlackFridayRuntime::ResetAutoOpen();
                                  Done(AutoOpenAgain);
                              }},
                             {"가격 칸 고정 풀기", [this] {
                                  IapTierLock::Clear(IapTierLock::BlackFridayFamily);
                                  Done("다음에 볼 때 지금 세그먼트 티어로 다시 고정합니다");
                              }}});
    builder.Label("세그먼트 티어", FormatTier(), FormatTier);
    builder.Label("상태", FormatStatus(), FormatStatus);
}

void BlackFridayDevSection::SetPeriod(std::int64_t startOffset, std::int64_t endOffset, const char* report) const
{
    const std::int64_t now = Now();
    BlackFridayRuntime::SetDevPeriod(now + startOffset, now + endOffset);
    Done(report);
}

std::string BlackFridayDevSection::FormatTier()
{
    const BlackFridayTier* tier = BlackFridayRuntime::PickTier();
    const std::string pack = tier ? Pourwell::Format("T{0} 칸", tier->Tier) : std::string("설정 없음");
    const int segmentTier = Platform::GameSegments::IapTier();
    return segmentTier == 0 ? "없음 → " + pack : Pourwell::Format("T{0} → {1}", segmentTier, pack);
}

std::string BlackFridayDevSection::FormatStatus()
{
    const BlackFridayPeriod& period = BlackFridayRuntime::Period();
    if (!period.IsConfigured())
        return "꺼짐 (서버 값 없음)";
    const int bought = PlayerData::BlackFridayPackTier();
    const std::string purchase =
        bought == 0 ? std::string("미구매")
                    : Pourwell::Format(PlayerData::BlackFridayFreeClaimed() ? "T{0} 구매 · 무료 칸 수령"
                                                                            : "T{0} 구매 · 무료 칸 대기",
                                       bought);
    return Pourwell::Format("{0}, 팩 {1} ({2}), 코인 +{3}%", WindowText(period.StartUnix, period.EndUnix),
                            BlackFridayRuntime::GetStatus().Phase, purchase, period.CoinBonusPercent);
}

void ChristmasDevSection::Build(IDevTabBuilder& builder)
{
    constexpr const char* Overwritten = "기간을 덮어썼습니다. 로비를 다시 열거나 다음 판에서 반영됩니다";
    builder.Section("Christmas");
    builder.Buttons("기간 덮어쓰기", {{"지금부터 1시간", [this] { SetPeriod(0, 3600, Overwritten); }},
                                      {"지금부터 31일", [this] { SetPeriod(0, 2678400, Overwritten); }},
                                      {"1분 뒤 끝", [this] { SetPeriod(-3600, 60, Overwritten); }},
                                      {"설정 값으로", [this] {
                                           ChristmasRuntime::SetDevPeriod(0, 0);
                                           Done("설정 값으로 돌아갔습니다");
                                       }}});
    builder.Buttons("팝업",
                    {{"패키지 팝업 열기", [this] {
                          ClosePopup();
                          Preview<ChristmasPackPopup>([](ChristmasPackPopup& popup) { popup.Set("lobby_icon"); });
                      }}});
    builder.Buttons("기록", {{"구매 기록 지우기",
                              [this] {
                                  PlayerData::SetChristmasPackOwned(false);
                                  Done("구매 기록을 지웠습니다(프로필 아바타·프레임은 그대로)");
                              }},
                             {"자동 팝업 다시 띄우기", [this] {
                                  ChristmasRuntime::ResetAutoOpen();
                                  Done(AutoOpenAgain);
                              }}});
    builder.Label("상태", FormatStatus(), FormatStatus);
}

void ChristmasDevSection::SetPeriod(std::int64_t startOffset, std::int64_t endOffset, const char* report) const
{
    const std::int64_t now = Now();
    ChristmasRuntime::SetDevPeriod(now + startOffset, now + endOffset);
    Done(report);
}

std::string ChristmasDevSection::FormatStatus()
{
    const std::int64_t start = ChristmasRuntime::StartUnix();
    const std::int64_t end = ChristmasRuntime::EndUnix();
    if (start >= end)
        return "설정 없음";
    const bool owned = PlayerData::IsInitialized() && PlayerData::ChristmasPackOwned();
    return Pourwell::Format("{0} ({1}), 팩 {2}, 노출 {3}", WindowText(start, end),
                            ChristmasRuntime::HasDevPeriod() ? "덮어씀" : "설정 값", owned ? "구매함" : "미구매",
                            ChristmasRuntime::GetPackStatus().IsVisible ? "True" : "False");
}

void SupplyDropDevSection::Build(IDevTabBuilder& builder)
{
    builder.Section("Supply Drop");
    std::vector<DevButtonItem> tiers;
    for (const int tier : {1, 2, 3, 4})
        tiers.emplace_back(Pourwell::Format("T{0}", tier), [this, tier] {
            ClosePopup();
            Preview<SupplyDropPopup>([tier](SupplyDropPopup& popup) { popup.SetPreview(tier); });
        });
    builder.Buttons("티어 미리보기", std::move(tiers));
    builder.Buttons("기록", {{"이번 회차 구매 기록 지우기",
                              [this] {
                                  PlayerData::SetSupplyDropPurchasedAt(0);
                                  Done("구매 기록을 지웠습니다");
                              }},
                             {"자동 팝업 다시 띄우기", [this] {
                                  SupplyDropRuntime::ResetAutoOpen();
                                  Done(AutoOpenAgain);
                              }}});
    builder.Label("세그먼트 티어", FormatTier(), FormatTier);
    builder.Label("상태", FormatStatus(), FormatStatus);
}

std::string SupplyDropDevSection::FormatTier()
{
    const int tier = Platform::GameSegments::IapTier();
    return tier == 0 ? std::string("없음 (폴백 T1)") : Pourwell::Format("T{0}", tier);
}

std::string SupplyDropDevSection::FormatStatus()
{
    const SupplyDropStatus status = SupplyDropRuntime::GetStatus();
    if (!status.IsVisible)
        return "숨김 (회차 밖 · Lv.60 미만 · 이번 회차 구매)";
    const std::int64_t seconds = status.RemainingSeconds;
    return Pourwell::Format("노출 중, 남은 {0}d {1:00}:{2:00}", seconds / 86400, (seconds % 86400) / 3600,
                            (seconds % 3600) / 60);
}

void RegisterOfferDevSections()
{
    FeatureRegistry::Register("StoreOffers")
        .DevSection(DevSectionOf<SupplyDropDevSection>("Supply Drop"))
        .DevSection(DevSectionOf<BlackFridayDevSection>("Black Friday"))
        .DevSection(DevSectionOf<ChristmasDevSection>("Christmas"));
}
} // namespace Pourwell::Store
