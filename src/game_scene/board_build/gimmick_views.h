#pragma once

#include "game_scene/root/board_scope.h"

namespace Pourwell::View
{
class GarageView;
class GeneratorView;
} // namespace Pourwell::View

namespace Pourwell::Game
{
/// Builds the views of the gimmicks that stand on a board, and brings in the containers that they set free.
class GimmickViews final : public BoardCollaborator
{
public:
    using BoardCollaborator::BoardCollaborator;

    /// Whether no dragged container's body reaches into the rectangle around the cells.
    static bool IsSpawnAreaClearOfDrag(std::span<const Core::CellPos> cells);

    /// After the frames and the containers, and before the pellets.
    void BuildGimmicks();

private:
    void BuildGlass();
    void BuildGarages();
    void BuildFloorPipes();
    void BuildGenerators();
    void BuildLifts();

    /// Switches a sealed container's view on. Empty when it has none.
    Ref<View::ContainerView> Reveal(int containerId);
    void OnGarageOpened(const Core::GarageModel& garage);
    void OnLiftRisen(const Core::LiftModel& lift);
    void OnGeneratorEmerged(const Ref<View::GeneratorView>& generator, const Core::ContainerModel& block);
    void OnGeneratorEmergeCompleted(const Core::ContainerModel& block);

    /// Those that are still closed.
    std::map<std::string, Ref<View::GarageView>> _garageViews;
};
} // namespace Pourwell::Game
