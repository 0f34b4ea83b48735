#pragma once

#include "ui/kit/kit.h"

namespace Pourwell::Account
{
struct MessageOptions
{
    Kit::Caption title;
    std::string iconKey;
    Kit::Caption text;
    bool hasCloseButton = false;
    Tone titleTone = Tone::Gold;
};

struct MessageParts
{
    Kit::PopupFrame frame;
    /// "Text_Info".
    Label& info;
};

/// The popups of the account all show a picture over a few lines, with one or two buttons in the footer.
MessageParts BuildMessage(UiRect& root, const MessageOptions& options);

inline constexpr Kit::Box LeftButtonBox{{-205.0f, 0.0f}, Kit::HalfButton};
inline constexpr Kit::Box RightButtonBox{{205.0f, 0.0f}, Kit::HalfButton};
inline constexpr Kit::Box OnlyButtonBox{{}, Kit::WideButton};

/// The labels of buttons that stand together read at one size: the largest at which all fit, in two lines where a
/// language needs them. They fit again whenever a text changes, as at each opening of a pooled popup.
void ReadAtOneSize(UiRect& owner, std::vector<Ref<Label>> labels);

/// A button that fades while it cannot be used.
Kit::ButtonParts FadingButton(UiRect& parent, std::string name, const Kit::Caption& caption, const Kit::Box& box,
                              Tone tone = Tone::Green);
} // namespace Pourwell::Account
