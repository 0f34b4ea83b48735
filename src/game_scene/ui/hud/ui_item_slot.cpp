/*
 * Builds an item's button and shows its state: a count, a plus when none are left, or a lock with
 * the level that opens it. The setters store their value and call Refresh, which works out all the
 * visible parts together from the stored state.
 */
#include "game_scene/ui/hud/ui_item_slot.h"

#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Game
{
UI_ItemSlot& UI_ItemSlot::Create(UiRect& parent, const ItemLook& look, Vec2 position)
{
    const Kit::ButtonParts parts =
        Kit::SquareButton(parent, Format("Item{0}", look.item), look.iconKey, {position, {184, 184}});
    parts.button.GetButton().SetTints({.disabled = Color::White().Shaded(0.8f)});
    // A button that takes no press fades with its picture and its count, which a shade alone did not tell apart.
    parts.button.Object().Add<GroupAlpha>();
    parts.icon->GetRect().SetSize({136, 136});
    UiRect& rect = parts.slab.GetRect();
    auto& slot = rect.Add<UI_ItemSlot>();
    slot._item = look.item;
    slot._button = parts.button;
    slot._icon = parts.icon;

    // The count and the plus share this corner, since Refresh never shows both.
    const Kit::Box corner{{18, -8}, {76, 76}, Anchor::BottomRight};
    slot._countLabel = Kit::Badge(rect, "Count", {}, corner);
    slot._addRoot = Kit::Capsule(rect, "Add", Kit::ToneSprite("badge", Tone::Green), corner).GetRect();
    Kit::Picture(*slot._addRoot, "Plus", "common/glyph_plus", {{}, {50, 50}});
    slot._lockRoot = Kit::Fill(rect, "Lock");
    Kit::Picture(*slot._lockRoot, "Icon", "common/lock", {{0, 32}, {92, 92}});
    slot._unlockLevelLabel = Kit::Text(*slot._lockRoot, "Level", {}, {{0, -34}, {150, 54}}, 42);
    // Comes last, because Refresh uses the label, the plus, the lock and the icon without checking
    // them.
    slot.Refresh();
    return slot;
}

void UI_ItemSlot::SetCount(int count)
{
    _count = count;
    Refresh();
}

void UI_ItemSlot::SetUnlimited(bool unlimited)
{
    _unlimited = unlimited;
    Refresh();
}

void UI_ItemSlot::SetLocked(bool locked, int unlockLevel)
{
    _locked = locked;
    // Set outside Refresh, whose comparison doesn't include the unlock level and would miss a
    // change of it alone.
    _unlockLevelLabel->SetText(Loc::Get(LocKey::Common_LvN, unlockLevel));
    Refresh();
}

void UI_ItemSlot::SetTone(Tone tone)
{
    _tone = tone;
    Refresh();
}

void UI_ItemSlot::Refresh()
{
    // The session's play state changes many times a stage, and each time every slot is told all it shows.
    const Shown shown{_count, _unlimited, _locked, _tone};
    if (std::exchange(_shown, shown) == shown)
        return;
    // With a count of 0 the plus shows, unless the item is unlimited. A lock overrides both: it
    // hides count, plus and picture, and greys the button.
    const bool has = _unlimited || _count > 0;
    _countLabel->SetText(_unlimited ? "∞" : ToString(_count));
    // The label's parent is switched, so that the badge behind the number goes with it.
    _countLabel->Object().Parent()->SetActive(has && !_locked);
    _addRoot->SetActive(!has && !_locked);
    _lockRoot->SetActive(_locked);
    _icon->SetActive(!_locked);
    Object().Get<Image>()->SetSprite(Kit::ToneSprite("button", _locked ? Tone::Grey : _tone));
}
} // namespace Pourwell::Game
