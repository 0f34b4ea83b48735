#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "levels/model/board_gimmick_specs.h"

namespace Pourwell
{
class ParticleEmitter;
class WorldSprite;
} // namespace Pourwell

namespace Pourwell::Core
{
class BoardGrid;
class PortalNetwork;
} // namespace Pourwell::Core

namespace Pourwell::View
{
POURWELL_ENUM(PortalProximity, None, Suction, Blocked);

/// Draws both ends of every portal pair, and shows whether a container could pass. An end is 0 for A and 1 for B.
class PortalBoardView final : public Component
{
public:
    /// The board must outlive the view.
    void Bind(const Core::PortalNetwork& portals, const Core::BoardGrid& board);

    void PlayEnter(int pair, int endIndex);
    void PlayExit(int pair, int endIndex);
    void SetProximity(int pair, int endIndex, PortalProximity state);
    void ClearProximity();
    bool IsBlockedShown(int pair, int endIndex) const;

    static Vec2 OpeningCenter(const Core::PortalEndSpec& end);
    /// From the opening to the middle of the wall.
    static Vec2 ArtOffset(const Core::PortalEndSpec& end);

protected:
    void OnLateUpdate() override;

private:
    enum class Transit
    {
        None,
        In,
        Out
    };

    struct End
    {
        Core::PortalEndSpec spec;
        Core::PortalEndSpec partner;
        int pair = 0;
        int index = 0;
        Ref<SceneObject> host;
        Ref<WorldSprite> renderer;
        Ref<ParticleEmitter> particles;
        Transit playing = Transit::None;
        float clock = 0.0f;
        bool isBlocked = false;
        PortalProximity shown = PortalProximity::None;
    };

    End* FindEnd(int pair, int endIndex);
    static void PlayTransit(End* end, Transit transit);
    bool IsFull(const Core::PortalEndSpec& opening) const;
    static void Animate(End& end, float seconds);
    static ParticleEmitter& EnsureParticles(End& end);

    std::vector<End> _ends;
    const Core::BoardGrid* _board = nullptr;
};
} // namespace Pourwell::View
