#pragma once

#include "base/seeded_draws.h"
#include "simulation/frames/frame_contact.h"
#include "simulation/items/pellet_system.h"
#include "simulation/items/supply_rules.h"

#include <set>

namespace Pourwell::Core
{
/// Draws grains out of the frames that containers touch, and launches them as pellets.
class SuctionSystem
{
public:
    SuctionSystem(const IFrameSet& frames, const ContainerRegistry& containers, PelletSystem& pellets,
                  const SupplyRules& supply, int seed);

    /// How many rows further a nearly full container reaches, so that its last grains need not be waited for.
    static int CompletionAssistExpansion(const ContainerModel& container, int pending);
    /// The open cells of the first line, from the container's side, that has any.
    static int NearestLineOpenWidth(const DiruGrid& grid, const FrameContact& contact);

    /// For a board with a single frame: these grain columns of its bottom edge.
    void SetContact(int containerId, int minGx, int maxGx);
    /// Throws InvalidOperationError for an unknown art.
    void SetContacts(int containerId, std::span<const FrameContact> contacts);
    void ClearContact(int containerId);

    /// Serves only the enabled containers, and returns the grains taken.
    int Step(const std::set<int>& enabledContainers);

private:
    int Serve(const ContainerModel& container, std::span<const FrameContact> contacts);
    /// For contacts that read the same diru and feed different lanes.
    int Draw(const ContainerModel& container, std::span<const FrameContact> group, int want, int expansion);
    bool TryBeginAssistTick(int containerId);
    /// Draws from random, which goes on from the suction's own draws.
    static int PickLane(SeededDraws::Run& random, const FrameContact& contact, int width);

    const IFrameSet& _frames;
    const ContainerRegistry& _containers;
    PelletSystem& _pellets;
    const SupplyRules& _supply;
    /// The shades and lanes of its pellets, up to twenty a container in every step.
    SeededDraws _rng;
    std::map<int, std::vector<FrameContact>> _contacts;
    std::map<int, int> _lastAssistTick;
    std::vector<CellPos> _samples;
    int _tick = 0;
};
} // namespace Pourwell::Core
