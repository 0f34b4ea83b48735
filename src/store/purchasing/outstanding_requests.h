#pragma once

#include <list>
#include <optional>
#include <string>

namespace Pourwell::Store
{
/// The purchases that were handed to the platform and have had no result yet, oldest first. A failure need not say
/// which product it is about, so this works that out.
class OutstandingRequests
{
public:
    bool IsEmpty() const { return _productIds.empty(); }
    bool Contains(const std::string& productId) const;

    /// Between these two the platform's purchase call is running, and a failure belongs to that request.
    void BeginHandOff(std::string productId);
    void EndHandOff() { _handingOff.reset(); }

    void RemoveOldest(const std::string& productId);
    void RemoveNewest(const std::string& productId);
    void RemoveNewest();
    /// Removes the request that a failure belongs to and gives its product. reportedId is the platform's word, if that
    /// names one of our products.
    std::optional<std::string> TakeFailed(const std::optional<std::string>& reportedId);

private:
    std::list<std::string> _productIds;
    std::optional<std::string> _handingOff;
};
} // namespace Pourwell::Store
