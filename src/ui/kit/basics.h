#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/kit/tone.h"

// Each function of the kit adds a named child to a parent. Only controls and panels take hits.
namespace Pourwell::Kit
{
/// Where a piece lies in its parent: {{x, y}, {width, height}} from centre to centre, or with a third member from that
/// anchor point of the parent to the same point of the piece.
struct Box
{
    Vec2 position;
    Vec2 size;
    Vec2 anchor = Anchor::Center;
};

/// The words on a piece: a plain text, or Key("Common_OK") for one that follows the player's language.
struct Caption
{
    std::string text;
    bool isKey = false;

    Caption() = default;
    Caption(const char* plain) : text(plain) {}
    Caption(std::string plain) : text(std::move(plain)) {}
};

Caption Key(std::string key);

/// An empty rectangle, to group others.
UiRect& Node(UiRect& parent, std::string name, const Box& box);
/// An empty rectangle that covers its parent, less the insets.
UiRect& Fill(UiRect& parent, std::string name, Insets insets = {});

/// A sprite, undistorted unless it has a border. An empty key leaves it to be set later.
Image& Picture(UiRect& parent, std::string name, std::string_view spriteKey, const Box& box);
/// A sliced sprite whose corners scale with the box's shorter side, as those of buttons and pills do.
Image& Capsule(UiRect& parent, std::string name, SpritePtr sprite, const Box& box);

/// White letters outlined in the dark of the tone that they lie on, on one line that shrinks to fit.
Label& Text(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize, Tone on);
/// The same with an ink outline, for any background.
Label& Text(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize);
/// Running text without outline, for cream cards. It wraps, and shrinks to fit.
Label& Paragraph(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize = 46.0f,
                 Color color = Cocoa);
} // namespace Pourwell::Kit
