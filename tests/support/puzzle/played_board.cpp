/*
 * Plays a test level without the game around it: the constructor starts the session, Attach
 * connects a container to an art, and Step or RunToEnd moves time on in fixed ticks. Hash
 * condenses the board into one number, so that two runs can be compared.
 */
#include "support/puzzle/played_board.h"

#include "base/hashes.h"
#include "simulation/frames/frame_set.h"

namespace Pourwell::Core
{
namespace
{
void AppendGrid(std::vector<int>& values, const DiruGrid& grid)
{
    for (int y = 0; y < grid.Height(); ++y)
    {
        for (int x = 0; x < grid.Width(); ++x)
            values.insert(values.end(), {static_cast<int>(grid.Get(x, y).Color), grid.Get(x, y).Shade});
    }
}
} // namespace

// The session is built from the member level, which therefore has to stay declared before it.
PlayedBoard::PlayedBoard(const LevelBuilder& builder, int seed)
    : level(builder.Build()), session(level, TestShapes(), StageFrameFactory::Create(level, seed), seed)
{
    session.StartGame();
}

void PlayedBoard::Attach(int containerId, const std::string& artId)
{
    // Both maxima are inclusive, hence the - 1: an inset of 2 and a depth of 3 would give rows 2
    // to 4.
    const FrameContact contact{.ArtId = artId,
                               .MaxGrainX = session.Frames().Get(artId)->Grid().Width() - 1,
                               .MinGrainY = GameConfig::FrameBoundaryInsetGrainsY,
                               .MaxGrainY = GameConfig::FrameBoundaryInsetGrainsY + GameConfig::SuctionDepthGrains - 1};
    session.SetContainerContacts(containerId, std::array{contact});
    session.TouchContainer(containerId);
}

void PlayedBoard::Step(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        session.Update(GameSession::FixedTick);
        // At most one full container leaves in a tick; a second one waits for the next.
        const auto full = std::ranges::find_if(session.Containers(), &ContainerModel::IsFull);
        if (full != session.Containers().end())
            session.RemoveFilledContainer((*full)->Id());
    }
}

bool PlayedBoard::RunToEnd(float maxSeconds)
{
    // Time is counted in whole ticks, so no rounding error builds up. A board that has already
    // ended takes no step.
    for (int left = RoundToInt(maxSeconds / GameSession::FixedTick); left > 0 && !session.State().HasEnded(); --left)
        Step();
    return session.State().HasEnded();
}

int PlayedBoard::TotalGrains() const
{
    return session.CollectedGrains() + session.Pellets().Count() + session.RemainingFrameGrains();
}

uint64_t PlayedBoard::Hash() const
{
    std::vector<int> values;
    for (const FrameEntry& entry : session.Frames().Entries())
        AppendGrid(values, entry.Frame->Grid());
    for (const std::shared_ptr<ContainerModel>& container : session.Containers())
        AppendGrid(values, container->Interior());
    const PelletSystem& pellets = session.Pellets();
    // Progress goes in by its bits, so even the smallest difference in a float changes the hash.
    VisitPellets(pellets.Pellets(), pellets.ClockRuns(), [&](size_t, const Pellet& pellet, const PelletClock& clock) {
        values.insert(values.end(), {pellet.Start.x, pellet.Lane, pellet.Shade, std::bit_cast<int>(clock.Progress)});
    });
    return Fnv1a64({reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(int)});
}
} // namespace Pourwell::Core
