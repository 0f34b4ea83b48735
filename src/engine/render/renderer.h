#pragma once

#include "engine/render/draw_list.h"

namespace Pourwell
{
/// What the last frame cost.
struct RenderStats
{
    int drawCalls = 0;
    int triangles = 0;
    int textureUploads = 0;
};

/// Draws lists with OpenGL ES 3. The context, which needs an 8-bit stencil, must be current from construction to
/// destruction. A frame is: list.Clear(), World::Draw(list), the overlay canvases, Draw(list).
class Renderer
{
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the bound framebuffer and draws on Screen::Size() pixels of it. A shader that does not compile is
    /// logged once, and what uses it is left out.
    void Draw(const DrawList& list);
    /// What was just drawn; call it before swapping buffers. EncodePng makes a screenshot of it.
    Bitmap ReadPixels() const;
    /// Returns when the graphics driver has carried out every call made so far.
    void Finish() const;
    const RenderStats& Stats() const { return _stats; }
    /// The screen's size over the size that the art was made for: on a screen of half that size or less, the finest
    /// detail of textures that scale with the screen is not uploaded.
    void SetArtScale(float scale);

private:
    struct Device;

    std::unique_ptr<Device> _device;
    RenderStats _stats;
};
} // namespace Pourwell
