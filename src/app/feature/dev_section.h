#pragma once

#include "base/enum.h"

#include <functional>
#include <memory>
#include <string>

namespace Pourwell
{
class IDevTabBuilder;

/// How an action of the developer menu went, as its status line shows it.
POURWELL_ENUM(DevStatusKind, Done, Fail, Warn);

using DevStatus = std::function<void(DevStatusKind kind, const std::string& message)>;

/// A feature's rows in the developer menu. It reaches the feature only through the feature's developer actions.
class IDevSection
{
public:
    virtual ~IDevSection() = default;
    /// Called each time the feature is the content shown.
    virtual void Build(IDevTabBuilder& builder) = 0;
};

/// What a feature adds to the developer menu's content tab.
struct DevSectionEntry
{
    /// Its name in the content tab's list.
    std::string name;
    /// Made once for each opening of the menu. closePopup closes the menu.
    std::function<std::unique_ptr<IDevSection>(DevStatus status, std::function<void()> closePopup)> make;
};

/// The entry of a section that is made from the status line and the popup's close, or from the status line alone.
template <std::derived_from<IDevSection> Section>
DevSectionEntry DevSectionOf(std::string name)
{
    return {std::move(name), [](DevStatus status, std::function<void()> closePopup) -> std::unique_ptr<IDevSection> {
                if constexpr (std::constructible_from<Section, DevStatus, std::function<void()>>)
                    return std::make_unique<Section>(std::move(status), std::move(closePopup));
                else
                    return std::make_unique<Section>(std::move(status));
            }};
}

/// The entry of a section that can also open one of its feature's screens, after the menu has closed.
template <std::derived_from<IDevSection> Section, typename OpenScreen>
    requires std::constructible_from<Section, DevStatus, std::function<void()>, OpenScreen>
DevSectionEntry DevSectionOf(std::string name, OpenScreen openScreen)
{
    return {std::move(name),
            [openScreen = std::move(openScreen)](DevStatus status,
                                                 std::function<void()> closePopup) -> std::unique_ptr<IDevSection> {
                return std::make_unique<Section>(std::move(status), std::move(closePopup), openScreen);
            }};
}
} // namespace Pourwell
