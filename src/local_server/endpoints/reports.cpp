/*
 * Records what the client reports, namely purchases, first ads and properties, and derives the
 * player's segments from it. Purchases and first ads are rows that are inserted once, and a repeat
 * is answered as a duplicate and not as an error. Properties are one JSON object in the player's
 * row, read, changed and written back as a whole. SegmentsOf turns the purchases into a tier from
 * 0 to 5 and, with two of the properties, into the labels and data of each category. Nothing of
 * the segments is stored, so each read reflects the latest reports.
 */
#include "base/format.h"
#include "base/strings.h"
#include "local_server/endpoints/players.h"

#include <cmath>

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxTextLength = 512;
constexpr int MaxPropsPerRequest = 30;
constexpr int MaxPropsPerPlayer = 200;
constexpr int MaxPropText = 100;
constexpr std::size_t MaxPropKeyLength = 32;
constexpr std::string_view AdFormats[] = {"banner", "mrec", "interstitial", "rewarded", "appopen"};

/// The dollars from which the purchase tiers 2 to 5 begin.
constexpr double TierThresholds[] = {5.0, 20.0, 50.0, 100.0};
// Indexed by the tier, so it needs an entry for 0 and for each tier that PurchaseTier can reach; a
// further threshold calls for a further entry.
constexpr const char* LadderByTier[] = {"default", "low", "mid", "mid", "top", "vip"};
constexpr int MaxNoAdsTier = 4;
/// Those who spend this much are spared the offers of ads and of their removal.
constexpr int AdFreeTier = 4;

// Add sums numbers, Set overwrites, and SetOnce writes only where the key is still absent.
enum class PropChange
{
    Add,
    Set,
    SetOnce
};

// Changes are applied in this order, whatever the order in the body. A key under both "set" and
// "setOnce" therefore takes the value of "set", and the other is reported as already set.
constexpr std::pair<const char*, PropChange> PropChanges[] = {
    {"add", PropChange::Add}, {"set", PropChange::Set}, {"setOnce", PropChange::SetOnce}};

Json PropsOf(Database& db, const std::string& player)
{
    return ParseColumn(db.Value("SELECT props FROM players WHERE id = ?", {player}));
}

double Amount(const Call& call, std::string_view key)
{
    const double amount = call.body[key].AsDouble();
    if (amount < 0.0)
        throw Refusal::Invalid(Format("{0} must not be negative.", key));
    return amount;
}

// INSERT OR IGNORE reports 0 rows when the entry clashes with a stored one, so a client can send a
// report again and still be told that it arrived.
Json Receipt(int insertedRows)
{
    return Json::Object({{"ok", true}, {"duplicate", insertedRows == 0}});
}

Json LogPurchase(Call& call)
{
    // The values are read and checked before the statement runs, so a refusal stores nothing.
    // Without a purchase time the server's own is taken.
    return Receipt(call.db.Execute(
        "INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {call.player, call.Text("store", 1, MaxTextLength), call.Text("transactionId", 1, MaxTextLength),
         call.Text("productId", 1, MaxTextLength), Amount(call, "price"), call.Text("currency", 0, MaxTextLength),
         call.Text("orderId", 0, MaxTextLength), call.body["purchasedAt"].LongOr(call.nowMs)}));
}

Json LogFirstAd(Call& call)
{
    const std::string format = call.Text("format", 1, MaxTextLength);
    if (std::ranges::count(AdFormats, format) == 0)
        throw Refusal::Invalid("format names no ad format.");
    return Receipt(call.db.Execute("INSERT OR IGNORE INTO first_ads VALUES (?, ?, ?, ?, ?)",
                                   {call.player, format, Amount(call, "revenue"),
                                    call.Text("country", 0, MaxTextLength), call.Text("network", 0, MaxTextLength)}));
}

bool IsPropKey(const std::string& key)
{
    const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
    const auto fits = [&](char character) {
        return isLetter(character) || (character >= '0' && character <= '9') || character == '_';
    };
    // For an empty key, key[0] is the terminating null character, which is no letter, so the key
    // is refused without a test of its own. The size is in bytes, which equals characters for the
    // ones allowed.
    return key.size() <= MaxPropKeyLength && isLetter(key[0]) && std::ranges::all_of(key, fits);
}

/// Answers why the change is ignored, or null when it was made.
const char* ApplyProp(Json& props, PropChange change, const std::string& key, Json value)
{
    if (!IsPropKey(key))
        return "invalid_key";
    // Only a new key can meet this limit; a player with 200 properties can still change those.
    if (!props.Has(key) && props.Size() >= MaxPropsPerPlayer)
        return "too_many_keys";
    if (change == PropChange::SetOnce && props.Has(key))
        return "already_set";
    if (change == PropChange::Add)
    {
        if (!value.IsNumber() || (props.Has(key) && !props[key].IsNumber()))
            return "not_a_number";
        // A missing property counts as 0: adding 5 gives 5, and adding 3 after that gives 8.
        value = props[key].DoubleOr(0.0) + value.AsDouble();
    }
    const bool isShortText = value.IsString() && Utf16Length(value.AsString()) <= MaxPropText;
    // Tested after the addition, so a sum that overflows to infinity is caught too. Null, lists
    // and objects fail as well.
    if (!isShortText && !value.IsBool() && !(value.IsNumber() && std::isfinite(value.AsDouble())))
        return "invalid_value";
    props.Set(key, value);
    return nullptr;
}

