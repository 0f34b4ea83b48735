#pragma once

#include "base/tracked.h"

#include <utility>

namespace Pourwell
{
/// A service that the composition root owns for the whole process.
class Manager : public Tracked
{
public:
    virtual ~Manager() = default;

    bool IsInitialized() const { return _initialized; }
    /// True on the call that did the work.
    virtual bool Initialize() { return !std::exchange(_initialized, true); }
    /// Drops what belongs to the scene that is being left.
    virtual void Clear() {}

private:
    bool _initialized = false;
};

/// Core managers are initialised and cleared before the content managers that build on them.
class CoreManager : public Manager
{
};

class ContentManager : public Manager
{
};
} // namespace Pourwell
