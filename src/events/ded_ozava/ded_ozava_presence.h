#pragma once

#include <cstdint>
#include <functional>

namespace Pourwell::DedOzava
{
/// Whether the player is there. One is while in a stage, and for a while after it; not while the app is closed or in
/// the background. It is never saved.
class DedOzavaPresence
{
public:
    /// Answers true to stop.
    using Piece = std::function<bool(std::int64_t seconds, bool away)>;

    explicit DedOzavaPresence(std::int64_t launchUnix) : _launchUnix(launchUnix), _outOfStageSinceUnix(launchUnix) {}

    bool Foreground() const { return _foreground; }
    bool InStage() const { return _inStage; }
    int StageLevel() const { return _stageLevel; }

    void EnterStage(int level);
    void LeaveStage(std::int64_t now);
    void SetForeground(bool foreground, std::int64_t now);
    /// The player has done something outside a stage.
    void MarkActive(std::int64_t now);

    /// Hands out the interval in pieces, earliest first.
    void Split(std::int64_t fromUnix, std::int64_t toUnix, int awayAfterSeconds, const Piece& onPiece) const;

private:
    std::int64_t _launchUnix;
    std::int64_t _outOfStageSinceUnix;
    bool _foreground = true;
    bool _inStage = false;
    int _stageLevel = 0;
};
} // namespace Pourwell::DedOzava
