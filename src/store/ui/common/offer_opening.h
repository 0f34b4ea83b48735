#pragma once

#include "app/root/game_services.h"

namespace Pourwell::Store
{
/// Opens a popup of the store and sets it up. Once it has opened, and before its Set, it runs onOpened.
template <typename Popup, typename Trigger>
Ref<Popup> OpenOffer(const Trigger& trigger, const std::function<void()>& onOpened = {})
{
    const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>();
    if (!popup)
        return nullptr;
    if (onOpened)
        onOpened();
    popup->Set(trigger);
    return popup;
}

/// The seconds left on any offer's status; nothing while it is hidden.
template <typename Status>
std::optional<std::int64_t> RemainingIfVisible(const Status& status)
{
    return std::invoke(&Status::IsVisible, status) ? std::optional(status.RemainingSeconds) : std::nullopt;
}
} // namespace Pourwell::Store
