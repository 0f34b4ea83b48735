/*
 * Matches purchase results to requests by product id, trusting a running hand-off first, then the
 * id that was reported, and last a list that leaves no doubt.
 */
#include "store/purchasing/outstanding_requests.h"

#include "base/log.h"

#include <algorithm>

namespace Pourwell::Store
{
void OutstandingRequests::BeginHandOff(std::string productId)
{
    _productIds.push_back(productId);
    _handingOff = std::move(productId);
}

bool OutstandingRequests::Contains(const std::string& productId) const
{
    return std::ranges::find(_productIds, productId) != _productIds.end();
}

void OutstandingRequests::RemoveOldest(const std::string& productId)
{
    if (const auto oldest = std::ranges::find(_productIds, productId); oldest != _productIds.end())
        _productIds.erase(oldest);
}

// Removes nothing when a different product was requested last.
void OutstandingRequests::RemoveNewest(const std::string& productId)
{
    if (!_productIds.empty() && _productIds.back() == productId)
        _productIds.pop_back();
}

void OutstandingRequests::RemoveNewest()
{
    if (!_productIds.empty())
        _productIds.pop_back();
}

std::optional<std::string> OutstandingRequests::TakeFailed(const std::optional<std::string>& reportedId)
{
    // A failure during the hand-off belongs to that request even if the platform names another
    // product; the mismatch is only logged.
    if (_handingOff)
    {
        if (reportedId && reportedId != _handingOff)
            Log::Warning("[Analytics] Purchase failure product mismatch: requested={0}, callback={1}", *_handingOff,
                         *reportedId);
        RemoveNewest(*_handingOff);
        return _handingOff;
    }
    if (reportedId)
    {
        // The reported product is returned even when no request for it is outstanding.
        RemoveOldest(*reportedId);
        return reportedId;
    }
    // Finds two neighbours that differ, so it passes only if all requests are for one product. A,
    // A gives A and leaves one A; A, B gives nothing and removes nothing.
    if (IsEmpty() || std::ranges::adjacent_find(_productIds, std::not_equal_to()) != _productIds.end())
    {
        Log::Warning("[Analytics] Purchase failure report skipped: product unavailable ({0}).",
                     IsEmpty() ? "no outstanding request" : "ambiguous outstanding requests");
        return std::nullopt;
    }
    std::string oldest = std::move(_productIds.front());
    _productIds.pop_front();
    Log::Warning("[Analytics] Purchase failure product unavailable; using outstanding request={0}", oldest);
    return oldest;
}
} // namespace Pourwell::Store
