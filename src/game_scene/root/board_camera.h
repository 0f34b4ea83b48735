#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Pixels at the screen's top and bottom that the board must keep clear of.
struct ReservedPixels
{
    float top = 0.0f;
    float bottom = 0.0f;
};

struct CameraFit
{
    static constexpr float MaxReservedScreenRatio = 0.449f;

    Vec2 center;
    float halfHeight = 0.0f;

    /// Shows the content, with a margin, in the middle of the band that the reserves leave free.
    static CameraFit Solve(const Rect& content, Vec2 screenSize, ReservedPixels reserved);
};

/// Keeps the camera fitted to the board, between the HUD's bars, whatever becomes of the screen.
class BoardCamera final : public StageCollaborator
{
public:
    static constexpr float FallbackItemBarScreenHeightRatio = 0.12f;

    using StageCollaborator::StageCollaborator;

    /// Set by the HUD, which answers nothing while it cannot measure its bars.
    std::function<std::optional<ReservedPixels>()> MeasureHud;
    float ItemBarScreenHeightRatio = FallbackItemBarScreenHeightRatio;

    void FitCamera();

    Vec2 BoardCenterWorld() const { return _fit.center; }
    Vec2 BoardTopWorld() const;

private:
    void OnUpdate() override;
    ReservedPixels GetReservedPixels() const;

    CameraFit _fit;
    ReservedPixels _appliedReserve;
    Vec2 _appliedScreenSize;
};
} // namespace Pourwell::Game
