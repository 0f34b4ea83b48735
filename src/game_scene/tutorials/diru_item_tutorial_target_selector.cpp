/*
 * Gives each valid container a score for the wanted preference and keeps the highest in a single
 * pass, with position and then id settling ties. Distances are negated, so nearer means higher.
 * Measurements run over the cells that a container covers, which is why distance and anchor share
 * one way of listing them.
 */
#include "game_scene/tutorials/diru_item_tutorial_target_selector.h"

namespace Pourwell::Game::DiruItemTutorialTargetSelector
{
namespace
{
std::vector<Core::CellPos> CellsOf(const Core::ContainerModel& container)
{
    // Falls back to the origin so that the loops below see at least one cell. With none, Anchor
    // would return its starting MinInt, which cannot be negated in the ranking.
    return container.AbsoluteCells().empty() ? std::vector{container.Origin()} : container.AbsoluteCells();
}
} // namespace

int Select(DiruItemTutorialTargetPreference preference, const Core::ContainerList& containers,
           const std::function<bool(int)>& isValidTarget, const std::vector<Core::CellPos>& outletCells,
           const std::function<int(Core::ColorType)>& frameColorCount)
{
    const auto scoreOf = [&](const Core::ContainerModel& container) {
        if (preference == DiruItemTutorialTargetPreference::NearestToDiruOutlet)
            return -MinDistanceToOutlet(container, outletCells);
        // Without a counting function this preference also scores 0 throughout, and position alone
        // decides.
        if (preference == DiruItemTutorialTargetPreference::MostAvailableColor && frameColorCount)
            return frameColorCount(container.CurrentColor());
        return 0;
    };

    const Core::ContainerModel* best = nullptr;
    int bestScore = 0;
    for (const auto& container : containers)
    {
        if (!isValidTarget(container->Id()))
            continue;
        const int score = scoreOf(*container);
        // The test for a first candidate is needed because scores can be negative: a distance of 3
        // scores -3, which would lose to the initial 0.
        if (!best || score > bestScore || (score == bestScore && IsPreferredPosition(*container, *best)))
        {
            best = container.get();
            bestScore = score;
        }
    }
    return best ? best->Id() : NoTarget;
}

int MinDistanceToOutlet(const Core::ContainerModel& container, const std::vector<Core::CellPos>& outletCells)
{
    int nearest = outletCells.empty() ? 0 : MaxInt;
    for (const Core::CellPos cell : CellsOf(container))
    {
        for (const Core::CellPos outlet : outletCells)
            nearest = std::min(nearest, Distance(cell, outlet));
    }
    return nearest;
}

bool IsPreferredPosition(const Core::ContainerModel& candidate, const Core::ContainerModel& best)
{
    const auto rank = [](const Core::ContainerModel& container) {
        const Core::CellPos anchor = Anchor(container);
        // Tuples compare from left to right, and the smaller wins. Anchors (2,5) and (4,5) rank as
        // (5,-2) and (5,-4), so the second is preferred.
        return std::tuple{anchor.y, -anchor.x, container.Id()};
    };
    return rank(candidate) < rank(best);
}

int Distance(Core::CellPos a, Core::CellPos b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Core::CellPos Anchor(const Core::ContainerModel& container)
{
    Core::CellPos anchor{MinInt, MaxInt};
    // The two extremes are taken separately, so the anchor may be a cell that the container does
    // not cover: cells (0,0) and (1,1) give (1,0).
    for (const Core::CellPos cell : CellsOf(container))
        anchor = {std::max(anchor.x, cell.x), std::min(anchor.y, cell.y)};
    return anchor;
}
} // namespace Pourwell::Game::DiruItemTutorialTargetSelector
