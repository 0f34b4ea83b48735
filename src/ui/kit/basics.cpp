/*
 * Builds the empty rectangles, sprites and labels that the rest of the kit is made from. Node and
 * Fill place a child; Picture adds an image to a Node, and Capsule is a Picture whose slicing is
 * scaled to its box. Both kinds of label pass through AddLabel, which sets up shrinking and
 * localization.
 */
#include "ui/kit/basics.h"

#include "localization/loc_text.h"

namespace Pourwell::Kit
{
namespace
{
constexpr float SmallestTextShare = 0.45f;
constexpr float ParagraphLineSpacing = 0.12f;

Label& AddLabel(UiRect& rect, const Caption& caption, TextFormat format)
{
    format.autoSize = true;
    // A text of size 46 may shrink to 20.7.
    format.minFontSize = format.fontSize * SmallestTextShare;
    // A key is not shown as text: the label starts empty, and LocText receives the key.
    auto& label = rect.Add<Label>(caption.isKey ? std::string() : caption.text, format);
    if (caption.isKey)
        rect.Add<LocText>(caption.text);
    return label;
}
} // namespace

Caption Key(std::string key)
{
    Caption caption(std::move(key));
    caption.isKey = true;
    return caption;
}

UiRect& Node(UiRect& parent, std::string name, const Box& box)
{
    return parent.CreateChild(std::move(name)).Place(box.anchor, box.position, box.size);
}

UiRect& Fill(UiRect& parent, std::string name, Insets insets)
{
    return parent.CreateChild(std::move(name)).Stretch(insets);
}

Image& Picture(UiRect& parent, std::string name, std::string_view spriteKey, const Box& box)
{
    auto& image = Node(parent, std::move(name), box).Add<Image>(spriteKey.empty() ? nullptr : Sprites::Find(spriteKey));
    // Hits start switched off, so a piece that should take taps turns them on afterwards.
    image.SetPreserveAspect().SetHitTarget(false);
    return image;
}

Image& Capsule(UiRect& parent, std::string name, SpritePtr sprite, const Box& box)
{
    Image& image = Picture(parent, std::move(name), {}, box);
    // A sprite 128 high in a box whose shorter side is 64 gets a multiplier of 2. Its height is
    // read here, before the sprite is moved away below.
    if (const float shorterSide = std::min(box.size.x, box.size.y); sprite && shorterSide > 0.0f)
        image.SetPixelsPerUnitMultiplier(sprite->size.y / shorterSide);
    return image.SetSprite(std::move(sprite));
}

Label& Text(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize, Tone on)
{
    return Text(parent, std::move(name), caption, box, fontSize).SetStyle(ToneOutline(on));
}

Label& Text(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize)
{
    const TextFormat format{.fontSize = fontSize, .wrap = false, .bold = true, .style = TextStyle::Outlined(Ink)};
    return AddLabel(Node(parent, std::move(name), box), caption, format);
}

Label& Paragraph(UiRect& parent, std::string name, const Caption& caption, const Box& box, float fontSize, Color color)
{
    Label& label = AddLabel(Node(parent, std::move(name), box), caption,
                            {.fontSize = fontSize, .lineSpacing = ParagraphLineSpacing});
    label.SetColor(color);
    return label;
}
} // namespace Pourwell::Kit
