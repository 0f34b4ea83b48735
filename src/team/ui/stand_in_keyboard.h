#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace Pourwell::Team
{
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
