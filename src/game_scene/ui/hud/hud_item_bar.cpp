#include "game_scene/ui/hud/hud_item_bar.h"

#include "localization/loc_text.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"

namespace Pourwell::Game
{
namespace
{
// The aiming guide: its item's picture on the left, its cancel button on the right, and its words between them, where
// a long prompt shrinks rather than run under either.
constexpr float GuideIconX = -330.0f;
constexpr float GuideIconSide = 160.0f;
constexpr float GuideCancelX = 350.0f;
constexpr float GuideCancelSide = 124.0f;
constexpr float GuideWordsGap = 8.0f;
constexpr float GuideWordsLeft = GuideIconX + GuideIconSide / 2.0f + GuideWordsGap;
constexpr float GuideWordsRight = GuideCancelX - GuideCancelSide / 2.0f - GuideWordsGap;
constexpr float GuideWordsX = (GuideWordsLeft + GuideWordsRight) / 2.0f;
constexpr float GuideWordsWidth = GuideWordsRight - GuideWordsLeft;
} // namespace

HudItemBar& HudItemBar::Create(UiRect& parent)
{
    // Close enough together for the aiming guide to cover the buttons and their badges.
    constexpr float Pitch = 216.0f;
    // Higher than its buttons, so that the board, which keeps clear of it, has room for its wall.
    auto& bar = Kit::Node(parent, "ItemBar", {{0, -4}, {1000, 256}, Anchor::Bottom}).Add<HudItemBar>();
    bar._buttons = Kit::Fill(bar.GetRect(), "Buttons");
    float x = -1.5f * Pitch;
    for (const ItemLook& look : ItemLooks())
    {
        bar._slots.emplace_back(UI_ItemSlot::Create(*bar._buttons, look, {x, 0}));
        x += Pitch;
    }
    bar.BuildGuide();
    return bar;
}

void HudItemBar::BuildGuide()
{
    // It covers the buttons, and no more, so that the banner's close button on the banner's upper right corner has room
    // beside it.
    _guide = Kit::Card(GetRect(), "TargetGuide", {{0, 2}, {880, 216}});
    _guide->Object().Get<Image>()->SetHitTarget(true);
    Kit::Rays(*_guide, {GuideIconX, 0}, 210);
    _guideIcon = Kit::Picture(*_guide, "Icon", {}, {{GuideIconX, 0}, {GuideIconSide, GuideIconSide}});
    _guideTitle = Kit::Text(*_guide, "Title", {}, {{GuideWordsX, 44}, {GuideWordsWidth, 80}}, 62, Tone::Gold);
    _guidePrompt = Kit::Paragraph(*_guide, "Prompt", {}, {{GuideWordsX, -38}, {GuideWordsWidth, 80}});
    _cancelButton = Kit::RoundButton(*_guide, "CancelButton", "common/glyph_close",
                                     {{GuideCancelX, 0}, {GuideCancelSide, GuideCancelSide}}, Tone::Red);
    _guide->SetActive(false);
}

void HudItemBar::OnEnable()
{
    for (const Ref<UI_ItemSlot>& slot : _slots)
        FlyTargetRegistry::Register(FlyTarget::Item(slot->Item()), slot->GetRect());
}

void HudItemBar::OnDisable()
{
    for (const Ref<UI_ItemSlot>& slot : _slots)
        FlyTargetRegistry::Unregister(FlyTarget::Item(slot->Item()), slot->GetRect());
}

Ref<UI_ItemSlot> HudItemBar::SlotOf(Core::DiruItemType item) const
{
    const auto found = std::ranges::find(_slots, item, [](const Ref<UI_ItemSlot>& slot) { return slot->Item(); });
    return found == _slots.end() ? nullptr : *found;
}

void HudItemBar::SetTargetGuide(Core::DiruItemType item)
{
    const ItemLook* look = FindItemLook(item);
    const bool shown = look && !look->promptKey.empty();
    _guide->SetActive(shown);
    if (!shown)
        return;
    _guideIcon->SetSpriteKey(look->iconKey);
    // In the current language, and again when it changes while the item awaits its target.
    _guideTitle->Object().GetOrAdd<LocText>().SetKey(std::string(look->nameKey));
    _guidePrompt->Object().GetOrAdd<LocText>().SetKey(std::string(look->promptKey));
}

void HudItemBar::ApplyLandscapeLayout()
{
    constexpr float Pitch = 170.0f;
    GetRect().Place(Anchor::Left, {30, 0}, {160, 700});
    float y = 1.5f * Pitch;
    for (const Ref<UI_ItemSlot>& slot : _slots)
    {
        slot->GetRect().SetAnchoredPosition({0, y});
        y -= Pitch;
    }
}
} // namespace Pourwell::Game
