#pragma once

#include "base/event.h"

namespace Pourwell
{
/// A live event's board in the one slot under the header of the stage-cleared popup. A later board waits for each
/// earlier one that is presenting, and then makes those that are still visible yield.
class IClearSlotPresenter
{
public:
    /// How long a later board lets an earlier one stay, and how long they then fade.
    static constexpr float HandOffDelay = 0.5f;
    static constexpr float FadeDuration = 0.25f;

    virtual ~IClearSlotPresenter() = default;

    /// Ask before waiting for Completed: a board that was bound hidden may never raise it.
    virtual bool IsPresenting() const = 0;
    virtual bool IsVisible() const = 0;
    /// Fades a visible board out on unscaled time, at once for no duration. Its own animation goes on.
    virtual void YieldSlot(float duration) = 0;

    /// Raised once, when the presentation has finished.
    Event<> Completed;
};
} // namespace Pourwell
