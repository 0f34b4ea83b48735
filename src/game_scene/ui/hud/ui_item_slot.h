#pragma once

#include "game_scene/ui/stage_looks.h"
#include "ui/kit/controls.h"

#include <optional>

namespace Pourwell::Game
{
/// One item button, with its count, its lock, or the mark that offers more.
class UI_ItemSlot final : public UiComponent
{
public:
    static UI_ItemSlot& Create(UiRect& parent, const ItemLook& look, Vec2 position);

    Core::DiruItemType Item() const { return _item; }
    UI_Button& GetButton() const { return *_button; }

    void SetCount(int count);
    void SetUnlimited(bool unlimited);
    void SetLocked(bool locked, int unlockLevel);
    void SetTone(Tone tone);
    void SetTint(Color tint) { Object().Get<Image>()->SetColor(tint); }

private:
    /// What the slot shows, which it sets again only when that changes.
    struct Shown
    {
        int count = 0;
        bool unlimited = false;
        bool locked = false;
        Tone tone = Tone::Blue;

        bool operator==(const Shown&) const = default;
    };

    void Refresh();

    Core::DiruItemType _item = Core::DiruItemType::None;
    Ref<UI_Button> _button;
    Ref<Image> _icon;
    Ref<Label> _countLabel;
    Ref<UiRect> _addRoot;
    Ref<UiRect> _lockRoot;
    Ref<Label> _unlockLevelLabel;
    Tone _tone = Tone::Blue;
    int _count = 0;
    bool _locked = false;
    bool _unlimited = false;
    std::optional<Shown> _shown;
};
} // namespace Pourwell::Game
