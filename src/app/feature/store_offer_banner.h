#pragma once

#include <functional>

namespace Pourwell
{
class SceneObject;
class UiRect;

/// A card that a feature adds among the store's special offers.
struct StoreOfferBanner
{
    /// Builds the card into the section on the store panel's object, once for each panel, and gives what tells whether
    /// the card has something to show. The section shows while one of its cards does.
    std::function<std::function<bool()>(SceneObject& panel, UiRect& section)> build;
};
} // namespace Pourwell
