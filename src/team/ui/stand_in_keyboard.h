#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

#include <optional>

namespace Pourwell::Team
{
/// What the phone's window says of the keyboard over it: how far the keyboard covers the window from its bottom, and
/// how high the window's own view is, both in the window's pixels.
struct ImeWindowInsets
{
    float bottomPx = 0.0f;
    float decorHeightPx = 0.0f;
};

/// The phone's on-screen keyboard, drawn by the game: letters, digits and signs, a shift, a space, a delete, a return
/// and a key that puts the keyboard away. Its keys type into the field being edited, as the desktop's keyboard and
/// its input method do, and while it is up the engine knows how high it is.
class StandInKeyboard final : public UiComponent, public IHoverHandler
{
public:
    /// Of the reference screen's 1920 units.
    static constexpr float Height = 700.0f;
    static constexpr int SortingOrder = 25000;

    /// Shown while wanted; a field that wants it asks in every frame.
    static void SetWanted(bool wanted);
    static bool IsShown();
    /// The window's insets as the keyboard leaves them: none before the window has a size.
    static std::optional<ImeWindowInsets> RootWindowInsets();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    static StandInKeyboard& Create();
    void Build();
    void ShowLayer(int layer);
    void Press(const std::string& key);
    void Show(bool shown);
    void KeepSelection(bool keep);

    Ref<UiRect> _board;
    int _layer = 0;
    bool _shift = false;
    bool _keepsSelection = false;
    bool _deselectedBefore = true;
};
} // namespace Pourwell::Team
