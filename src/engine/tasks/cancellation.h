#pragma once

#include "engine/scene/time.h"

#include <initializer_list>
#include <memory>
#include <stop_token>

namespace Pourwell
{
/// A stop source that also stops when a linked token does, or when its time is up. Destroying it ends the links and
/// the timer, and cancels nothing.
class CancellationSource
{
public:
    CancellationSource();
    explicit CancellationSource(std::stop_token linked);
    CancellationSource(std::initializer_list<std::stop_token> linked);

    std::stop_token Token() const;
    bool IsCancelled() const;
    void Cancel();
    /// Replaces an earlier timer.
    void CancelAfter(double seconds, Clock clock = Clock::Unscaled);

private:
    struct Links;

    std::shared_ptr<Links> _links;
};
} // namespace Pourwell
