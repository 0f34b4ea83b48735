/*
 * Notes stage, foreground and last activity as the calls arrive, so that Split can later cut an
 * interval into time with the player present and time away.
 */
#include "events/ded_ozava/ded_ozava_presence.h"

namespace Pourwell::DedOzava
{
void DedOzavaPresence::EnterStage(int level)
{
    _inStage = true;
    _stageLevel = std::max(0, level);
}

void DedOzavaPresence::LeaveStage(std::int64_t now)
{
    if (std::exchange(_inStage, false))
        _outOfStageSinceUnix = now;
}

void DedOzavaPresence::SetForeground(bool foreground, std::int64_t now)
{
    // Coming back restarts the grace period, and max keeps a later stamp from moving back.
    if (foreground && !_foreground)
        _outOfStageSinceUnix = std::max(_outOfStageSinceUnix, now);
    _foreground = foreground;
}

void DedOzavaPresence::MarkActive(std::int64_t now)
{
    if (!_inStage)
        _outOfStageSinceUnix = std::max(_outOfStageSinceUnix, now);
}

void DedOzavaPresence::Split(std::int64_t fromUnix, std::int64_t toUnix, int awayAfterSeconds,
                             const Piece& onPiece) const
{
    if (fromUnix >= toUnix)
        return;
    // In the foreground, outside a stage, with launch at 100, last activity at 150 and a grace of
    // 60, the interval 80 to 300 gives 20 away, 110 present and 90 away.
    const std::int64_t presentFrom = std::clamp(_launchUnix, fromUnix, toUnix);
    std::int64_t presentUntil = presentFrom;
    if (_foreground && _inStage)
        presentUntil = toUnix;
    else if (_foreground)
        presentUntil = std::clamp(_outOfStageSinceUnix + std::max(0, awayAfterSeconds), presentFrom, toUnix);

    for (const auto& [seconds, away] :
         {std::pair{presentFrom - fromUnix, true}, std::pair{presentUntil - presentFrom, false},
          std::pair{toUnix - presentUntil, true}})
    {
        if (seconds > 0 && onPiece(seconds, away))
            return;
    }
}
} // namespace Pourwell::DedOzava
