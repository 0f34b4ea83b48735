#pragma once

#include "game_scene/ui/hud/ui_item_slot.h"

namespace Pourwell::Game
{
/// The four item buttons at the bottom of the HUD, and the guide that takes their place while an item awaits its
/// target.
class HudItemBar final : public UiComponent
{
public:
    static HudItemBar& Create(UiRect& parent);

    const std::vector<Ref<UI_ItemSlot>>& Slots() const { return _slots; }
    /// Empty for what is no item.
    Ref<UI_ItemSlot> SlotOf(Core::DiruItemType item) const;
    UI_Button& CancelButton() const { return *_cancelButton; }

    void SetTargetGuide(Core::DiruItemType item);
    /// A column at the left edge.
    void ApplyLandscapeLayout();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildGuide();

    Ref<UiRect> _buttons;
    std::vector<Ref<UI_ItemSlot>> _slots;
    Ref<UiRect> _guide;
    Ref<Image> _guideIcon;
    Ref<Label> _guideTitle;
    Ref<Label> _guidePrompt;
    Ref<UI_Button> _cancelButton;
};
} // namespace Pourwell::Game
