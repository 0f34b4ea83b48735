#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "simulation/gimmicks/rocket_dock_system.h"

namespace Pourwell
{
class BoxCollider;
class WorldLine;
class WorldSprite;
} // namespace Pourwell

namespace Pourwell::View
{
/// A rocket in two halves on a track. The back half moves up with every fill; when the two meet they are bolted
/// together and fly off.
class RocketDockView final : public Component
{
public:
    void Bind(std::shared_ptr<Core::RocketDockModel> model);
    /// The rocket pops up whole, and its back half is drawn away along the route.
    void PlayEntrance(float delay);

private:
    void BuildRoute();
    void ApplyBlockers();
    void PlaceBack(int index);
    /// With a tail, the line begins where the back half is now.
    void RebuildEnergy(int index, bool withTail = false);
    /// Moves and turns the back half to a cell, with the energy line ahead of it starting at lineIndex.
    Tween MoveBack(int index, int lineIndex, float seconds);
    void OnAdvanced();
    void OnDocked();
    void AppendBolts(const Sequence& launch, WorldSprite& whole);

    std::shared_ptr<Core::RocketDockModel> _model;
    /// Both by route index. The ends have no tile, and one goes when the back half reaches it.
    std::vector<Ref<WorldSprite>> _routeTiles;
    std::vector<Ref<BoxCollider>> _blockers;
    Ref<SceneObject> _front;
    Ref<SceneObject> _back;
    Ref<WorldLine> _energy;
    Tween _step;
    Tween _entrance;
};
} // namespace Pourwell::View
