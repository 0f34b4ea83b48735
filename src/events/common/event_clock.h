#pragma once

#include <cstdint>
#include <functional>

namespace Pourwell
{
/// The time of a timed feature, in Unix seconds: the server's, unless the feature or a test supplies another.
class EventClock
{
public:
    EventClock();
    explicit EventClock(std::function<std::int64_t()> nowUnix) : _nowUnix(std::move(nowUnix)) {}

    std::int64_t NowUnix() const { return _nowUnix(); }

private:
    std::function<std::int64_t()> _nowUnix;
};
} // namespace Pourwell
