#include "ui/kit/frames.h"

#include "ui/kit/controls.h"
#include "ui/ui_safe_area.h"

namespace Pourwell::Kit
{
namespace
{
constexpr float CardMargin = 44.0f;
constexpr float CardTop = 110.0f;
constexpr float PanelLip = 36.0f;
constexpr float TitleHeight = 180.0f;
constexpr float TitleRise = 84.0f;
constexpr float TitleMargin = 70.0f;
constexpr Vec2 CloseButtonOffset{26.0f, 34.0f};

/// Of the ribbon's height: its face, between the outline's top and the shadow under it.
constexpr float RibbonFaceShare = 0.66f;

// The lobby's sea strip, drawn at its own size so that its waves keep their shape: its height, how far its shore line
// stands over its foot, and the rows at its top that are in the one colour of the water over it.
constexpr float SeaStripHeight = 324.0f;
constexpr float SeaShoreOverFoot = 44.0f;
constexpr float SeaStripPlainTop = 64.0f;
constexpr Color ShallowWater = Color::Hex(0x30cbe5);
constexpr Color Foam = Color::Hex(0xb4f7e6);

/// A long title breaks onto a second line on the ribbon's face, where that reads larger than one shrunk line.
void FitTitleOnTwoLines(Label& title)
{
    UiRect& rect = title.GetRect();
    rect.SetSize({rect.Width(), TitleHeight * RibbonFaceShare});
    title.SetWrap(true);
}

Image& Slab(UiRect& parent, std::string name, std::string_view shape, Tone tone, const Box& box)
{
    return Picture(parent, std::move(name), {}, box).SetSprite(ToneSprite(shape, tone));
}
} // namespace

UiRect& Panel(UiRect& parent, std::string name, const Box& box, Tone tone)
{
    Image& panel = Slab(parent, std::move(name), "panel", tone, box);
    panel.SetHitTarget(true);
    return panel.GetRect();
}

UiRect& Card(UiRect& parent, std::string name, const Box& box, Tone tone)
{
    return Slab(parent, std::move(name), "card", tone, box).GetRect();
}

UiRect& Well(UiRect& parent, std::string name, const Box& box, Tone tone)
{
    return Slab(parent, std::move(name), "well", tone, box).GetRect();
}

Label& Ribbon(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone)
{
    UiRect& ribbon = Capsule(parent, std::move(name), ToneSprite("ribbon", tone), box).GetRect();
    const float height = box.size.y;
    const Box face{{0.0f, height * 0.1f}, {box.size.x - height * 1.1f, height * 0.62f}};
    return Text(ribbon, "Text", caption, face, height * 0.42f, tone);
}

UiRect& SpeechBubble(UiRect& parent, std::string name, const Box& box, float tailX)
{
    UiRect& bubble = Card(parent, std::move(name), box);
    Picture(bubble, "Tail", "common/speech_tail", {{tailX, -28.0f}, {64.0f, 44.0f}, Anchor::Bottom});
    return bubble;
}

UiRect& SafeArea(UiRect& parent, bool ignoreBottomInset)
{
    return Fill(parent, "SafeArea").Add<UiSafeArea>(ignoreBottomInset).GetRect();
}

UiRect& SeaBackdrop(UiRect& page, float shoreHeight)
{
    UiRect& backdrop = Fill(page, "Backdrop");
    backdrop.Add<Image>(ShallowWater);
    const float stripBottom = shoreHeight - SeaShoreOverFoot;
    Fill(backdrop, "Deep", {.bottom = stripBottom + SeaStripHeight - SeaStripPlainTop})
        .Add<Image>("lobby/backdrop/lagoon");
    backdrop.CreateChild("Foam").StretchAcross(0, 0, shoreHeight).Add<Image>(Foam);
    backdrop.CreateChild("Sea")
        .StretchAcross(0, stripBottom, SeaStripHeight)
        .Add<Image>("lobby/backdrop/sea")
        .SetType(ImageType::Tiled);
    return backdrop;
}

PopupFrame Popup(UiRect& root, const PopupOptions& options)
{
    const Vec2 size = options.size;
    UiRect& body = Panel(root, "Popup", {{}, size}, options.tone);

    const float innerWidth = size.x - 2.0f * CardMargin;
    const float footerHeight = std::max(options.footerHeight, CardMargin);
    const float cardHeight = size.y - CardTop - footerHeight - PanelLip;
    UiRect& card = Card(body, "Card", {{0.0f, -CardTop}, {innerWidth, cardHeight}, Anchor::Top});
    UiRect& footer = Node(body, "Footer", {{0.0f, PanelLip}, {innerWidth, footerHeight}, Anchor::Bottom});

    const Box titleBox{{0.0f, TitleRise}, {size.x - 2.0f * TitleMargin, TitleHeight}, Anchor::Top};
    Label& title = Ribbon(body, "Title", options.title, titleBox, options.titleTone);
    FitTitleOnTwoLines(title);
    // The ribbon rises above the panel, over the dim: a tap on the title belongs to the popup, and closes nothing.
    title.Object().Parent()->Get<Image>()->SetHitTarget(true);

    Ref<UI_Button> closeButton;
    if (options.hasCloseButton)
        closeButton = CloseButton(body, CloseButtonOffset);
    return {body, card, footer, title, closeButton};
}
} // namespace Pourwell::Kit
