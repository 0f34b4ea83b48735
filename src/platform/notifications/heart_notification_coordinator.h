#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Pourwell::Platform
{
namespace HeartNotificationPolicy
{
/// When the refilling hearts will be full, if that lies ahead. The anchor is the time from which they refill.
std::optional<std::int64_t> FullAt(int current, int maximum, std::int64_t anchor, std::int64_t unlimitedUntil,
                                   std::int64_t now, int intervalSeconds);
} // namespace HeartNotificationPolicy

class IHeartNotificationPlatform
{
public:
    virtual ~IHeartNotificationPlatform() = default;

    /// The target is on the server's clock. False when it must be asked again later.
    virtual bool Schedule(std::int64_t target) = 0;
    virtual void Cancel() = 0;
};

/// Keeps the platform's one heart notification in line with a target, and spares it requests that change nothing.
class HeartNotificationCoordinator
{
public:
    using ErrorCallback = std::function<void(const std::exception& error)>;

    HeartNotificationCoordinator(IHeartNotificationPlatform& platform, ErrorCallback onError);

    /// Answers whether the platform now reflects the target.
    bool Reconcile(std::optional<std::int64_t> target, bool force);

private:
    IHeartNotificationPlatform& _platform;
    ErrorCallback _onError;
    std::optional<std::int64_t> _last;
    bool _applied = false;
};
} // namespace Pourwell::Platform
