/*
 * Measures how much diru of the right colour the real board exposes to a move, and discounts it
 * when another container has a better claim. BeginDecision must run before each decision: it
 * empties the cache and notes the hammer carriers and standing walls that IsCompetitive relies on.
 * Gain joins the two sides, taking its amount from the projected session and its rivalry check
 * from the planner's model.
 */
#include "authoring/replay/replay_exposure.h"

#include "authoring/replay/session_projector.h"

namespace Pourwell::Authoring
{
namespace
{
bool Includes(std::span<const int> containers, int container)
{
    return std::ranges::find(containers, container) != containers.end();
}

/// The root regions from which the container may draw at that origin.
std::set<int> Roots(const PlanStatic& board, const PlanState& live, int container, CellPos origin)
{
    // A set, so that several touched regions with the same root count once and their diru is not
    // added up twice.
    std::set<int> roots;
    for (const int region : board.ContactRegions(container, origin))
    {
        if (board.MayDrawFrom(container, region))
            roots.insert(live.Root(region));
    }
    return roots;
}

/// What the containers outside the move that already draw the colour from these regions still need.
int RivalDemand(const PlanModel& model, const PlanState& live, std::span<const int> members, ColorType color,
                const std::set<int>& roots)
{
    const PlanStatic& board = model.Static();
    int demand = 0;
    for (int rival = 0; rival < live.ContainerCount(); ++rival)
    {
        // Only containers that are on the board, touched and still able to receive compete for
        // diru.
        const bool isDrawing =
            live.Has(rival, PlanState::OnBoard) && live.Has(rival, PlanState::Touched) && model.CanReceive(live, rival);
        if (!isDrawing || Includes(members, rival) || board.CurrentColor(live, rival) != color)
            continue;
        // One shared root is enough, and the rival's whole need then counts once. For roots 2 and
        // 5, a rival drawing from 5 and 7 that still needs 6 adds 6.
        if (std::ranges::any_of(Roots(board, live, rival, live.Origins[rival]),
                                [&](int root) { return roots.contains(root); }))
            demand += board.Outstanding(live, rival);
    }
    return demand;
}
} // namespace

void ReplayExposure::BeginDecision(const PlanSetup& setup)
{
    _cache.clear();
    _hammerCarriers.clear();
    for (int container = 0; container < CountOf(setup.Containers); ++container)
    {
        if (setup.Containers[container].HammerPending)
            _hammerCarriers.push_back(container);
    }
    _wallsStanding = std::ranges::any_of(setup.Walls, [](const PlanWallFacts& wall) { return wall.Hammers > 0; });
}

// Bypasses the cache, for callers that ask after the flow has changed the board.
int ReplayExposure::ExposedNow(int container, CellPos origin, ColorType color) const
{
    return _projector.ExposedGrains(container, origin, color);
}

int ReplayExposure::Exposed(int container, CellPos origin, ColorType color)
{
    // Asks the projector once for each container, origin and colour. The answer holds only until
    // the next BeginDecision.
    const auto [entry, isNew] = _cache.try_emplace({{container, origin}, color});
    if (isNew)
        entry->second = ExposedNow(container, origin, color);
    return entry->second;
}

int ReplayExposure::Exposure(const PlanModel& model, const PlanState& live, PlanMove move)
{
    int exposure = 0;
    for (const auto [member, origin] : PlanActionGenerator::Targets(live, move))
    {
        // Members that cannot receive still move with the group but add nothing.
        if (model.CanReceive(live, member))
            exposure += Exposed(member, origin, model.Static().CurrentColor(live, member));
    }
    return exposure;
}

int ReplayExposure::Gain(const PlanModel& model, const PlanState& live, PlanMove move)
{
    const int exposure = Exposure(model, live, move);
    // Zero means either nothing exposed or a contested move; callers that need to tell them apart
    // ask IsCompetitive.
    return exposure > 0 && !IsCompetitive(model, live, move) ? exposure : 0;
}

bool ReplayExposure::IsContactMove(const PlanModel& model, const PlanState& live, PlanMove move)
{
    return PlanActionGenerator::TouchesFrame(model.Static(), live, move);
}

bool ReplayExposure::IsCompetitive(const PlanModel& model, const PlanState& live, PlanMove move) const
{
    const PlanStatic& board = model.Static();
    const std::vector<int> members = PlanActionGenerator::Members(live, move.Leader);
    // One member that would compete marks the whole group's move as competitive.
    return std::ranges::any_of(members, [&](int member) {
        const std::set<int> roots = Roots(board, live, member, live.Origins[member] + move.Delta);
        if (roots.empty() || !model.CanReceive(live, member))
            return false;
        if (StarvesHammerCarrier(board, live, members, member))
            return true;

        const ColorType color = board.CurrentColor(live, member);
        int available = 0;
        for (const int root : roots)
            available += FlowResolver::AvailableAt(live, board, root, color, PipeFlowMode::Unordered);
        const int rivals = RivalDemand(model, live, members, color, roots);
        // With 10 available and rivals needing 6, only 4 remain: too few for a member that needs
        // 5, enough for one that needs 4. Without rivals a shortage is no competition, so the move
        // stays allowed.
        return rivals > 0 && available - rivals < board.Outstanding(live, member);
    });
}

bool ReplayExposure::StarvesHammerCarrier(const PlanStatic& board, const PlanState& live, std::span<const int> members,
                                          int member) const
{
    // Carriers matter only while a wall still needs hammers, and a carrier does not starve itself.
    if (!_wallsStanding || Includes(_hammerCarriers, member))
        return false;
    return std::ranges::any_of(_hammerCarriers, [&](int carrier) {
        // The colour alone decides here, even if the two share no region. Carriers that move along
        // or are already filled do not count.
        return !Includes(members, carrier) && !live.Has(carrier, PlanState::Filled) &&
               board.CurrentColor(live, carrier) == board.CurrentColor(live, member);
    });
}
} // namespace Pourwell::Authoring
