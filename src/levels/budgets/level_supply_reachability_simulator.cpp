/*
 * Plays a supply plan through by quantities alone, to learn whether each container can be filled
 * and each wall broken. Containers draw grains from pipes and arts; a finished first stage
 * releases keys and hammers, and a filled container wears down ice, hidden counts, glass and
 * garage requirements. That exposes further sources and containers, so passes repeat until one
 * changes nothing. Whatever is then still unfilled or standing refuses the level.
 */
#include "levels/budgets/level_supply_reachability_simulator.h"

#include "base/strings.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
namespace
{
/// The gate counts of the demand run down as the gates open.
struct ContainerState : ContainerDemand
{
    // Stays on the last stage once the container is filled, so Stage() remains valid.
    int stageIndex = 0;
    int collected = 0;
    bool isFilled = false;
    bool isSealed = false;

    const StageDemand& Stage() const { return Stages.at(stageIndex); }
    int Need() const { return Stage().Required - collected; }
    bool CanDraw() const { return !isFilled && !isSealed && IceCount <= 0 && HiddenCount <= 0 && LockCount <= 0; }
};

/// The requirement and the slots of the demand run down as fills count.
struct GarageState : GarageDemand
{
    bool isOpen = false;

    /// Returns whether the fill opened it.
    bool CountFill(ColorType color)
    {
        // Slots take precedence over the requirement. Each waits for one fill of its own colour,
        // in any order, and a fill that matches no slot changes nothing.
        if (!Slots.empty())
        {
            if (const auto slot = std::ranges::find(Slots, color); slot != Slots.end())
                Slots.erase(slot);
            isOpen = Slots.empty();
        }
        else if (Color == ColorType::None || Color == color)
        {
            // Raising to 1 first makes a requirement of 0 behave like 1: the next matching fill
            // opens the garage. A requirement of 3 drops to 2.
            Requirement = std::max(Requirement, 1) - 1;
            isOpen = Requirement == 0;
        }
        return isOpen;
    }
};

int TakeFrom(int& stock, int wanted)
{
    // Takes 5 from a stock of 5 when 8 are wanted, and nothing from a stock at or below zero,
    // which stays as it is. The gate counts and hammers are run down the same way. The wanted
    // amount must not be negative.
    const int taken = Clamp(stock, 0, wanted);
    stock -= taken;
    return taken;
}

/// One run of the model, which uses its plan up.
class SupplyRun
{
public:
    explicit SupplyRun(SupplyPlan plan)
        : _arts(std::move(plan.Arts)), _pipes(std::move(plan.Pipes)), _walls(std::move(plan.Walls))
    {
        for (ContainerDemand& demand : plan.Containers)
            _containers.push_back({std::move(demand)});
        // Containers are served in the order of their ids, which settles who draws first when
        // several want the same colour.
        std::ranges::stable_sort(_containers, {}, &ContainerState::Id);
        for (GarageDemand& demand : plan.Garages)
        {
            // Looks the ids up in _containers, so these must be in place first; it also has to
            // read the demand before that is moved from.
            SetSealed(demand.ContainerIds, true);
            _garages.push_back({std::move(demand)});
        }
    }

    void Run()
    {
        // Progress means that a page, grains, a segment or a stage was used up. These are finite,
        // so the loop ends.
        do
        {
            _madeProgress = false;
            AdvancePrinterPages();
            for (ContainerState& container : _containers)
            {
                // Tested at each container's turn, so one that was freed earlier in the pass can
                // draw in the same pass.
                if (container.CanDraw())
                    Feed(container);
            }
        } while (_madeProgress);

        // Containers come first: if one is stuck, the walls are not reported.
        RequireContainersFilled();
        RequireWallsBroken();
    }

private:
    bool IsClosed(const std::vector<int>& garageIndices) const
    {
        // One closed garage in the list is enough; an empty list is never closed. The indices
        // follow the plan's order, so _garages must not be sorted as _containers is.
        return std::ranges::any_of(garageIndices, [this](int index) { return !_garages.at(index).isOpen; });
    }

    bool IsExposed(const ArtSupply& art) const { return art.GlassCount < 1 && !IsClosed(art.GarageIndices); }

    bool CanDeliver(const PipeSupply& pipe) const
    {
        // An index outside the arts means that the pipe waits for no art, and only its own garages
        // can hold it back.
        const bool hasTarget = pipe.TargetArtIndex >= 0 && pipe.TargetArtIndex < CountOf(_arts);
        return !IsClosed(pipe.GarageIndices) && (!hasTarget || IsExposed(_arts[pipe.TargetArtIndex]));
    }

    void SetSealed(const std::vector<int>& ids, bool isSealed)
    {
        for (ContainerState& container : _containers)
        {
            if (std::ranges::find(ids, container.Id) != ids.end())
                container.isSealed = isSealed;
        }
    }

    void AdvancePrinterPages()
    {
        for (ArtSupply& art : _arts)
        {
            // Also true for an art without any grains, which therefore turns to its next page at
            // once. Glass does not hold a page back, but a closed garage does.
            const bool isDrained = std::ranges::all_of(art.Grains, [](const auto& entry) { return entry.second < 1; });
            if (!isDrained || art.NextPages.empty() || IsClosed(art.GarageIndices))
                continue;
            art.Grains = std::move(art.NextPages.front());
            art.NextPages.erase(art.NextPages.begin());
            _madeProgress = true;
        }
    }

    void Feed(ContainerState& container)
    {
        const int drawn = Draw(container.Stage().Color, container.Need());
        container.collected += drawn;
        if (drawn > 0)
            _madeProgress = true;
        // A stage that requires nothing ends here too, without a draw. At most one stage ends per
        // call, so the next one waits for another pass.
        if (container.Need() < 1)
            AdvanceStage(container);
    }

