#pragma once

#include "engine/scene/component.h"
#include "simulation/gimmicks/lift_system.h"

namespace Pourwell::View
{
/// Two doors in the floor, inside a hazard frame. They slide apart when the lift rises, and then all of it fades.
class LiftView final : public Component
{
public:
    /// When the containers come up, and how long they take.
    static constexpr float BlockRiseDelaySeconds = 0.4f;
    static constexpr float BlockRiseSeconds = 0.35f;

    void Bind(std::shared_ptr<Core::LiftModel> lift);
    /// Puts both doors that many cells from closed.
    void ApplyOpening(float travel);

private:
    struct Door
    {
        /// -1 for the left one.
        float side = 0.0f;
        Ref<SceneObject> leaf;
        /// Spans what is seen of the leaf: it holds the backing, and the mask that cuts the tiles.
        Ref<SceneObject> shown;
    };

    Door BuildDoor(std::string name, float side);
    void BuildFrame();
    void OnRisen();

    std::shared_ptr<Core::LiftModel> _lift;
    Rect _area;
    std::vector<Door> _doors;
};
} // namespace Pourwell::View
