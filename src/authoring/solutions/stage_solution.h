#pragma once

#include "levels/model/board_gimmick_specs.h"

namespace Pourwell::Authoring
{
/// One drag, as a finger makes it. A linked container takes its group along.
struct SolutionMove
{
    int ContainerId = 0;
    /// The container's origin at the start and at the end of each straight stretch. One cell alone is a tap.
    std::vector<Core::CellPos> Path;
    /// At the end of the path, push on into the portal in this wall, and let go on the other side.
    std::optional<Core::PortalWall> Push;
    /// Wait until the board rests (see RestWatch) before the next move. A move without a wait only makes way.
    bool ThenWait = false;

    bool operator==(const SolutionMove&) const = default;
};

using BoardSolution = std::vector<SolutionMove>;

/// The moves that clear each board of a stage. The shipped ones are at StageName::SolutionPath.
struct StageSolution
{
    std::vector<BoardSolution> Boards;

    /// Throws FormatError.
    static StageSolution Parse(std::string_view text);

    bool operator==(const StageSolution&) const = default;
    std::string ToText() const;
};
} // namespace Pourwell::Authoring