    int Draw(ColorType color, int need)
    {
        int drawn = 0;
        for (PipeSupply& pipe : _pipes)
        {
            std::vector<SupplySegment>& segments = pipe.Segments;
            // Only the front segment can be drawn from. With 3 grains of one colour ahead of 2 of
            // another, a need for 5 of the first takes 3, removes that segment and stops at the
            // second.
            while (drawn < need && !segments.empty() && segments.front().Color == color && CanDeliver(pipe))
            {
                drawn += TakeFrom(segments.front().Grains, need - drawn);
                if (segments.front().Grains > 0)
                    break;
                segments.erase(segments.begin());
                // Counts as progress even if the segment held no grains, because the colour behind
                // it is now exposed.
                _madeProgress = true;
            }
        }
        for (ArtSupply& art : _arts)
        {
            // Arts supply only what the pipes left wanting.
            if (int* grains = art.Grains.Find(color); grains && drawn < need && IsExposed(art))
                drawn += TakeFrom(*grains, need - drawn);
        }
        return drawn;
    }

    void AdvanceStage(ContainerState& container)
    {
        _madeProgress = true;
        // Keys and hammers come with the first stage, not with the filled container, so they can
        // free others while its own later stages still wait.
        if (container.stageIndex == 0)
        {
            if (container.KeyGrade != LockGrade::None)
                _pendingKeys.push_back(container.KeyGrade);
            if (container.HasHammer)
                ++_pendingHammers;
            ApplyPendingItems();
        }

        container.collected = 0;
        if (container.stageIndex + 1 < CountOf(container.Stages))
            ++container.stageIndex;
        else
            Fill(container);
    }

    void Fill(ContainerState& filled)
    {
        filled.isFilled = true;
        for (ContainerState& other : _containers)
        {
            // A sealed container keeps its ice and hidden counts. The garages are opened further
            // down, so one released by this very fill gains nothing from it.
            if (other.isSealed)
                continue;
            TakeFrom(other.IceCount, 1);
            TakeFrom(other.HiddenCount, 1);
        }
        for (ArtSupply& art : _arts)
        {
            if (!IsClosed(art.GarageIndices))
                TakeFrom(art.GlassCount, 1);
        }
        for (GarageState& garage : _garages)
        {
            // The colour of the first stage stands for the whole container, whatever its later
            // stages collected.
            if (!garage.isOpen && garage.CountFill(filled.Stages.front().Color))
                SetSealed(garage.ContainerIds, false);
        }
        // A garage that has just opened may bring locks and walls within reach of items that were
        // held back.
        ApplyPendingItems();
    }

    bool TryUseKey(LockGrade grade)
    {
        for (ContainerState& container : _containers)
        {
            // The grade must match exactly. A container without locks left gives 0 and is passed
            // over, so the key goes on to the next one.
            if (!container.isSealed && container.LockGrade == grade && TakeFrom(container.LockCount, 1) > 0)
                return true;
        }
        return false;
    }

    void ApplyPendingItems()
    {
        // A key that fits nothing yet stays in the list and is tried again at the next call.
        std::erase_if(_pendingKeys, [this](LockGrade grade) { return TryUseKey(grade); });
        for (WallDemand& wall : _walls)
        {
            // Walls are served in plan order. One that needs 3 hammers takes 2 when 2 are pending,
            // still needs 1 and leaves none for those after it.
            if (!IsClosed(wall.GarageIndices))
                _pendingHammers -= TakeFrom(wall.Hammers, _pendingHammers);
        }
    }

    void RequireContainersFilled() const
    {
        // Names only the first stuck container, the one with the lowest id, whereas standing walls
        // are all listed in one message.
        const auto stuck = std::ranges::find(_containers, false, &ContainerState::isFilled);
        if (stuck == _containers.end())
            return;
        RefuseLevel("Container {0} stage {1} ({2}) is unreachable: needs {3} more grains; remaining gates: "
                    "ice={4}, hidden={5}, lock={6}, garage={7}. "
                    "No accessible source exposes that color in the aggregate supply model",
                    stuck->Id, stuck->stageIndex, stuck->Stage().Color, stuck->Need(), stuck->IceCount,
                    stuck->HiddenCount, stuck->LockCount, stuck->isSealed);
    }

    void RequireWallsBroken() const
    {
        std::vector<std::string> standing;
        for (const WallDemand& wall : _walls)
        {
            if (wall.Hammers > 0)
                standing.push_back(Format("Wall {0} is unreachable: needs {1} more hammers", wall.Id, wall.Hammers));
        }
        if (standing.empty())
            return;
        RefuseLevel("{0} after all reachable first-stage item events "
                    "(aggregate supply model; spatial paths are not simulated)",
                    Join(standing, "; "));
    }

    std::vector<ArtSupply> _arts;
    std::vector<PipeSupply> _pipes;
    std::vector<WallDemand> _walls;
    std::vector<ContainerState> _containers;
    std::vector<GarageState> _garages;
    std::vector<LockGrade> _pendingKeys;
    int _pendingHammers = 0;
    bool _madeProgress = false;
};
} // namespace

void LevelSupplyReachabilitySimulator::Validate(const LevelData& level, const ShapeCatalog* shapes)
{
    Simulate(BuildSupplyPlan(level, shapes));
}

void LevelSupplyReachabilitySimulator::Simulate(SupplyPlan plan)
{
    SupplyRun(std::move(plan)).Run();
}
} // namespace Pourwell::Core
