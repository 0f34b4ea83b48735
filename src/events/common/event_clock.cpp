/*
 * Makes the server's time the default source of the clock.
 */
#include "events/common/event_clock.h"

#include "server/time/server_time.h"

namespace Pourwell
{
EventClock::EventClock() : _nowUnix(Server::ServerTime::NowUnix) {}
} // namespace Pourwell
