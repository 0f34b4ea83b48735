/*
 * Carries what the client reports about purchases, ads and user properties, along with the
 * server's verdicts on them. PurchaseResponse doubles as the answer to a first ad, so a change to
 * it changes both calls. JsonMap and LabelMap come from the player records.
 */
#pragma once

#include "base/decimal.h"
#include "server/api/player_records.h"

// The wire records of purchases, first ads, user properties and segments.
namespace Pourwell::Server
{
struct PurchaseRequest
{
    std::string store;
    std::string transactionId;
    std::string productId;
    // A Decimal, unlike the double of an ad's revenue: a price such as 0.1 has no exact binary
    // form.
    Decimal price;
    std::optional<std::string> currency;
    std::optional<std::string> orderId;
    std::int64_t purchasedAt = 0;

    POURWELL_JSON_FIELDS(store, transactionId, productId, price, currency, orderId, purchasedAt)
};

struct PurchaseResponse
{
    bool ok = false;
    bool duplicate = false;

    POURWELL_JSON_FIELDS(ok, duplicate)
};

struct FirstAdRequest
{
    std::string format;
    double revenue = 0.0;
    std::optional<std::string> country;
    std::optional<std::string> network;

    POURWELL_JSON_FIELDS(format, revenue, country, network)
};

using FirstAdResponse = PurchaseResponse;
using AmountMap = OrderedMap<std::string, double>;

// The three maps are optional and independent of one another. Values of add must be numbers, while
// set and setOnce take any Json.
struct PropsRequest
{
    std::optional<JsonMap> set;
    std::optional<JsonMap> setOnce;
    std::optional<AmountMap> add;

    POURWELL_JSON_FIELDS(set, setOnce, add)
};

struct IgnoredProp
{
    std::string key;
    std::string reason;

    POURWELL_JSON_FIELDS(key, reason)
};

struct PropsResponse
{
    bool ok = false;
    int written = 0;
    std::vector<IgnoredProp> ignored;

    POURWELL_JSON_FIELDS(ok, written, ignored)
};

struct SegmentsResponse
{
    std::optional<JsonMap> segmentData;
    LabelMap segments;

    POURWELL_JSON_FIELDS(segmentData, segments)
};
} // namespace Pourwell::Server
