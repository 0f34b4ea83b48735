/*
 * Owns the SDL window, its OpenGL ES context and the renderer, and carries events and pictures
 * between SDL and the engine. Open starts video, then makes the window, the context and the
 * renderer in that order; Close takes them down in reverse and also serves an Open that failed
 * halfway. PumpEvents brings Screen and input up to date, after which Present gathers the world
 * and the overlay canvases into one draw list, renders it and swaps the buffers.
 */
#include "engine/host/window.h"
#include "engine/audio/audio.h"

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/host/window_events.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/system/device.h"

#include <SDL.h>

namespace Pourwell
{
namespace
{
constexpr Vec2Int SmallestSize{180, 320};
constexpr int LargestSide = 4096;
constexpr int StencilBits = 8;
constexpr int GlesVersion = 3;
/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;

[[noreturn]] void Refuse(std::string_view what)
{
    throw IoError(Format("{0}: {1}", what, SDL_GetError()));
}

void StartVideo(bool offScreen)
{
    // Otherwise SDL may turn SIGINT and SIGTERM into quit events of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Naming the drivers keeps SDL from settling, unasked, for one that shows nothing.
    const char* displayDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Override priority beats an SDL_VIDEODRIVER set in the environment, while default priority
    // yields to it. That is why the variable also counts as a display below.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : displayDrivers,
                            offScreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!offScreen && !hasDisplay)
        throw IoError("There is no display to open a window on.");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Refuse("The display cannot be opened");
}

Vec2Int SizeForDisplay()
{
    const Vec2 usual = WindowOptions::DefaultSize.ToVec2();
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return WindowOptions::DefaultSize;
    // A usable height of 800 allows 736, a factor of about 0.767, and so a window of 414 by 736.
    // The limit of 1 keeps a tall display from enlarging it.
    const Vec2 size = usual * std::min(1.0f, static_cast<float>(display.h) * LargestShareOfDisplay / usual.y);
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

DeviceHooks DesktopHooks()
{
    DeviceHooks hooks;
    hooks.readClipboard = [] {
        // SDL allocates this text, and it must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        return std::string(text ? text.get() : "");
    };
    hooks.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    hooks.openUrl = [](const std::string& url) {
        // Links also come from servers, and the desktop would as readily open a local file.
        const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        if (!isLink || SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("[Window] A link could not be opened.");
    };
    return hooks;
}
} // namespace

Vec2Int ParseWindowSize(std::string_view text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    // A side that is no number counts as 0 and fails the minimum. The count of sides matters as
    // well: "540" alone is both front and back, and would otherwise pass as 540 by 540.
    if (sides.size() != 2 || width < SmallestSize.x || height < SmallestSize.y || std::max(width, height) > LargestSide)
    {
        throw FormatError(Format("The size \"{0}\" is not WIDTHxHEIGHT from {1}x{2} to {3}x{3}.", text, SmallestSize.x,
                                 SmallestSize.y, LargestSide));
    }
    return {width, height};
}

Window::Window(const WindowOptions& options)
{
    // A constructor that throws gets no destructor call, so this guard releases whatever Open had
    // made by then.
    ScopeExit closeOnFailure([this] { Close(); });
    Open(options);
    closeOnFailure.Dismiss();
}

Window::~Window()
{
    Close();
}

void Window::PumpEvents()
{
    if (Keyboard::IsTextWanted() != (SDL_IsTextInputActive() == SDL_TRUE))
        (Keyboard::IsTextWanted() ? SDL_StartTextInput : SDL_StopTextInput)();
    if (std::exchange(_compositionsTaken, Keyboard::CompositionsTaken()) != _compositionsTaken &&
        SDL_IsTextInputActive() == SDL_TRUE)
    {
        // The input method forgets what the game has taken from it.
        SDL_StopTextInput();
        SDL_StartTextInput();
    }

    UpdateScreenSize();
    Vec2Int size;
    // This size is in window units, whereas Screen holds drawable pixels; on a dense display the
    // two can differ, as 540 by 960 against 1080 by 1920.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        WindowEvents::ForwardInput(event, size);
        WindowEvents::ForwardLifecycle(event, _hasHadFocus);
    }
    // Repeated because the events just polled may have resized the window, and the coming frame
    // should be laid out for the new size.
    UpdateScreenSize();
}

void Window::Present()
{
    Draw();
    SDL_GL_SwapWindow(_window);
}

Bitmap Window::Capture()
{
    // No swap follows, so taking a picture does not show the frame.
    Draw();
    return _renderer->ReadPixels();
}

void Window::Open(const WindowOptions& options)
{
    StartVideo(options.offScreen);
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHAR_BIT);

    const Vec2Int size = options.size ? *options.size : SizeForDisplay();
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        Refuse("A window with OpenGL ES 3 cannot be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Refuse("OpenGL ES 3 is not available");

    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    _renderer.emplace();
    UpdateScreenSize();
    // An off-screen window leaves the device hooks and the audio device alone.
    if (options.offScreen)
        return;
    Device::Hooks() = DesktopHooks();
    Audio::OpenDevice(); // Without one the game plays silently.
}

void Window::Close()
{
    Device::Hooks() = {};
    // The renderer goes while its context still exists. The handles below are tested because Open
    // may have failed before making them.
    _renderer.reset();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::UpdateScreenSize()
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // A drawable with an empty side leaves Screen at its last size.
    if (size.x > 0 && size.y > 0 && size != Vec2Int{Screen::Width(), Screen::Height()})
        Screen::SetSize(size.x, size.y);
}

void Window::Draw()
{
    _list.Clear();
    _list.SetBackground(Color::Black());
    World::Draw(_list);
    // Added after the world, so that overlays lie on top of it.
    CanvasWalk::DrawOverlays(_list);
    _renderer->SetArtScale(Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution));
    _renderer->Draw(_list);
}
} // namespace Pourwell
