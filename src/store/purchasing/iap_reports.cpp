/*
 * Validates the purchase reports and sends orders on to attribution and to the game server. The
 * two report types check themselves when built and throw on bad values, so a listener never
 * receives a half-filled one. The loggers instead work from the raw order and tolerate missing
 * parts: each skips or leaves blank what it lacks.
 */
#include "store/purchasing/iap_reports.h"

#include "analytics/attribution_analytics_bridge.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "server/game_server.h"

namespace Pourwell::Store
{
namespace
{
void Require(const std::string& text, const char* message)
{
    if (IsBlank(text))
        throw ArgumentError(message);
}

Server::PurchaseRequest RequestFor(const Product& product, const OrderInfo& info)
{
    Server::PurchaseRequest request;
    request.store = IAPFunction::StoreName;
    request.transactionId = info.TransactionId;
    request.productId = product.Id;
    // Without metadata the price and currency keep their defaults, and the purchase is still
    // logged.
    if (product.Metadata)
    {
        request.price = product.Metadata->LocalizedPrice;
        request.currency = product.Metadata->IsoCurrencyCode;
    }
    request.orderId = IAPFunction::GoogleOrderId(info.Receipt);
    // The time of this call, not one taken from the order.
    request.purchasedAt = WallClock::UnixMilliseconds();
    return request;
}
} // namespace

IapPurchaseInfo::IapPurchaseInfo(std::string orderId, std::string productId, Decimal revenue, bool isFirstPay,
                                 std::string currency, std::string productName)
    : OrderId(std::move(orderId)), ProductId(std::move(productId)), Revenue(revenue), IsFirstPay(isFirstPay),
      Currency(std::move(currency)), ProductName(std::move(productName))
{
    // The checks read the members, because the parameters have been moved from by now.
    Require(OrderId, "An order ID is required.");
    Require(ProductId, "A product ID is required.");
    // Zero is allowed.
    if (Revenue < Decimal())
        throw RangeError("Revenue cannot be negative.");
    Require(Currency, "A currency is required.");
    Require(ProductName, "A product name is required.");
}

IapPurchaseFailureInfo::IapPurchaseFailureInfo(std::string productId, std::string failReason)
    : ProductId(std::move(productId)), FailReason(std::move(failReason))
{
    Require(ProductId, "A product ID is required.");
    Require(FailReason, "A failure reason is required.");
}

void IAPFunction::SDKLogger(const Order& order)
{
    Platform::PurchaseOrder report;
    report.transactionId = order.Info ? order.Info->TransactionId : std::string();
    for (const Product& product : order.Cart)
    {
        // An item needs its price and currency, so a product without metadata is left out while
        // the report itself is still sent.
        if (product.Metadata)
            report.items.push_back({product.Id, product.Metadata->IsoCurrencyCode, product.Metadata->LocalizedPrice});
    }
    Analytics::AttributionAnalyticsBridge::InAppPurchase(report);
}

void IAPFunction::ServerLogger(const Order& order)
{
    if (!order.Info || IsBlank(order.Info->TransactionId))
        return;
    // An error ends the loop and is logged here, so it cannot stop the confirmation that follows
    // in the caller.
    Guarded("[IAP] 서버 결제 기록 실패", [&] {
        for (const Product& product : order.Cart)
            Server::GameServer::LogPurchase(RequestFor(product, *order.Info));
    });
}

std::optional<std::string> IAPFunction::GoogleOrderId(std::string_view receipt)
{
    constexpr std::string_view Prefix = "GPA.";
    // Tries each occurrence until one is followed by digits or hyphens. In "GPA.x GPA.12-3," the
    // first has no number, and the second gives "GPA.12-3", ending at the comma.
    for (auto start = receipt.find(Prefix); start != std::string_view::npos; start = receipt.find(Prefix, start + 1))
    {
        const std::string_view rest = receipt.substr(start + Prefix.size());
        const std::string_view number = rest.substr(0, rest.find_first_not_of("0123456789-"));
        if (!number.empty())
            return std::string(Prefix) + std::string(number);
    }
    return std::nullopt;
}
} // namespace Pourwell::Store
