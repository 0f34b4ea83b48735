#pragma once

#include "base/enum.h"
#include "base/vectors.h"

#include <string>
#include <variant>

// What a window, a test or the journey driver tells the engine. Positions are screen pixels from the lower left.
namespace Pourwell
{
POURWELL_ENUM(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Cut, Copy, Paste);

struct PointerMoved
{
    Vec2 position;
};

struct PointerPressed
{
    Vec2 position;
};

struct PointerReleased
{
    Vec2 position;
};

/// The press was taken away, as when the window loses its focus: it ends without a click.
struct PointerCancelled
{
};

/// In notches; y is positive away from the player.
struct WheelTurned
{
    Vec2 notches;
};

struct KeyPressed
{
    Key key = Key::Escape;
    bool shift = false;
};

struct TextTyped
{
    std::string text;
};

/// What an input method is composing and has not committed yet; empty when the composition ended.
struct TextComposed
{
    std::string text;
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerCancelled, WheelTurned,
                                KeyPressed, TextTyped, TextComposed>;
} // namespace Pourwell
