#pragma once

#include "ui/kit/controls.h"

namespace Pourwell::Lobby
{
/// The common look of the icons in the lobby's side columns: a picture on a disc, over a tag for a time or a word.
struct LobbySideIcon
{
    static constexpr Vec2 Size{190.0f, 200.0f};

    /// Adds one at the end of a column. The picture lies in "Decos", where IconDecoIdleMotion finds it.
    static LobbySideIcon Create(UiRect& column, std::string name, std::string_view pictureKey, Tone tone,
                                const Kit::Caption& caption = {});

    UiRect& root;
    UI_Button& button;
    Image& picture;
    Label& label;
};
} // namespace Pourwell::Lobby
