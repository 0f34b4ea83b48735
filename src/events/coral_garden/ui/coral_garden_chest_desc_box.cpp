/*
 * Builds a hidden card once, then fills, places and fades it in each time a chest's contents are
 * shown. Show writes the text and entries first and hands over to ShowAnimated, while Hide plays
 * the way out and switches the object off at its end. Both directions share one tween and one
 * hiding flag, so starting either cancels the other. The animations are measured from the rest
 * scale that Remember keeps.
 */
#include "events/coral_garden/ui/coral_garden_chest_desc_box.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"

namespace Pourwell::CoralGarden
{
namespace
{
constexpr Vec2 BoxSize{560.0f, 230.0f};
constexpr float EntryStep = 88.0f;
} // namespace

CoralGardenChestDescBox& CoralGardenChestDescBox::Create(UiRect& parent)
{
    UiRect& card = Kit::Card(parent, "DescBox", {{}, BoxSize});
    auto& box = card.Add<CoralGardenChestDescBox>();
    box._arrowDown =
        Kit::Picture(card, "ArrowDown", "common/speech_tail", {{150, -30}, {64, 44}, Anchor::Bottom}).Object();
    Image& up = Kit::Picture(card, "ArrowUp", "common/speech_tail", {{150, 30}, {64, 44}, Anchor::Top});
    up.Object().SetLocalRotation(180.0f);
    box._arrowUp = up.Object();
    box._txtDesc = Kit::Paragraph(card, "Desc", {}, {{}, {BoxSize.x - 60.0f, BoxSize.y - 50.0f}}, 46);
    UiRect& items = Kit::Node(card, "Items", {{}, BoxSize});
    box._items = items.Object();
    for (int index = 0; index < EntryCount; ++index)
    {
        // Three columns 170 apart around the centre: index 4 is column 1, so x is 0 and y is -60.
        // Show places the visible entries again, because their layout depends on their number.
        const float x = (static_cast<float>(index % 3) - 1.0f) * 170.0f;
        const float y = index < 3 ? 40.0f : -60.0f;
        UiRect& entry = Kit::Node(items, Format("Entry_{0}", index), {{x, y}, {170, 100}});
        Image& icon = Kit::Picture(entry, "Icon", {}, {{-40, 0}, {76, 76}});
        Label& label = Kit::Text(entry, "Label", {}, {{40, 0}, {100, 60}}, 42);
        box._entries.push_back({entry.Object(), icon, label});
    }
    static_cast<void>(EntryStep);
    card.SetActive(false);
    return box;
}

void CoralGardenChestDescBox::Show(const CoralGardenTooltipContent& content, bool above, const UiRect* shellAnchor,
                                   const std::function<SpritePtr(const CoralGardenTooltipEntry&)>& spriteFor)
{
    if (UiRect* parent = GetRect().Parent(); shellAnchor && parent)
    {
        // The anchor may lie under another parent, so its origin goes through screen space into
        // the space of this box's own parent.
        const Vec2 point = parent->ScreenToLocal(shellAnchor->LocalToScreen({}));
        GetRect().WriteLocalPosition(point + (above ? _aboveOffset : _belowOffset));
    }
    _arrowDown->SetActive(above);
    _arrowUp->SetActive(!above);
    _txtDesc->SetText(content.Message.value_or(""));
    _txtDesc->SetActive(content.IsMessage());
    _items->SetActive(!content.IsMessage());
    // Fewer entries sit on one centred row.
    const int count = std::min<int>(CountOf(content.Entries), EntryCount);
    for (int index = 0; index < CountOf(_entries); ++index)
    {
        const bool shown = !content.IsMessage() && index < count;
        _entries[index].root->SetActive(shown);
        if (!shown)
            continue;
        const CoralGardenTooltipEntry& entry = content.Entries[index];
        _entries[index].icon->SetSprite(spriteFor ? spriteFor(entry) : nullptr);
        _entries[index].label->SetText(entry.Label);
        // A row is centred on its own count. With five entries, indices 3 and 4 share a row of
        // two: x is (0 - 0.5) * 170 = -85 and then 85, at y -55.
        const int inRow = index < 3 ? std::min(count, 3) : count - 3;
        const float x = (static_cast<float>(index % 3) - static_cast<float>(inRow - 1) / 2.0f) * 170.0f;
        const float y = count <= 3 ? 0.0f : (index < 3 ? 45.0f : -55.0f);
        UiRect::Of(*_entries[index].root).SetAnchoredPosition({x, y});
    }
    ShowAnimated();
}

// Takes the rest scale only once, before an animation changes it. Reading it again during a tween
// would make a shrunken size the new rest size.
void CoralGardenChestDescBox::Remember()
{
    if (!_shownScale)
        _shownScale = Object().LocalScale();
    if (!_visibilityGroup)
        _visibilityGroup = Object().GetOrAdd<GroupAlpha>();
}

void CoralGardenChestDescBox::ShowAnimated()
{
    Remember();
    _visibilityTween.Kill();
    _isHiding = false;
    _visibilityGroup->SetBlocksHits(true);
    // Checked before the object is switched on: a box that was off starts clear and at 96 percent,
    // while one caught halfway through hiding goes on from its current look.
    if (!Object().IsActiveInHierarchy())
    {
        _visibilityGroup->SetAlpha(0.0f);
        Object().SetLocalScale(*_shownScale * 0.96f);
    }
    Object().SetActive(true);
    // Still inactive here means that a parent is off or the component is disabled, so the end
    // state is set without a tween.
    if (!IsActiveAndEnabled())
    {
        _visibilityGroup->SetAlpha(1.0f);
        Object().SetLocalScale(*_shownScale);
        return;
    }
    _visibilityTween = Sequence(*this)
                           .Append(UiTween::Fade(*_visibilityGroup, 1.0f, ShowDuration).Ease(Ease::OutQuad))
                           .Join(Tween::Scale(Object(), *_shownScale, ShowDuration).Ease(Ease::OutQuad))
                           .Unscaled();
}

void CoralGardenChestDescBox::Hide()
{
    if (!Object().IsActiveSelf() || _isHiding)
        return;
    if (!IsActiveAndEnabled())
        return Object().SetActive(false);
    Remember();
    _visibilityTween.Kill();
    _isHiding = true;
    _visibilityGroup->SetBlocksHits(false);
    _visibilityTween = Sequence(*this)
                           .Append(UiTween::Fade(*_visibilityGroup, 0.0f, HideDuration).Ease(Ease::InQuad))
                           .Join(Tween::Scale(Object(), *_shownScale * 0.98f, HideDuration).Ease(Ease::InQuad))
                           .AppendCallback([this] {
                               _isHiding = false;
                               Object().SetActive(false);
                           })
                           .Unscaled();
}

// A box switched off in the middle of a tween would come back half faded or shrunken, so the rest
// look is restored here.
void CoralGardenChestDescBox::OnDisable()
{
    _visibilityTween.Kill();
    _isHiding = false;
    if (_visibilityGroup && _shownScale)
    {
        _visibilityGroup->SetAlpha(1.0f);
        Object().SetLocalScale(*_shownScale);
    }
}
} // namespace Pourwell::CoralGarden
