#pragma once

#include "engine/canvas/graphic.h"

namespace Pourwell
{
class Canvas;

/// A graphic that is on the screen.
struct VisibleGraphic
{
    Ref<Graphic> graphic;
    /// The part of its rectangle that clipping leaves, in screen pixels.
    Rect screenRect;
};

/// The passes over all canvases: drawing, hit testing, and listing what is seen.
class CanvasWalk
{
public:
    /// Adds the overlay canvases. World canvases are drawn with the world.
    static void DrawOverlays(DrawList& list);
    static void DrawCanvas(const Canvas& canvas, DrawList& list, const Affine& worldToScreen);

    /// The topmost graphic that takes a hit at a screen point, or null.
    static Graphic* GraphicAt(Vec2 screenPoint);
    /// Back to front: those that are neither faded out nor clipped away. Others may still cover them.
    static std::vector<VisibleGraphic> VisibleGraphics();

private:
    /// The canvases that sort by themselves, back to front: those in the world, then the overlays.
    static std::vector<const Canvas*> Layers();
};
} // namespace Pourwell
