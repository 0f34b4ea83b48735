#pragma once

#include "ui/kit/basics.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Kit
{
/// The large slab behind a popup or a page. It takes hits, so that taps do not fall through to the dim.
UiRect& Panel(UiRect& parent, std::string name, const Box& box, Tone tone = Tone::Blue);
/// A raised sheet that holds content.
UiRect& Card(UiRect& parent, std::string name, const Box& box, Tone tone = Tone::Cream);
/// A sunken field in something of that tone.
UiRect& Well(UiRect& parent, std::string name, const Box& box, Tone tone = Tone::Cream);
/// A title banner with folded ends. Returns its label, "Text".
Label& Ribbon(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone = Tone::Gold);
/// A cream bubble whose tail points down from its bottom edge, tailX from the middle.
UiRect& SpeechBubble(UiRect& parent, std::string name, const Box& box, float tailX = 0.0f);
/// The part of the screen that no notch or banner covers.
UiRect& SafeArea(UiRect& parent, bool ignoreBottomInset = false);
/// The sea seen from above, as in the lobby, behind a whole page: deep water down the page, the lobby's sea strip at
/// its own size with its shore shoreHeight over the page's foot, and foam under the shore. Returns "Backdrop".
UiRect& SeaBackdrop(UiRect& page, float shoreHeight);

struct PopupOptions
{
    Caption title;
    /// Of the panel. The title ribbon rises some 80 above it.
    Vec2 size{900.0f, 1000.0f};
    /// The room below the card, for buttons.
    float footerHeight = 230.0f;
    bool hasCloseButton = true;
    Tone tone = Tone::Blue;
    Tone titleTone = Tone::Gold;
};

/// The parts of a standard popup: "Popup", and in it "Card", "Footer", "Title" and "CloseButton".
struct PopupFrame
{
    UiRect& body;
    UiRect& card;
    UiRect& footer;
    Label& title;
    Ref<UI_Button> closeButton;
};

PopupFrame Popup(UiRect& root, const PopupOptions& options);
} // namespace Pourwell::Kit
