/*
 * Queues purchases, first ads and user properties in the preferences, and delivers them while the
 * player is logged in. Logging a purchase or a first ad stores it and starts a flush at once;
 * properties gather until FlushPropsAsync is called. Each flush sends one item or batch, waits,
 * and then takes only that part out of the current queue, since new reports can arrive meanwhile.
 * Flags in ReportState keep a second flush of the same queue from starting. Reports the server
 * took lead to RefreshSegmentsAsync, which replaces the segment caches that the getters read.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "server/facade/facade_state.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
namespace
{
constexpr int MaxPurchaseQueue = 50;
// Counts added, set and set-once entries together.
constexpr int MaxPropsPerRequest = 30;
constexpr int MaxPropString = 100;
constexpr int MaxPropKeyLength = 32;
constexpr int StatusBadRequest = 400;
constexpr const char* PropAdRevenue = "ad_rev_total";
constexpr const char* PropAdRevenuePrefix = "ad_rev_";
constexpr const char* PropAdCountPrefix = "ad_count_";

using PurchaseQueue = std::vector<PurchaseRequest>;
using FirstAdQueue = OrderedMap<std::string, FirstAdRequest>;

struct ReportState
{
    bool flushingPurchases = false;
    bool flushingFirstAds = false;
    bool flushingProps = false;
    // Holds a caller's wish for a refresh until a flush gets to its end, even if that caller
    // returned early.
    bool refreshAfterProps = false;
    bool refreshingSegments = false;
    // Set by calls that arrive during a refresh, so that the running one fetches again.
    bool segmentsRefreshPending = false;
    // Empty until LoadProps first reads the stored text; from then on this copy is the one that
    // changes.
    std::optional<PendingProps> props;
};

ReportState& Reports()
{
    return EngineState<ReportState>();
}

/// Holds a single-flight flag up until the scope is left.
auto HoldFlag(bool ReportState::* flag)
{
    Reports().*flag = true;
    return ScopeExit([flag] { Reports().*flag = false; });
}

enum class Delivery
{
    Taken,
    /// Refused as malformed: sending it again would not help.
    Dropped,
    // The entry stays queued and the flush stops, leaving the rest for a later one.
    Postponed
};

/// The log lines of one queue.
struct DeliveryLog
{
    const char* dropped;
    const char* postponed;
    bool postponedOnlyWhenVerbose;
};

constexpr DeliveryLog PurchaseLog{"[Server] 결제 기록 거절 — 버립니다: {0}",
                                  "[Server] 결제 기록 실패 — 다음에 다시 보냅니다: {0}", false};
constexpr DeliveryLog FirstAdLog{"[Server] 첫 광고 거절 — 버립니다: {0}",
                                 "[Server] 첫 광고 전송 실패 — 다음에 다시 보냅니다: {0}", true};
constexpr DeliveryLog PropsLog{"[Server] 속성 거절 — 버립니다: {0}",
                               "[Server] 속성 전송 실패 — 다음에 다시 보냅니다: {0}", true};

// Turns the result of a call into what the queue should do with the entry. Status 400 drops it,
// and any other ApiException, such as one with status 503, postpones it. Other exception types
// pass through to the flush.
template <typename T>
Task<Delivery> Deliver(Task<T> call, DeliveryLog log)
{
    try
    {
        co_await call;
        co_return Delivery::Taken;
    }
    catch (const ApiException& error)
    {
        if (error.StatusCode() == StatusBadRequest)
        {
            Log::Error(log.dropped, error);
            co_return Delivery::Dropped;
        }
        if (!log.postponedOnlyWhenVerbose || Apis().config.verboseLog)
            Log::Warning(log.postponed, error);
        co_return Delivery::Postponed;
    }
}

template <typename Queue>
Queue LoadQueue(const char* key)
{
    try
    {
        return FromJsonText<Queue>(Preferences::GetString(key, "null"), {.lenient = true});
    }
    catch (const JsonError&)
    {
        // Text that cannot be parsed counts as an empty queue, and the next save overwrites it.
        return {};
    }
}

// Saves the preferences at once, so a stored report does not depend on a later save.
template <typename Queue>
void SaveQueue(const char* key, const Queue& queue)
{
    Preferences::SetString(key, ToJsonText(queue));
    Preferences::Save();
}

FirstAdQueue LoadFirstAds()
{
    return LoadQueue<FirstAdQueue>(GameServer::PrefFirstAdQueue);
}

// The reference points into the shared state and dies when DropPendingQueues resets it. Call this
// again after each co_await instead of holding on to the result.
PendingProps& LoadProps()
{
    std::optional<PendingProps>& props = Reports().props;
    if (!props)
        props = LoadQueue<PendingProps>(GameServer::PrefPropsQueue);
    return *props;
}

/// Properties change with every ad, so they reach the disk only with the preferences' next save.
void SaveProps()
{
    Preferences::SetString(GameServer::PrefPropsQueue, ToJsonText(LoadProps()));
}

// The same transaction id in two stores means two purchases. The predicate keeps a reference, so
// the purchase must outlive it.
auto IsSamePurchase(const PurchaseRequest& purchase)
{
    return [&purchase](const PurchaseRequest& other) {
        return other.store == purchase.store && other.transactionId == purchase.transactionId;
    };
}

std::optional<std::string> UnlessEmpty(std::string_view text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::string DescribeValue(const Json& value)
{
    if (value.IsBool())
        return ToString(value.AsBool());
    if (value.IsNumber() && !value.IsInteger())
        return ToString(value.AsDouble());
    return value.IsNull() || value.IsString() ? value.StringOr() : value.Dump();
}

// Properties the server ignored are only logged. The batch still counts as taken, so they leave
// the queue and are not sent again.
Task<> SendPropsBatch(PropsRequest batch)
{
    const PropsResponse response = co_await Apis().segment.PropsAsync(batch, {});
    for (const IgnoredProp& ignored : response.ignored)
        Log::Warning("[Server] 속성 {0} 이 빠졌습니다 — {1}", ignored.key, ignored.reason);
}
} // namespace

// The user id is part of the key, so each account has its own markers: user "u1" and format "x"
// give "cv.firstAdSent.u1.x".
std::string FirstAdMarkerKey(std::string_view userId, std::string_view format)
{
    return Format("{0}{1}.{2}", GameServer::PrefFirstAdSent, userId, format);
}

std::vector<PurchaseRequest> GameServer::LoadPurchaseQueue()
{
    return LoadQueue<PurchaseQueue>(PrefPurchaseQueue);
}

void GameServer::LogPurchase(const PurchaseRequest& purchase)
{
    PurchaseQueue queue = LoadPurchaseQueue();
    // Duplicates are sought only among waiting purchases. One without a transaction id could not
    // be told from others of its store, so it is not queued.
    if (purchase.transactionId.empty() || std::ranges::any_of(queue, IsSamePurchase(purchase)))
        return;
    queue.push_back(purchase);
    // Drops the oldest entries: with 51 queued, the first one goes.
    if (CountOf(queue) > MaxPurchaseQueue)
        queue.erase(queue.begin(), queue.end() - MaxPurchaseQueue);
    SaveQueue(PrefPurchaseQueue, queue);
    FlushPurchasesAsync();
}

Task<> GameServer::FlushPurchasesAsync()
{
    if (Reports().flushingPurchases || !IsLoggedIn())
        co_return;
    const auto flushing = HoldFlag(&ReportState::flushingPurchases);
    bool sent = false;
    for (PurchaseQueue queue = LoadPurchaseQueue(); !queue.empty();)
    {
        const PurchaseRequest purchase = queue.front();
        const Delivery delivery = co_await Deliver(Apis().purchase.LogAsync(purchase, {}), PurchaseLog);
        if (delivery == Delivery::Postponed)
            break;
        sent |= delivery == Delivery::Taken;
        // LogPurchase may have stored more during the wait, and saving the older copy would erase
        // it. The sent purchase is removed by identity because trimming may have moved it from the
        // front.
        queue = LoadPurchaseQueue();
        std::erase_if(queue, IsSamePurchase(purchase));
        SaveQueue(PrefPurchaseQueue, queue);
    }
    if (sent)
        RefreshSegmentsAsync();
}

// A negative or non-finite revenue is ignored entirely, count included. A revenue of 0 still
// raises the count and can be a first ad, but adds nothing to the sums. For key "x" and 0.02,
// "ad_rev_total" and "ad_rev_x" grow by 0.02 and "ad_count_x" by 1.
void GameServer::LogAdRevenue(AdFormat format, double revenue, std::string_view country, std::string_view network)
{
    if (!std::isfinite(revenue) || revenue < 0.0)
        return;
    const std::string key = ServerKeys::ToKey(format);
    FirstAdQueue queue = LoadFirstAds();
    // A report still waiting has no marker yet, so both the queue and the marker must be checked.
    if (!queue.Contains(key) && !IsFirstAdSent(key))
    {
        queue.Set(key, {key, revenue, UnlessEmpty(country), UnlessEmpty(network)});
        SaveQueue(PrefFirstAdQueue, queue);
        FlushFirstAdsAndRefreshAsync();
    }
    AddProp(PropAdRevenue, revenue);
    AddProp(PropAdRevenuePrefix + key, revenue);
    AddProp(PropAdCountPrefix + key, 1.0);
}

bool GameServer::IsFirstAdSent(std::string_view format)
{
    const std::string userId = LastKnownUserId();
    // With no known user there is no marker to read, so the ad counts as unsent.
    return !userId.empty() && Preferences::GetInt(FirstAdMarkerKey(userId, format)) == 1;
}

Task<bool> GameServer::FlushFirstAdsAsync()
{
    if (Reports().flushingFirstAds || !IsLoggedIn())
        co_return false;
    const auto flushing = HoldFlag(&ReportState::flushingFirstAds);
    bool sent = false;
    for (FirstAdQueue queue = LoadFirstAds(); !queue.empty();)
    {
        // Copied, because the queue is reassigned below while the key is still needed.
        const auto [key, report] = *queue.begin();
        const Delivery delivery = co_await Deliver(Apis().segment.FirstAdAsync(report, {}), FirstAdLog);
        if (delivery == Delivery::Postponed)
            break;
        sent |= delivery == Delivery::Taken;
        // The session may have ended during the wait, leaving no user to mark. A dropped report is
        // marked as well, so its format is not queued again for this user.
        if (IsLoggedIn())
            Preferences::SetInt(FirstAdMarkerKey(UserId(), key), 1);
        queue = LoadFirstAds();
        queue.Remove(key);
        SaveQueue(PrefFirstAdQueue, queue);
    }
    co_return sent;
}

Task<> GameServer::FlushFirstAdsAndRefreshAsync()
{
    if (co_await FlushFirstAdsAsync())
        co_await RefreshSegmentsAsync();
}

std::string GameServer::DescribePendingFirstAds()
{
    std::vector<std::string> formats;
    for (const auto& [key, report] : LoadFirstAds())
        formats.push_back(key);
    return Join(formats, ", ");
}

bool GameServer::IsValidPropKey(std::string_view key)
{
    // The empty check comes first because key[0] is read after it. A key of 32 characters passes,
    // one of 33 does not.
    if (!key.empty() && CountOf(key) <= MaxPropKeyLength && key[0] >= 'a' && key[0] <= 'z' &&
        key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos)
        return true;
    Log::Warning("[Server] 속성 키는 영소문자로 시작하는 a-z0-9_ 32자까지입니다: {0}", key);
    return false;
}

// Length is measured in UTF-16 units, so a character outside the basic plane uses two of the 100.
// Null, arrays and objects are refused.
bool GameServer::IsValidPropValue(std::string_view key, const Json& value)
{
    if (value.IsBool() || (value.IsNumber() && std::isfinite(value.AsDouble())) ||
        (value.IsString() && Utf16Length(value.AsString()) <= MaxPropString))
        return true;
    Log::Warning("[Server] 속성 {0} 의 값은 숫자 / 문자({1}자) / bool 입니다: {2}", key, MaxPropString,
                 DescribeValue(value));
    return false;
}

void GameServer::AddProp(const std::string& key, double amount)
{
    if (!IsValidPropKey(key) || amount == 0.0 || !std::isfinite(amount))
        return;
    // Amounts for one key merge into a single entry: 0.5 and then 0.25 wait as 0.75.
    LoadProps().add[key] += amount;
    SaveProps();
}

void GameServer::SetProp(const std::string& key, const Json& value)
{
    if (!IsValidPropKey(key) || !IsValidPropValue(key, value))
        return;
    LoadProps().set.Set(key, value);
    SaveProps();
}

void GameServer::SetPropOnce(const std::string& key, const Json& value)
{
    // The first waiting value wins, whereas SetProp keeps the latest.
    if (!IsValidPropKey(key) || !IsValidPropValue(key, value) || LoadProps().setOnce.Contains(key))
        return;
    LoadProps().setOnce.Set(key, value);
    SaveProps();
}

Task<> GameServer::FlushPropsAsync(bool refreshSegments)
{
    // Recorded before the early return, so a flush already running, or the next one after login,
    // carries out the refresh.
    Reports().refreshAfterProps |= refreshSegments;
    if (Reports().flushingProps || !IsLoggedIn())
        co_return;
    const auto flushing = HoldFlag(&ReportState::flushingProps);
    const bool firstAdSent = co_await FlushFirstAdsAsync();
    while (!LoadProps().IsEmpty())
    {
        // Sends 70 waiting entries as batches of 30, 30 and 10. The batch is a copy; the originals
        // stay until delivery is settled.
        const PropsRequest batch = LoadProps().Take(MaxPropsPerRequest);
        if (co_await Deliver(SendPropsBatch(batch), PropsLog) == Delivery::Postponed)
            break;
        // Reached for dropped batches too, since keeping a malformed one would block those behind
        // it.
        LoadProps().Remove(batch);
        SaveProps();
    }
    if (std::exchange(Reports().refreshAfterProps, false) || firstAdSent)
        RefreshSegmentsAsync();
}

std::string GameServer::DescribePendingProps()
{
    std::vector<std::string> entries;
    for (const auto& [key, amount] : LoadProps().add)
        entries.push_back(Format("+{0}={1:0.######}", key, amount));
    for (const auto& [key, value] : LoadProps().set)
        entries.push_back(Format("{0}={1}", key, DescribeValue(value)));
    for (const auto& [key, value] : LoadProps().setOnce)
        entries.push_back(Format("once:{0}={1}", key, DescribeValue(value)));
    return Join(entries, ", ");
}

// SaveProps leaves its text unsaved, so the preferences are saved before the flush, which may not
// finish. If no properties were loaded, there is nothing new to save.
void GameServer::FlushOnBackground()
{
    if (Reports().props)
        Preferences::Save();
    FlushPropsAsync(false);
}

void GameServer::DropPendingQueues()
{
    // The copy in memory must go too, or the next SaveProps would write the dropped properties
    // back. First-ad markers are kept.
    Reports().props.reset();
    for (const char* key : {PrefPurchaseQueue, PrefFirstAdQueue, PrefPropsQueue})
        Preferences::DeleteKey(key);
    Preferences::Save();
}

std::string GameServer::GetSegment(SegmentCategory category)
{
    return GetSegment(ServerKeys::ToKey(category));
}

std::string GameServer::GetSegment(std::string_view category)
{
    const std::string* label = Facade().caches.segments.Find(category);
    // An empty label is treated like a missing one.
    return label && !label->empty() ? *label : DefaultSegment;
}

Json GameServer::GetSegmentData(SegmentCategory category)
{
    return GetSegmentData(ServerKeys::ToKey(category));
}

Json GameServer::GetSegmentData(std::string_view category)
{
    const Json* data = Facade().caches.segmentData.Find(category);
    return data && data->IsObject() ? *data : Json();
}

LabelMap GameServer::Segments()
{
    return Facade().caches.segments;
}

// Merges overlapping calls: three that arrive during one fetch cause a single further fetch, not
// three.
Task<> GameServer::RefreshSegmentsAsync()
{
    if (!IsLoggedIn())
        co_return;
    Reports().segmentsRefreshPending = true;
    if (Reports().refreshingSegments)
        co_return;
    const auto refreshing = HoldFlag(&ReportState::refreshingSegments);
    try
    {
        // The flag is cleared before the request, so a call made during the wait sets it again and
        // the loop repeats.
        while (std::exchange(Reports().segmentsRefreshPending, false))
        {
            const std::int64_t revision = Facade().sessionRevision;
            const SegmentsResponse response = co_await Apis().segment.GetAsync({});
            // An answer for an earlier session, or one without segment data, leaves both caches
            // untouched.
            if (Facade().sessionRevision != revision || !response.segmentData)
                break;
            Facade().caches.segmentData = *response.segmentData;
            Facade().caches.segments = response.segments;
            if (Apis().config.verboseLog)
                Log::Info("[Server] 세그먼트 다시 받음: {0}", ToJsonText(*response.segmentData));
        }
    }
    catch (const ApiException& error)
    {
        // A failure stops here, as some callers do not await this task; the previous segments stay
        // in use.
        Log::Warning("[Server] 세그먼트 다시 받기 실패: {0}", error);
    }
}
} // namespace Pourwell::Server
