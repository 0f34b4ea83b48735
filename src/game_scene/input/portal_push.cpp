/*
 * Each step does two separate things: it lights the nearest portal end, and it times how long the
 * finger pushes outward at one wall. A change of wall restarts the timing. Once the hold is long
 * enough, the session is asked to move the containers, or the blocked sound plays once. The board
 * view hears of a highlight only when it differs from the one last shown.
 */
#include "game_scene/input/portal_push.h"

#include "app/settings/setting.h"
#include "board_view/gimmicks/portal_board_view.h"
#include "engine/scene/time.h"
#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
namespace
{
using Core::CellPos;
using Core::PortalPushKind;
using Core::PortalWall;

constexpr float PortalPushDistance = 0.45f;
constexpr float PortalPushHoldSeconds = 0.06f;
constexpr float PortalContactSlack = 0.2f;
/// Three steps of 0.02 s fall short of the hold by a rounding error.
constexpr float HoldTolerance = 1e-4f;
constexpr int MaxHighlightGap = 1;

Vec2 OutwardOf(PortalWall wall)
{
    return Core::PortalNetwork::OutwardOf(wall).ToVec2();
}

/// The wall that the finger pushes at, more outward than sideways.
std::optional<PortalWall> PushedWall(Vec2 intent)
{
    for (const PortalWall wall : Core::PortalNetwork::Walls())
    {
        // For an outward direction of (1, 0), an intent of (0.6, 0.5) has depth 0.6 and 0.5
        // sideways and counts as a push; (0.6, 0.7) does not.
        const float depth = Dot(intent, OutwardOf(wall));
        if (depth > PortalPushDistance && depth > (intent - OutwardOf(wall) * depth).Length())
            return wall;
    }
    return std::nullopt;
}

int GapTo(const Core::PortalEndSpec& end, const Core::CellBounds& bounds)
{
    if (end.Wall == PortalWall::Left)
        return bounds.Min.x - end.Line();
    return end.Wall == PortalWall::Right ? end.Line() - bounds.Max.x : bounds.Min.y - end.Line();
}

bool Faces(const Core::PortalEndSpec& end, const Core::CellBounds& bounds)
{
    const auto along = [&](CellPos cell) { return end.Wall == PortalWall::Bottom ? cell.x : cell.y; };
    // An overlap of one cell is enough. An opening from 2 with width 2 covers 2 and 3: a container
    // over 3 to 5 faces it, one over 4 to 5 does not.
    return along(bounds.Min) < end.AlongStart() + end.Width && end.AlongStart() <= along(bounds.Max);
}
} // namespace

std::optional<Core::PortalPushResult> PortalPush::Step(CellPos delta, Vec2 offCell, Vec2 intent)
{
    Show(HighlightAt(delta));
    if (const std::optional<PortalWall> wall = PushedWall(intent); wall != _wall)
        StartPush(wall);
    if (!_wall)
        return std::nullopt;

    const PortalPushKind kind = _board.Session.EvaluatePortalPush(_handler.Models(), delta, *_wall).Kind;
    const bool isPressed =
        kind != PortalPushKind::NotAtEntrance && Dot(offCell, OutwardOf(*_wall)) >= -PortalContactSlack;
    // The hold must be unbroken: leaving the entrance, or hanging back from the wall by more than
    // the slack, starts it from zero.
    _seconds = isPressed ? _seconds + Time::FixedDelta() : 0.0f;
    if (_seconds < PortalPushHoldSeconds - HoldTolerance)
        return std::nullopt;
    if (kind == PortalPushKind::CanEnter)
        return _board.Session.TryPortalTransit(_handler.Models(), delta, *_wall);
    // The flag is cleared when the pushed wall changes, not when the timer restarts, so wobbling
    // at the same wall does not repeat the sound.
    if (!std::exchange(_blockedPlayed, true))
        Setting::PlaySFX(AudioLibrarySounds::PortalBlocked);
    return std::nullopt;
}

void PortalPush::Reset()
{
    Show(std::nullopt);
    StartPush(std::nullopt);
}

void PortalPush::StartPush(std::optional<PortalWall> wall)
{
    _wall = wall;
    _seconds = 0.0f;
    _blockedPlayed = false;
}

std::optional<PortalPush::NearEnd> PortalPush::FindNearEnd(CellPos delta) const
{
    const CellPos origin = _handler.BoundsOrigin() + delta;
    // Max is the last cell covered, hence the minus one: origin (2, 1) with size 3 by 2 gives a
    // Max of (4, 2).
    const Core::CellBounds bounds{origin, origin + CellPos{_handler.BoundsWidth() - 1, _handler.BoundsHeight() - 1}};
    const std::vector<Core::PortalPairSpec>& pairs = _board.Session.Portals().Pairs();
    std::optional<NearEnd> nearest;
    for (int pair = 0; pair < CountOf(pairs); ++pair)
    {
        for (const int end : {0, 1})
        {
            const int gap = GapTo(pairs[pair].End(end), bounds);
            if (gap >= 0 && gap <= MaxHighlightGap && (!nearest || gap < nearest->gap) &&
                Faces(pairs[pair].End(end), bounds))
                nearest = NearEnd{pair, end, gap};
        }
    }
    return nearest;
}

std::optional<PortalPush::Highlight> PortalPush::HighlightAt(CellPos delta) const
{
    const std::optional<NearEnd> near = FindNearEnd(delta);
    if (!near)
        return std::nullopt;
    const Core::PortalEndSpec& end = _board.Session.Portals().Pairs()[near->pair].End(near->end);
    // Evaluated as if the container had already closed the gap, so a portal one cell away shows
    // the answer it would give at the opening.
    const PortalPushKind kind =
        _board.Session.EvaluatePortalPush(_handler.Models(), delta + end.Outward() * near->gap, end.Wall).Kind;
    if (kind == PortalPushKind::NotAtEntrance)
        return std::nullopt;
    return Highlight{near->pair, near->end, kind != PortalPushKind::CanEnter};
}

void PortalPush::Show(std::optional<Highlight> highlight)
{
    using View::PortalProximity;
    const std::optional<Highlight> before = std::exchange(_shown, highlight);
    if (before == _shown || !_board.Portals)
        return;
    // Clearing has to come first: when the same end changes from blocked to open, the other order
    // would leave it unlit.
    if (before)
        _board.Portals->SetProximity(before->pair, before->end, PortalProximity::None);
    if (_shown)
    {
        _board.Portals->SetProximity(_shown->pair, _shown->end,
                                     _shown->isBlocked ? PortalProximity::Blocked : PortalProximity::Suction);
    }
}
} // namespace Pourwell::Game
