/*
 * Builds buttons, switches, tabs and scroll lists out of the kit's basic pieces. A kit button
 * starts in SlabButton, which lays a toned capsule and hands its rectangle to MakeButton; the
 * callers then add icon and text on the face. SetTone later finds the parts again through the
 * button's object, by its image and a descendant named "Text", so that name must stay. TabBar
 * relies on SetTone to show which tab is selected.
 */
#include "ui/kit/controls.h"

#include "base/format.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"

namespace Pourwell::Kit
{
namespace
{
// Shares of a button's height. Its face lies above its middle, because of the lip below.
constexpr float FaceRise = 0.06f;
constexpr float FaceHeight = 0.66f;
constexpr float SideMargin = 0.2f;
constexpr float FontShare = 0.4f;
constexpr float IconGap = 0.08f;

constexpr Vec2 CloseButtonSize{124.0f, 124.0f};
constexpr float CloseButtonHitMargin = 16.0f;
constexpr Vec2 SwitchSize{170.0f, 84.0f};
constexpr Vec2 SwitchHandleSize{100.0f, 100.0f};
constexpr float TabGap = 12.0f;

Box FaceOf(const Box& button)
{
    const float height = button.size.y;
    // A button of 480 by 160 has a face of 416 by 105.6, raised by 9.6.
    return {{0.0f, height * FaceRise}, {button.size.x - 2.0f * SideMargin * height, height * FaceHeight}};
}

// Moving the pivot to the centre would shift a slab that is anchored elsewhere, so its position is
// corrected by the distance from the anchor point to the centre. For a centre anchor that is zero.
ButtonParts SlabButton(UiRect& parent, std::string name, std::string_view shape, const Box& box, Tone tone)
{
    Image& slab = Capsule(parent, std::move(name), ToneSprite(shape, tone), box);
    // Around its centre, wherever it is anchored, so that it shrinks evenly under the finger.
    slab.GetRect()
        .SetPivot(Anchor::Center)
        .SetAnchoredPosition(box.position + (Anchor::Center - box.anchor) * box.size);
    return {MakeButton(slab.GetRect()), slab};
}

ButtonParts WithIcon(ButtonParts parts, std::string_view iconKey, const Box& box)
{
    // The shorter side decides, so that the icon stays square on a narrow button: 160 gives 105.6.
    const float side = std::min(box.size.x, box.size.y) * FaceHeight;
    parts.icon = Picture(parts.slab.GetRect(), "Icon", iconKey, {FaceOf(box).position, {side, side}});
    return parts;
}
} // namespace

ButtonParts TextButton(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone)
{
    ButtonParts parts = SlabButton(parent, std::move(name), "button", box, tone);
    parts.label = Text(parts.slab.GetRect(), "Text", caption, FaceOf(box), box.size.y * FontShare, tone);
    return parts;
}

ButtonParts IconTextButton(UiRect& parent, std::string name, std::string_view iconKey, const Caption& caption,
                           const Box& box, Tone tone)
{
    ButtonParts parts = SlabButton(parent, std::move(name), "button", box, tone);
    const float height = box.size.y;
    const Vec2 iconSize{height * 0.56f, height * 0.56f};

    UiRect& face = Node(parts.slab.GetRect(), "Face", FaceOf(box));
    face.Add<RowLayout>(StackOptions{.spacing = height * IconGap, .width = ChildSize::Preferred});
    parts.icon = Picture(face, "Icon", iconKey, {{}, iconSize});
    // The minimum width keeps a long text from squeezing the icon.
    parts.icon->GetRect().Add<LayoutElement>(iconSize).SetMinWidth(iconSize.x);
    // This label lies one level deeper than that of TextButton; SetTone still finds it, because it
    // searches all descendants.
    parts.label = Text(face, "Text", caption, {{}, FaceOf(box).size}, height * FontShare, tone);
    return parts;
}

ButtonParts SquareButton(UiRect& parent, std::string name, std::string_view iconKey, const Box& box, Tone tone)
{
    return WithIcon(SlabButton(parent, std::move(name), "button", box, tone), iconKey, box);
}

ButtonParts RoundButton(UiRect& parent, std::string name, std::string_view iconKey, const Box& box, Tone tone)
{
    return WithIcon(SlabButton(parent, std::move(name), "round", box, tone), iconKey, box);
}

UI_Button& CloseButton(UiRect& parent, Vec2 offset)
{
    const Box box{offset, CloseButtonSize, Anchor::TopRight};
    const ButtonParts parts = RoundButton(parent, "CloseButton", "common/glyph_close", box, Tone::Red);
    parts.slab.SetHitMargin(CloseButtonHitMargin);
    return parts.button;
}

UI_Button& MakeButton(UiRect& rect)
{
    // The kit's pictures ignore hits until this turns them on. A rectangle without a graphic gets
    // a HitArea instead, to have something to hit.
    if (const Ref<Graphic> graphic = rect.Object().Get<Graphic>())
        graphic->SetHitTarget(true);
    else
        rect.Add<HitArea>();
    return rect.Add<UI_Button>();
}

void SetTone(UI_Button& button, Tone tone)
{
    // The button must have an Image on its own object, as those built from a slab do.
    Image& slab = *button.Object().Get<Image>();
    // The shape is read back from the sprite's name. No sprite, or any name that does not start
    // with "round", counts as "button".
    const bool isRound = slab.GetSprite() && slab.GetSprite()->name.starts_with("round");
    slab.SetSprite(ToneSprite(isRound ? "round" : "button", tone));
    if (const Ref<SceneObject> text = button.Object().TryFindDescendant("Text"))
        text->Get<Label>()->SetStyle(ToneOutline(tone));
}

UI_Toggle& Switch(UiRect& parent, std::string name, Vec2 position, Vec2 anchor)
{
    Image& track = Capsule(parent, std::move(name), ToneSprite("tag", Tone::Green), {position, SwitchSize, anchor});
    // Capsule leaves hits off, and the toggle sits on this same object.
    track.SetHitTarget(true);
    Image& handle = Capsule(track.GetRect(), "Handle", ToneSprite("round", Tone::Cream), {{}, SwitchHandleSize});

    UI_Toggle::Parts parts{.background = track, .handle = handle};
    // The green sprite that the track was built with stands for on.
    parts.on.sprite = track.GetSprite();
    parts.off.sprite = ToneSprite("tag", Tone::Grey);
    return track.GetRect().Add<UI_Toggle>(parts);
}

void TabBar::AddTab(UI_Button& button)
{
    // The index is taken before the button is stored, so it equals the button's place in _tabs.
    // Select runs before the event, so handlers already see the new SelectedIndex.
    button.AddEvent([this, index = CountOf(_tabs)] {
        Select(index);
        Selected.Raise(index);
    });
    _tabs.emplace_back(button);
    // Colours the new tab to match the current selection, without raising Selected.
    Select(_selected);
}

void TabBar::Select(int index)
{
    _selected = index;
    // Repaints every tab. An index that matches no tab leaves them all blue.
    for (int tab = 0; tab < CountOf(_tabs); ++tab)
        SetTone(*_tabs[tab], tab == index ? Tone::Gold : Tone::Blue);
}

TabBar& Tabs(UiRect& parent, std::string name, const std::vector<Caption>& captions, const Box& box)
{
    UiRect& row = Node(parent, std::move(name), box);
    auto& bar = row.Add<TabBar>();
    // One gap is added to the width because the last tab has none after it. Three tabs in 900 get
    // a pitch of 304 and a width of 292, and the last ends at 608 + 292 = 900.
    const float pitch = (box.size.x + TabGap) / static_cast<float>(captions.size());
    for (int index = 0; index < CountOf(captions); ++index)
    {
        const Box tab{{pitch * static_cast<float>(index), 0.0f}, {pitch - TabGap, box.size.y}, Anchor::Left};
        bar.AddTab(TextButton(row, Format("Tab{0}", index), captions[index], tab).button);
    }
    return bar;
}

ScrollView& ScrollList(UiRect& rect, float spacing, Insets padding)
{
    ScrollView& view = ScrollView::Build(rect);
    view.Content()->Add<ColumnLayout>(StackOptions{.spacing = spacing, .padding = padding, .alignment = Anchor::Top});
    // The height follows the stacked children, which gives the view its scroll range.
    view.Content()->Add<SizeFitter>(Fit::Height);
    return view;
}
} // namespace Pourwell::Kit
