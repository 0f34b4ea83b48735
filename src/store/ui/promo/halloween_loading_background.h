#pragma once

#include "engine/canvas/image.h"

namespace Pourwell::Store
{
/// Dresses the loading screen for the Halloween sale, once, when it is created.
class HalloweenLoadingBackground final : public Component
{
public:
    struct Parts
    {
        /// Gets the settings' background, and is hidden without one.
        Ref<Image> image;
        std::vector<Ref<SceneObject>> hideWhenActive;
        Ref<Image> logo;
    };

    explicit HalloweenLoadingBackground(Parts parts) : _parts(std::move(parts)) {}

protected:
    void OnCreate() override;

private:
    Parts _parts;
};
} // namespace Pourwell::Store
