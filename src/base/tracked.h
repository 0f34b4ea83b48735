#pragma once

#include <memory>

namespace Pourwell
{
/// Tells whether a Tracked object is still alive, without keeping it so.
class Lifetime
{
public:
    Lifetime() = default;

    bool IsAlive() const { return _alive && *_alive; }

private:
    friend class Tracked;

    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// The base of whatever subscribes to events: its subscriptions end when it does. A copy starts a life of its own.
class Tracked
{
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLifetime(); }

    Lifetime WatchLifetime() const
    {
        if (!_alive)
            _alive = std::make_shared<bool>(!_ended);
        return Lifetime(_alive);
    }

    bool HasLifetimeEnded() const { return _ended; }

protected:
    /// Ends the life ahead of the destructor, for objects whose memory outlasts them. There is no way back.
    void EndLifetime()
    {
        _ended = true;
        if (_alive)
            *_alive = false;
    }

private:
    mutable std::shared_ptr<bool> _alive;
    bool _ended = false;
};
} // namespace Pourwell
