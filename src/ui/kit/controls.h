#pragma once

#include "ui/kit/basics.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_toggle.h"

namespace Pourwell
{
class ScrollView;
} // namespace Pourwell

namespace Pourwell::Kit
{
inline constexpr Vec2 WideButton{480.0f, 160.0f};
/// Two of these fit a standard popup's footer, at x = -205 and 205.
inline constexpr Vec2 HalfButton{390.0f, 160.0f};

/// A button and its parts. It converts to Ref<UI_Button>, for a screen that keeps only the button.
struct ButtonParts
{
    UI_Button& button;
    Image& slab;
    /// "Text" and "Icon"; empty when it has none.
    Ref<Label> label;
    Ref<Image> icon;

    operator Ref<UI_Button>() const { return button; }
};

ButtonParts TextButton(UiRect& parent, std::string name, const Caption& caption, const Box& box,
                       Tone tone = Tone::Green);
/// An icon before the text, centred together: a price in coins, a rewarded ad.
ButtonParts IconTextButton(UiRect& parent, std::string name, std::string_view iconKey, const Caption& caption,
                           const Box& box, Tone tone = Tone::Green);
ButtonParts SquareButton(UiRect& parent, std::string name, std::string_view iconKey, const Box& box,
                         Tone tone = Tone::Blue);
ButtonParts RoundButton(UiRect& parent, std::string name, std::string_view iconKey, const Box& box,
                        Tone tone = Tone::Blue);
/// "CloseButton", at that offset from the parent's upper right corner.
UI_Button& CloseButton(UiRect& parent, Vec2 offset);
/// Makes any rectangle a button that is hit all over.
UI_Button& MakeButton(UiRect& rect);
/// Recolours a button of the kit, and the outline of its text.
void SetTone(UI_Button& button, Tone tone);

/// An on/off switch, some 170 by 90.
UI_Toggle& Switch(UiRect& parent, std::string name, Vec2 position, Vec2 anchor = Anchor::Center);

/// A row of tabs of which one is selected.
class TabBar final : public Component
{
public:
    /// Raised for the player's taps only.
    Event<int> Selected;

    void AddTab(UI_Button& button);
    int SelectedIndex() const { return _selected; }
    void Select(int index);

private:
    std::vector<Ref<UI_Button>> _tabs;
    int _selected = 0;
};

/// Its buttons are "Tab0", "Tab1" and so on.
TabBar& Tabs(UiRect& parent, std::string name, const std::vector<Caption>& captions, const Box& box);

/// A vertical scroll view whose Content() stacks its children and grows with them.
ScrollView& ScrollList(UiRect& rect, float spacing = 20.0f, Insets padding = {});
} // namespace Pourwell::Kit
