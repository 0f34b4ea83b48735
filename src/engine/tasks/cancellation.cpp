/*
 * Brings linked tokens, a timer and a direct Cancel together in one stop source, which each of
 * them stops by calling a StopSource. The callbacks and the timer live in Links, so they end with
 * the last copy of the CancellationSource.
 */
#include "engine/tasks/cancellation.h"

#include "engine/tasks/wait.h"

#include <list>

namespace Pourwell
{
namespace
{
struct StopSource
{
    std::stop_source source;

    void operator()() const
    {
        // A callback may destroy the owner of the source.
        const std::stop_source kept = source;
        kept.request_stop();
    }
};
} // namespace

struct CancellationSource::Links
{
    StopSource stop;
    // A stop_callback can be neither copied nor moved, so it needs a container that leaves its
    // elements in place.
    std::list<std::stop_callback<StopSource>> callbacks;
    Task<> timer;
};

CancellationSource::CancellationSource() : _links(std::make_shared<Links>()) {}

CancellationSource::CancellationSource(std::stop_token linked)
    : CancellationSource(std::initializer_list<std::stop_token>{std::move(linked)})
{
}

CancellationSource::CancellationSource(std::initializer_list<std::stop_token> linked) : CancellationSource()
{
    // If the token has already stopped, the callback runs right here and the new source starts out
    // cancelled.
    for (const std::stop_token& token : linked)
        _links->callbacks.emplace_back(token, _links->stop);
}

std::stop_token CancellationSource::Token() const
{
    return _links->stop.source.get_token();
}

bool CancellationSource::IsCancelled() const
{
    return _links->stop.source.stop_requested();
}

void CancellationSource::Cancel()
{
    _links->stop();
}

void CancellationSource::CancelAfter(double seconds, Clock clock)
{
    // Assigning lets go of the earlier timer's state, and its wait is then dropped from the queue.
    _links->timer = Wait::Delay(seconds, clock);
    _links->timer.SharedState()->WhenDone(_links->stop);
}
} // namespace Pourwell
