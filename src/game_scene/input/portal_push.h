#pragma once

#include "board_view/containers/container_drag_handler.h"
#include "simulation/gimmicks/portal_network.h"

namespace Pourwell::Game
{
class BoardScope;

/// The portal side of a drag: it lights the portal that the container comes near, and takes the container through
/// when it is pressed into one for long enough.
class PortalPush
{
public:
    PortalPush(BoardScope& board, const View::IContainerDragHandler& handler) : _board(board), _handler(handler) {}

    /// One physics step. The body is offCell away from its snapped delta, and the finger intent away from the body.
    /// Returns the transit if the session has moved the containers to the exit.
    std::optional<Core::PortalPushResult> Step(Core::CellPos delta, Vec2 offCell, Vec2 intent);
    void Reset();

private:
    struct NearEnd
    {
        int pair = 0;
        int end = 0;
        /// Cells between the container and the opening.
        int gap = 0;
    };

    struct Highlight
    {
        int pair = 0;
        int end = 0;
        bool isBlocked = false;

        bool operator==(const Highlight&) const = default;
    };

    std::optional<NearEnd> FindNearEnd(Core::CellPos delta) const;
    std::optional<Highlight> HighlightAt(Core::CellPos delta) const;
    void Show(std::optional<Highlight> highlight);
    void StartPush(std::optional<Core::PortalWall> wall);

    BoardScope& _board;
    const View::IContainerDragHandler& _handler;
    std::optional<Core::PortalWall> _wall;
    float _seconds = 0.0f;
    bool _blockedPlayed = false;
    std::optional<Highlight> _shown;
};
} // namespace Pourwell::Game
