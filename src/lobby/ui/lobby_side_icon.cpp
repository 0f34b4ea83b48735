#include "lobby/ui/lobby_side_icon.h"

#include "engine/canvas/label.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
constexpr Vec2 TagSize{180.0f, 56.0f};
/// As wide as a tag may grow for a long word, and still stay on the screen at the edge of its column.
constexpr float WidestTag = 208.0f;
/// The room that each of the tag's round ends keeps beside its text, in every language: a long word is drawn
/// smaller rather than onto the rim.
constexpr float TagEndRoom = TagSize.y * 0.3f;
constexpr float TagEnds = TagEndRoom * 2.0f;

/// Widens the tag for a word that would otherwise be squeezed small, such as a long name in another language, and
/// follows the text when the language changes.
class SideIconTagFit final : public UiComponent
{
public:
    void Bind(Label& label) { _label = &label; }

protected:
    void OnLateUpdate() override
    {
        if (!_label || _label->Text() == _fittedText)
            return;
        _fittedText = _label->Text();
        const float tagWidth = std::clamp(_label->PreferredWidth() + TagEnds, TagSize.x, WidestTag);
        GetRect().SetWidth(tagWidth);
        _label->GetRect().SetWidth(tagWidth - TagEnds);
    }

private:
    Ref<Label> _label;
    std::string _fittedText;
};
} // namespace

LobbySideIcon LobbySideIcon::Create(UiRect& column, std::string name, std::string_view pictureKey, Tone tone,
                                    const Kit::Caption& caption)
{
    UiRect& root = Kit::Node(column, std::move(name), {{}, Size});
    Kit::Capsule(root, "Disc", Kit::ToneSprite("round", tone), {{0, 14}, {168, 168}});
    Image& picture = Kit::Picture(Kit::Fill(root, "Decos"), "Picture", pictureKey, {{0, 26}, {128, 128}});
    Label& label = Kit::Tag(root, "Tag", caption, {{}, TagSize, Anchor::Bottom});
    label.GetRect().Parent()->Add<SideIconTagFit>().Bind(label);
    return {root, Kit::MakeButton(root), picture, label};
}
} // namespace Pourwell::Lobby
