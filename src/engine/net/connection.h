#pragma once

#include <memory>

namespace Pourwell
{
/// Something that talks over the real network, without blocking, whenever the frame loop gives it a turn.
class Connection
{
public:
    /// Gives it turns for as long as it lives.
    static void Watch(std::weak_ptr<Connection> connection);

    /// Moves bytes, and calls nobody.
    virtual void Pump() = 0;
    /// Tells the game what has happened.
    virtual void Deliver() = 0;
    /// The number of answers that it is waiting for.
    virtual int InFlight() const = 0;

protected:
    ~Connection() = default;
};
} // namespace Pourwell
