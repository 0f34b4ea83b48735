#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
/// Scales a piece of art so that it covers this object's rectangle undistorted, overflowing on one axis.
class UI_ArtEnvelope final : public UiComponent
{
public:
    static constexpr Vec2 DefaultArtSize{2048.0f, 2048.0f};

    explicit UI_ArtEnvelope(Ref<UiRect> art, Vec2 artSize = DefaultArtSize) : _art(std::move(art)), _artSize(artSize) {}

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override;

private:
    Ref<UiRect> _art;
    Vec2 _artSize;
    Vec2 _fittedTo;
};
} // namespace Pourwell