Json SetProps(Call& call)
{
    // A local copy takes the changes, so a request refused midway leaves the stored properties as
    // they were.
    Json props = PropsOf(call.db, call.player);
    Json ignored = Json::Array();
    int count = 0;
    for (const auto& [name, change] : PropChanges)
    {
        if (call.body[name].IsNull())
            continue;
        for (const JsonMember& prop : call.body[name].Members())
        {
            // Counts over all three kinds together, including changes that end up ignored. The
            // 31st refuses the whole request, whereas a single bad property is only listed with
            // its reason.
            if (++count > MaxPropsPerRequest)
                throw Refusal::Invalid(Format("A request takes at most {0} properties.", MaxPropsPerRequest));
            if (const char* reason = ApplyProp(props, change, prop.key, prop.value))
                ignored.Append(Json::Object({{"key", prop.key}, {"reason", reason}}));
        }
    }
    call.db.Execute("UPDATE players SET props = ? WHERE id = ?", {props, call.player});
    // With 10 properties sent and 2 ignored, 8 are reported as written.
    return Json::Object({{"ok", true}, {"written", count - ignored.Size()}, {"ignored", ignored}});
}

Json GetSegments(Call& call)
{
    return SegmentsOf(call.db, call.player);
}

/// 0 before the first purchase. The server knows no exchange rates: a purchase in another currency counts as 5 dollars.
int PurchaseTier(Database& db, const std::string& player)
{
    const Json dollars =
        db.Value("SELECT sum(iif(currency = 'USD', price, 5)) FROM purchases WHERE player = ?", {player});
    // The sum over no rows is null, which sets a player without purchases apart from one whose
    // purchases sum to 0 and who gets tier 1.
    if (dollars.IsNull())
        return 0;
    // One tier for having paid, and one more for each threshold reached. 12 dollars and one
    // purchase in euros make 17, which reaches only the 5, so the tier is 2; exactly 50 reaches
    // three and gives 4.
    return 1 + static_cast<int>(
                   std::ranges::count_if(TierThresholds, [&](double from) { return dollars.AsDouble() >= from; }));
}
} // namespace

Json SegmentsOf(Database& db, const std::string& player)
{
    const Json props = PropsOf(db, player);
    const int reportedTier = PurchaseTier(db, player);
    // A payer whose purchases have not arrived yet may still move up.
    const bool provisional = reportedTier == 0 && props["is_payer"].IntOr(0) == 1;
    // The client's own word is worth tier 1 at most, and counts only while no purchase is stored.
    const int tier = provisional ? 1 : reportedTier;
    // This scale has neither a 0 nor a 5: tier 0 becomes 1, and tier 5 becomes 4.
    const int noAdsTier = std::clamp(tier, 1, MaxNoAdsTier);
    const bool offersAds = tier < AdFreeTier;

    Json labels = Json::Object({{"main", tier > 0 ? "payer" : "default"}});
    Json data = Json::Object();
    // Writes a category's label and its data together, so that neither lacks the other. The
    // campaign, if the player has one, goes into the data of each category; "main" is set apart,
    // as a label without data.
    const auto place = [&](const char* category, const std::string& label, Json fields) {
        if (!props["campaign"].StringOr().empty())
            fields.Set("campaign", props["campaign"]);
        labels.Set(category, label);
        data.Set(category, fields);
    };
    place("ads", offersAds ? "on" : "off",
          Json::Object({{"no_reward_continue", !offersAds}, {"item_ad_purchase_enabled", offersAds}}));
    place("noads_popup", offersAds ? "on" : "off", Json::Object({{"auto_popup", offersAds}}));
    // Tier 0 is labelled "default" and not "t0", while the data still holds the number.
    place("iap", tier > 0 ? Format("t{0}", tier) : "default",
          Json::Object({{"tier", tier}, {"provisional", provisional}}));
    // Tiers 2 and 3 share the label "mid", so the ladder alone does not tell the tier.
    place("ladder", LadderByTier[tier], Json::Object({{"ladder", LadderByTier[tier]}}));
    place("noads", Format("n{0}", noAdsTier), Json::Object({{"tier", noAdsTier}}));
    return Json::Object({{"segmentData", data}, {"segments", labels}});
}

Routes ReportRoutes()
{
    return {
        {"POST", "purchases", LogPurchase},
        {"POST", "ads/first", LogFirstAd},
        {"POST", "props", SetProps},
        {"GET", "segments", GetSegments},
    };
}
} // namespace Pourwell::LocalServer
