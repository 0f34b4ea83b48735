#pragma once

#include "engine/canvas/image.h"

namespace Pourwell::Lobby
{
/// Covers its rectangle with a picture of diru, and rocks layers of sea over it from the top.
class UI_LobbyBeachWaves final : public UiComponent
{
public:
    struct Settings
    {
        Ref<Image> diru;
        /// Back first.
        std::vector<Ref<Image>> seaLayers;
        float seaTopInset = 0.0f;
        float seaScale = 1.0f;
        float swayScale = 1.0f;
    };

    explicit UI_LobbyBeachWaves(Settings settings) : _settings(std::move(settings)) {}

protected:
    void OnCreate() override { LayOut(); }
    void OnLateUpdate() override;

private:
    void LayOut();
    void LayOutSea(Image& layer, int index) const;

    Settings _settings;
    Vec2 _area;
};
} // namespace Pourwell::Lobby
