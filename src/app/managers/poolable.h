#pragma once

#include <string>

namespace Pourwell
{
/// A component whose object can go back to a pool.
class IPoolable
{
public:
    /// The name of the pool that it returns to; empty when it came from none.
    virtual const std::string& PoolKey() const = 0;
    virtual void SetPoolKey(std::string key) = 0;
    /// Its own clean-up, which whoever returns it calls first.
    virtual void OnRelease() = 0;

protected:
    ~IPoolable() = default;
};
} // namespace Pourwell
