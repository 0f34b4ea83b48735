#include "lobby/ui/lobby_side_icon.h"

#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
LobbySideIcon LobbySideIcon::Create(UiRect& column, std::string name, std::string_view pictureKey, Tone tone,
                                    const Kit::Caption& caption)
{
    UiRect& root = Kit::Node(column, std::move(name), {{}, Size});
    Kit::Capsule(root, "Disc", Kit::ToneSprite("round", tone), {{0, 14}, {168, 168}});
    Image& picture = Kit::Picture(Kit::Fill(root, "Decos"), "Picture", pictureKey, {{0, 26}, {128, 128}});
    Label& label = Kit::Tag(root, "Tag", caption, {{}, {180, 56}, Anchor::Bottom});
    return {root, Kit::MakeButton(root), picture, label};
}
} // namespace Pourwell::Lobby
