#pragma once

#include "store/purchasing/store_controller.h"

namespace Pourwell::Store
{
/// A completed payment. The constructor throws ArgumentError for a blank text or a negative revenue.
struct IapPurchaseInfo
{
    IapPurchaseInfo(std::string orderId, std::string productId, Decimal revenue, bool isFirstPay, std::string currency,
                    std::string productName);

    std::string OrderId;
    std::string ProductId;
    Decimal Revenue;
    bool IsFirstPay;
    std::string Currency;
    std::string ProductName;
};

/// The constructor throws ArgumentError for a blank text.
struct IapPurchaseFailureInfo
{
    IapPurchaseFailureInfo(std::string productId, std::string failReason);

    std::string ProductId;
    std::string FailReason;
};

/// Tells others of a paid order. Nothing here throws.
class IAPFunction
{
public:
    static constexpr const char* StoreName = "google";

    /// To the attribution service.
    static void SDKLogger(const Order& order);
    /// To the game server's purchase log.
    static void ServerLogger(const Order& order);
    static std::optional<std::string> GoogleOrderId(std::string_view receipt);
};
} // namespace Pourwell::Store
