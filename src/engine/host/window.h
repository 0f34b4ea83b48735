#pragma once

#include "engine/render/renderer.h"

struct SDL_Window;

namespace Pourwell
{
struct WindowOptions
{
    static constexpr Vec2Int DefaultSize{540, 960};

    std::string title;
    /// Without one it is the default size, made smaller if the display is too low for it.
    std::optional<Vec2Int> size;
    /// Needs no display, and takes no input.
    bool offScreen = false;
};

/// "540x960" as a size. Throws FormatError, with a message for the player, for anything else or a size out of range.
Vec2Int ParseWindowSize(std::string_view text);

/// The game's one window, with its graphics context. It keeps Screen at its size.
class Window
{
public:
    /// Throws IoError, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes on what has happened: input to InputQueue, and focus, pause and closing to Application.
    void PumpEvents();
    /// Draws the world and the canvases, and shows them.
    void Present();
    /// Draws them, and gives the picture.
    Bitmap Capture();
    /// Waits until all that was drawn is rasterised, as showing a frame in a window on the screen does.
    void Finish() const { _renderer->Finish(); }
    const RenderStats& Stats() const { return _renderer->Stats(); }

private:
    void Open(const WindowOptions& options);
    void Close();
    void UpdateScreenSize();
    void Draw();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<Renderer> _renderer;
    DrawList _list;
    bool _hasHadFocus = false;
    int _compositionsTaken = 0;
};
} // namespace Pourwell
