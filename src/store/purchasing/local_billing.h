#pragma once

#include "base/json.h"
#include "store/purchasing/store_controller.h"

#include <filesystem>
#include <map>

namespace Pourwell::Store
{
POURWELL_ENUM(BillingAnswer, Pay, Cancel, Defer);

/// What the local billing does wrong on purpose, until it is told otherwise.
POURWELL_ENUM(BillingFault, None, ServicesFail, ProductsFetchFails, PurchasesFetchFails, PurchasesFetchSilent,
              PurchaseThrows, DeliveryLost, ConfirmLost, MissingOrderInfo, UnexpectedCart, MissingTransactionId,
              UnknownProduct);

/// A purchasing service that takes no money, for devices that have no store. Like a real one it keeps its own ledger,
/// apart from the save: it delivers unconfirmed orders again, and remembers what is owned.
class LocalBilling final : public IStoreController, public std::enable_shared_from_this<LocalBilling>
{
public:
    static constexpr std::string_view PricesResourcePath = "Settings/LocalBillingPrices";
    /// A deferred payment goes through after this long, or at the next start.
    static constexpr double DeferralSeconds = 20.0;
    /// A lost connection comes back by itself after this long.
    static constexpr double ReconnectSeconds = 3.0;

    explicit LocalBilling(std::filesystem::path ledgerFile);

    Task<> InitializeServicesAsync(std::string environment) override;
    Task<> ConnectAsync() override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void FetchPurchases() override;
    const Product* GetProduct(std::string_view id) const override;
    bool IsOwned(std::string_view id) const override;
    bool HasOpenOrder(std::string_view id) const override;
    void Purchase(const Product& product) override;
    void Confirm(const Order& order) override;

    /// Asks the player, who replies through Answer.
    Event<const Product&> SheetOpened;
    Event<> SheetClosed;
    /// These two end the open purchase, if there is one.
    void Answer(BillingAnswer answer);
    void Reject(PurchaseFailureReason reason);

    /// An order placed outside the app, such as a play reward. The next fetch of purchases finds it.
    void AddOutsideOrder(const std::string& productId);
    /// Like a real store, it connects again by itself.
    void Disconnect(const std::string& message);
    void SetFault(BillingFault fault) { _fault = fault; }
    int UnconfirmedCount() const { return static_cast<int>(_ledger.unconfirmed.size()); }

private:
    struct LedgerOrder
    {
        std::string transactionId;
        std::string productId;

        POURWELL_JSON_FIELDS(transactionId, productId)
    };

    struct Ledger
    {
        std::vector<LedgerOrder> unconfirmed;
        std::vector<LedgerOrder> deferred;
        std::vector<std::string> owned;

        POURWELL_JSON_FIELDS(unconfirmed, deferred, owned)
    };

    Task<> AnswerProductsFetchAsync();
    Task<> AnswerPurchasesFetchAsync();
    Task<> DeliverAsync(LedgerOrder order);
    Task<> ApproveLaterAsync(std::string transactionId);
    Task<> ReconnectLaterAsync();
    std::optional<Product> CloseSheet();
    /// Answers false, with the ledger as it was, when the order could not be written down.
    bool Book(const LedgerOrder& order);
    /// Every deferred order, or only the one of that transaction. Those approved are written down together, or none.
    std::vector<LedgerOrder> ApproveDeferred(const std::optional<std::string>& onlyTransactionId = std::nullopt);
    Order ToOrder(const LedgerOrder& order) const;
    bool SaveLedger() const;

    std::filesystem::path _ledgerFile;
    Ledger _ledger;
    std::map<std::string, Product, std::less<>> _products;
    std::optional<Product> _openPurchase;
    BillingFault _fault = BillingFault::None;
    bool _isConnected = false;
};
} // namespace Pourwell::Store
