/*
 * Builds the developer tabs of four limited-time offers, where buttons rewrite an offer's dates,
 * tier or records and labels show its present state. A Build method hands the builder callbacks
 * that change the offer's runtime or PlayerData and report through Done, or that close the
 * developer popup and open a preview. The callbacks capture the section, so it must live as long
 * as its buttons can be pressed. The status texts are recomputed from server time and the runtimes
 * on each call. RegisterOfferDevSections makes the tabs known to the feature registry.
 */
#include "store/ui/dev/offer_dev_sections.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/errors.h"
#include "base/strings.h"
#include "platform/segments/game_segments.h"
#include "server/time/server_time.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/christmas.h"
#include "store/offers/iap_tier_lock.h"
#include "store/offers/message_bottle.h"
#include "store/offers/season_gift_runtime.h"
#include "store/offers/supply_drop.h"
#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/promo/seasonal_pack_popups.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "ui/ui_manager.h"

namespace Pourwell::Store
{
namespace
{
// Shared by the four buttons that call an offer's ResetAutoOpen; it says that the popup will
// appear by itself again at the next entry to the lobby.
constexpr const char* AutoOpenAgain = "다음 로비 진입에 자동 팝업이 다시 뜹니다";
// The transaction id that is forgotten together with the claimed flag when the Black Friday
// records are cleared.
constexpr const char* BlackFridayFreeGrant = "blackfriday2026_free";

// Server time rather than the device clock, so the periods written here and the remaining times
// shown are measured alike.
std::int64_t Now()
{
    return Server::ServerTime::NowUnix();
}

// Opens the popup and lets the caller set it up; when none opens, show isn't called.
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
    // The status callback may be empty, since Done checks it, but the preview buttons rely on this
    // one, so an empty one is refused at once.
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
    // Leftover seconds are dropped: 93784 gives "1d 02:03". The call is qualified because this
    // member hides the free function of the same name.
    return Pourwell::Format("{0}d {1:00}:{2:00}", seconds / 86400, (seconds % 86400) / 3600, (seconds % 3600) / 60);
}

std::string OfferDevSection::WindowText(std::int64_t startUnix, std::int64_t endUnix)
{
    // The start is inclusive and the end exclusive: at exactly endUnix the text already says that
    // the period is over.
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
    // The offsets are seconds from now: 345600 is four days, and the pair -3600 and 60 makes a
    // period that began an hour ago and closes in one minute.
    builder.Buttons("기간 덮어쓰기", {{"지금부터 1시간", [this] { SetPeriod(0, 3600, Overwritten); }},
                                      {"지금부터 4일", [this] { SetPeriod(0, 345600, Overwritten); }},
                                      {"1분 뒤 끝", [this] { SetPeriod(-3600, 60, Overwritten); }},
                                      {"서버 값으로", [this] {
                                           // The pair 0, 0 takes the place of an overriding
                                           // period, and the report says that the server's values
                                           // are back.
                                           BlackFridayRuntime::SetDevPeriod(0, 0);
                                           Done("서버 값으로 돌아갔습니다");
                                       }}});
    std::vector<DevButtonItem> tiers;
    for (const int tier : {2, 3, 4})
        tiers.emplace_back(Pourwell::Format("T{0}", tier), [this, tier] {
            // ClosePopup runs before the preview opens. The tier is captured by value because the
            // loop is long over when the button is pressed.
            ClosePopup();
            Preview<BlackFridayPackPopup>([tier](BlackFridayPackPopup& popup) { popup.SetPreview(tier); });
        });
    builder.Buttons("티어 미리보기", std::move(tiers));
    builder.Buttons("기록", {{"구매 · 수령 기록 지우기",
                              [this] {
                                  // The tier, the claimed flag and the processed transaction
                                  // describe one purchase and its free part, so they are cleared
                                  // together; leaving one would keep a trace of the old state.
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
                                  // Drops the price tier held for this family of offers; the
                                  // report says that the next viewing fixes it again from the
                                  // current segment.
                                  IapTierLock::Clear(IapTierLock::BlackFridayFamily);
                                  Done("다음에 볼 때 지금 세그먼트 티어로 다시 고정합니다");
                              }}});
    // The label gets the text of this moment and also the function that can produce it again.
    builder.Label("세그먼트 티어", FormatTier(), FormatTier);
    builder.Label("상태", FormatStatus(), FormatStatus);
}

void BlackFridayDevSection::SetPeriod(std::int64_t startOffset, std::int64_t endOffset, const char* report) const
{
    // The time is read once so that both ends count from the same moment: at 1000000, offsets
    // -3600 and 60 give 996400 to 1000060.
    const std::int64_t now = Now();
    BlackFridayRuntime::SetDevPeriod(now + startOffset, now + endOffset);
    Done(report);
}

std::string BlackFridayDevSection::FormatTier()
{
    // PickTier can yield no tier, which is shown as missing configuration instead of being
    // dereferenced.
    const BlackFridayTier* tier = BlackFridayRuntime::PickTier();
    const std::string pack = tier ? Pourwell::Format("T{0} 칸", tier->Tier) : std::string("설정 없음");
    const int segmentTier = Platform::GameSegments::IapTier();
    // Shows the player's segment beside the pack picked for it, which can differ; segment 0 reads
    // as none.
    return segmentTier == 0 ? "없음 → " + pack : Pourwell::Format("T{0} → {1}", segmentTier, pack);
}

std::string BlackFridayDevSection::FormatStatus()
{
    const BlackFridayPeriod& period = BlackFridayRuntime::Period();
    // Without a configured period there are no dates to describe, so the rest is skipped.
    if (!period.IsConfigured())
        return "꺼짐 (서버 값 없음)";
    const int bought = PlayerData::BlackFridayPackTier();
    // Tier 0 means nothing was bought. Otherwise the claimed flag chooses the wording, either free
    // part received or still waiting, and the tier fills the placeholder.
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
    // 2678400 seconds are 31 days; the other offsets work as in the Black Friday section.
    builder.Buttons("기간 덮어쓰기", {{"지금부터 1시간", [this] { SetPeriod(0, 3600, Overwritten); }},
                                      {"지금부터 31일", [this] { SetPeriod(0, 2678400, Overwritten); }},
                                      {"1분 뒤 끝", [this] { SetPeriod(-3600, 60, Overwritten); }},
                                      {"설정 값으로", [this] {
                                           // As with Black Friday, 0, 0 stands for no override,
                                           // though here the report names the configured values
                                           // rather than the server's.
                                           ChristmasRuntime::SetDevPeriod(0, 0);
                                           Done("설정 값으로 돌아갔습니다");
                                       }}});
    builder.Buttons("팝업",
                    {{"패키지 팝업 열기", [this] {
                          ClosePopup();
                          // The popup is set up through its ordinary Set with the lobby icon as
                          // trigger, not through a preview mode.
                          Preview<ChristmasPackPopup>([](ChristmasPackPopup& popup) { popup.Set("lobby_icon"); });
                      }}});
    builder.Buttons("기록", {{"구매 기록 지우기",
                              [this] {
                                  // Only the ownership flag is cleared; the report points out that
                                  // the profile avatar and frame stay with the player.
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
    // One reading of the clock serves both ends, so the length is exactly endOffset - startOffset.
    const std::int64_t now = Now();
    ChristmasRuntime::SetDevPeriod(now + startOffset, now + endOffset);
    Done(report);
}

std::string ChristmasDevSection::FormatStatus()
{
    const std::int64_t start = ChristmasRuntime::StartUnix();
    const std::int64_t end = ChristmasRuntime::EndUnix();
    // An empty or reversed range, such as 0 to 0, counts as not configured.
    if (start >= end)
        return "설정 없음";
    // The player record is read only once it is initialized; before that the pack shows as not
    // bought.
    const bool owned = PlayerData::IsInitialized() && PlayerData::ChristmasPackOwned();
    // Names whether the dates come from an override or the configuration, since the two look the
    // same as a remaining time.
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
                                  // Sets the recorded purchase time back to 0, which the report
                                  // describes as clearing this round's purchase.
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
    // Tier 0 means that the segment gives none; the text then names T1 as the fallback.
    return tier == 0 ? std::string("없음 (폴백 T1)") : Pourwell::Format("T{0}", tier);
}

std::string SupplyDropDevSection::FormatStatus()
{
    const SupplyDropStatus status = SupplyDropRuntime::GetStatus();
    // The text lists the possible causes, being outside a round, too low a level or a purchase in
    // this round, without telling which one applies.
    if (!status.IsVisible)
        return "숨김 (회차 밖 · Lv.60 미만 · 이번 회차 구매)";
    const std::int64_t seconds = status.RemainingSeconds;
    // Same layout as OfferDevSection::Format, behind a different prefix.
    return Pourwell::Format("노출 중, 남은 {0}d {1:00}:{2:00}", seconds / 86400, (seconds % 86400) / 3600,
                            (seconds % 3600) / 60);
}

void SeasonGiftDevSection::Build(IDevTabBuilder& builder)
{
    constexpr const char* Overwritten = "판매 칸을 덮어썼습니다. 로비 · 상점을 다시 열면 반영됩니다";
    builder.Section("시즌 팩 1+1");
    // The first argument of SetWindows is the zero-based window to hold open, the second the
    // seconds until it ends.
    builder.Buttons("판매 칸 덮어쓰기", {{"첫 칸 1시간",
                                          [this] {
                                              SetWindows(0, 3600);
                                              Done(Overwritten);
                                          }},
                                         {"둘째 칸 1시간",
                                          [this] {
                                              SetWindows(1, 3600);
                                              Done(Overwritten);
                                          }},
                                         {"마지막 칸 1시간",
                                          [this] {
                                              SetWindows(2, 3600);
                                              Done(Overwritten);
                                          }},
                                         {"지금 칸 1분 뒤 끝",
                                          [this] {
                                              EndSoon();
                                              Done(Overwritten);
                                          }},
                                         {"서버 값으로", [this] {
                                              // An empty optional removes the season override,
                                              // whereas SetWindows installs one.
                                              SeasonGiftRuntime::SetDevSeason(std::nullopt);
                                              Done("서버 값으로 돌아갔습니다");
                                          }}});
    std::vector<DevButtonItem> ladders;
    // The captured pointers refer to string literals, which last for the whole program, so they
    // are still valid when a button is pressed.
    for (const char* ladder : {"none", "mid", "top", "vip"})
        ladders.emplace_back(ladder, [this, ladder] {
            SeasonGiftRuntime::SetDevLadder(std::string(ladder));
            Done(std::string("구간을 ") + ladder + " 로 덮어썼습니다");
        });
    ladders.emplace_back("서버 값으로", [this] {
        SeasonGiftRuntime::SetDevLadder(std::nullopt);
        Done("구간을 서버 값으로 돌렸습니다");
    });
    builder.Buttons("구간 덮어쓰기", std::move(ladders));
    std::vector<DevButtonItem> slots;
    // Slots count from 1 and are labelled 01 to 05.
    for (int slot = 1; slot <= 5; ++slot)
        slots.emplace_back(Pourwell::Format("0{0}", slot), [this, slot] {
            ClosePopup();
            Preview<SeasonGiftPackPopup>([slot](SeasonGiftPackPopup& popup) { popup.SetPreview(slot); });
        });
    builder.Buttons("가격 칸 미리보기", std::move(slots));
    builder.Buttons("기록", {{"구매 · 수령 기록 지우기",
                              [this] {
                                  ResetPurchase();
                                  Done("구매 · 수령 기록을 지웠습니다");
                              }},
                             {"자동 팝업 다시 띄우기",
                              [this] {
                                  SeasonGiftRuntime::ResetAutoOpen();
                                  Done(AutoOpenAgain);
                              }},
                             {"구간 고정 풀기", [this] {
                                  // Releases the ladder held for the season gift family; the
                                  // report says that the next viewing fixes the current one again.
                                  IapTierLock::Clear(IapTierLock::SeasonGiftFamily);
                                  Done("다음에 볼 때 지금 구간으로 다시 고정합니다");
                              }}});
    builder.Label("상태", FormatStatus(), FormatStatus);
}

// Installs a season of three weekly windows, shifted so that the window numbered active is open
// now and ends after remaining seconds.
void SeasonGiftDevSection::SetWindows(int active, std::int64_t remaining) const
{
    constexpr std::int64_t Day = 86400;
    // With the 60 seconds by which each window starts early, this makes 259200 seconds, three full
    // days.
    constexpr std::int64_t WindowLength = 259140;
    const std::int64_t now = Now();
    SeasonGiftSeason season;
    if (const SeasonGiftSeason* current = SeasonGiftRuntime::Season())
        season = *current;
    else
    {
        season.Season = DevSeason;
        season.Art = "christmas";
        if (const SeasonGiftConfigSO* config = SeasonGiftRuntime::Config())
        {
            season.TierSlots = config->BuildTierSlots();
            season.StepUpSlots = config->BuildStepUpSlots();
        }
    }
    season.Windows.clear();
    for (int window = 0; window < 3; ++window)
    {
        // Windows lie seven days apart around the active one: with active = 1 the bases are a week
        // ago, now and a week ahead.
        const std::int64_t base = now + (7 * window - 7 * active) * Day;
        const std::int64_t end = window == active ? now + remaining : base + WindowLength;
        // Starting a minute before the base means that the active window has already begun when
        // the season is installed.
        season.Windows.push_back({base - 60, end});
    }
    SeasonGiftRuntime::SetDevSeason(std::move(season));
}

void SeasonGiftDevSection::EndSoon() const
{
    const SeasonGiftSeason* season = SeasonGiftRuntime::Season();
    const int open = season ? season->ActiveWindowIndex(Now()) : -1;
    // A negative index, from no season or no open window, becomes window 0, and anything above 2
    // becomes the last of the three that SetWindows creates.
    SetWindows(std::clamp(open, 0, 2), 60);
}

void SeasonGiftDevSection::ResetPurchase() const
{
    constexpr int MaxWindows = 8;
    // The key is read before it is zeroed below, because the ids of the free grants are built from
    // it.
    const int seasonKey = SeasonGiftRuntime::State().SeasonKey;
    // Goes over eight possible windows rather than those of the present season, so it needs no
    // season to be loaded.
    for (int window = 0; window < MaxWindows; ++window)
        PlayerData::RemoveStoreTransactionProcessed(SeasonGiftRuntime::FreeGrantId(seasonKey, window));
    PlayerData::SetSeasonGiftSeasonKey(0);
    PlayerData::SetSeasonGiftPurchases(0);
    PlayerData::SetSeasonGiftClaimedMask(0);
}

std::string SeasonGiftDevSection::FormatStatus()
{
    const SeasonGiftSeason* season = SeasonGiftRuntime::Season();
    if (!season)
        return "꺼짐 (서버 값 없음)";
    const std::int64_t now = Now();
    // A negative index means that no window is open now; it is tested before the index is used on
    // Windows.
    const int open = season->ActiveWindowIndex(now);
    // The index is shown counting from 1, so index 0 of three windows reads 1/3.
    const std::string window = open < 0 ? std::string("판매 칸 닫힘")
                                        : Pourwell::Format("칸 {0}/{1} 남은 {2}", open + 1, season->Windows.size(),
                                                           Format(season->Windows[open].EndUnix - now));
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    const std::string visibility =
        status.IsVisible() ? Pourwell::Format("{0} 0{1}", status.Phase, status.Slot) : std::string("안 보임");
    // The saved state is passed through StateFor with this season before its slots are read.
    const SeasonGiftState state = SeasonGiftOffer::StateFor(*season, SeasonGiftRuntime::State());
    std::vector<std::string> purchases;
    for (int index = 0; index < static_cast<int>(season->Windows.size()); ++index)
    {
        // One entry for each window: a dash for no purchase, otherwise the slot, with a note while
        // its free part is unclaimed. Slot 3 bought and claimed in the second of three windows
        // gives "- 03 -".
        const int slot = state.SlotAt(index);
        if (slot == 0)
            purchases.emplace_back("-");
        else
            purchases.push_back(Pourwell::Format(state.IsClaimed(index) ? "0{0}" : "0{0}(무료 대기)", slot));
    }
    return season->Season + ", " + window + ", 구간 " + SeasonGiftRuntime::Ladder() + ", " + visibility + ", 구매 [" +
           Join(purchases, " ") + "]";
}

void RegisterOfferDevSections()
{
    // The otter pictures serve two offers, so they are wanted while either the message bottle is
    // visible or Christmas is active; the condition is evaluated when it is asked, not at
    // registration.
    FeatureRegistry::Register("StoreOffers")
        .Pictures(
            {.folders = {"rigs/otter"},
             .isWanted = [] { return MessageBottleRuntime::GetStatus().IsVisible || ChristmasRuntime::IsActive(); }})
        .DevSection(DevSectionOf<SupplyDropDevSection>("Supply Drop"))
        .DevSection(DevSectionOf<BlackFridayDevSection>("Black Friday"))
        .DevSection(DevSectionOf<ChristmasDevSection>("Christmas"))
        .DevSection(DevSectionOf<SeasonGiftDevSection>("시즌 팩 1+1"));
}
} // namespace Pourwell::Store
