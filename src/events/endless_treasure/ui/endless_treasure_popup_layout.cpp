/*
 * Builds the popup's widgets in one pass: the frame, the timer, the otter, the clipped path and
 * the two layers above it. SlotPosition is the one source of the path's geometry, and pipes,
 * corners, slots and the entry point are all placed from it, so a change there moves them
 * together. The pieces are gathered in EndlessTreasurePathParts, whose lists are matched by index,
 * and are then handed to the path view. The pointers stored in members here are what the popup's
 * other methods work with, so the layout has to be built before them.
 */
#include "base/numbers.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"
#include "events/endless_treasure/ui/endless_treasure_path_view.h"
#include "events/endless_treasure/ui/endless_treasure_popup.h"
#include "events/endless_treasure/ui/endless_treasure_unlock_fx.h"
#include "localization/loc_key.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/promo/message_bottle_otter_view.h"
#include "ui/kit/kit.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr Vec2 PopupSize{980.0f, 1660.0f};
constexpr Vec2 PathSize{890.0f, 1210.0f};
// Half the distance between the two columns. MakeLink relies on this when it takes 2 * ColumnX,
// 430, as the length of a horizontal pipe.
constexpr float ColumnX = 215.0f;
constexpr float RowStep = 335.0f;
constexpr float PipeWidth = 64.0f;
constexpr int SlotCount = 12;
constexpr Vec2Int FlowTextureSize{64, 16};
/// The otter stands beside the timer, above the head of the path.
constexpr Vec2 OtterPosition{-330.0f, -262.0f};
constexpr float OtterScale = 0.38f;

/// The head pair at the top, each later pair lower, the path turning at each row's end.
Vec2 SlotPosition(int slot)
{
    // Row 0 runs left to right at y 335, with slot 0 at x -215 and slot 1 at 215. Row 1 runs back
    // at y 0, with slot 2 at 215 and slot 3 at -215. Neighbouring slots therefore share a row or a
    // column, which lets MakeLink join them with one straight pipe.
    const int row = slot / 2;
    const bool rightFirst = row % 2 == 1;
    const bool isFirst = slot % 2 == 0;
    const float side = isFirst == rightFirst ? ColumnX : -ColumnX;
    return {side, RowStep * (1.0f - static_cast<float>(row))};
}

/// Soft chevrons that point along the texture's x axis backwards, so that a scrolling texture flows that way.
TexturePtr FlowTexture()
{
    std::vector<Color32> pixels;
    for (int y = 0; y < FlowTextureSize.y; ++y)
    {
        // Distance from the middle line, near 0 in the centre rows and near 0.5 at the edges.
        // Subtracting it below shifts the stripe to a higher x towards the edges, which bends it
        // into a chevron with its tip at low x.
        const float across = std::abs((static_cast<float>(y) + 0.5f) / FlowTextureSize.y - 0.5f);
        for (int x = 0; x < FlowTextureSize.x; ++x)
        {
            const float along = Repeat(static_cast<float>(x) / FlowTextureSize.x - across, 1.0f);
            // The stripe peaks where along is 0.5 and has faded out a quarter of the texture to
            // either side, so half of each row stays clear between chevrons.
            const float stripe = SmoothStep(0.0f, 1.0f, 1.0f - std::abs(along - 0.5f) * 4.0f);
            pixels.push_back(Color::White().WithAlpha(0.45f * stripe).ToBytes());
        }
    }
    // The wrap has to repeat, because Flow shows more than one texture width and would otherwise
    // smear the last column.
    TexturePtr texture =
        Texture::Create(Bitmap(FlowTextureSize.x, FlowTextureSize.y), TextureFilter::Smooth, TextureWrap::Repeat);
    texture->SetPixels(pixels);
    return texture;
}

/// A texture along a pipe, flowing towards the given direction.
TextureImage& Flow(UiRect& pipe, const TexturePtr& texture, float length, Vec2 toward)
{
    UiRect& rect = Kit::Node(pipe, "Flow", {{}, {length, PipeWidth - 24.0f}});
    // The chevrons point along negative x, hence the half turn. For link 0 the head lies to the
    // left, at 180 degrees, so the sum is a full turn and the texture stays as drawn.
    rect.Object().SetLocalRotation(AngleOf(toward) + 180.0f);
    TextureImage& flow = rect.Add<TextureImage>(texture);
    flow.SetHitTarget(false);
    // One repeat covers four pipe widths, 256 units, whatever the pipe's length, so chevrons are
    // equally large everywhere: a 430 pipe shows about 1.68 repeats and a 335 one about 1.31.
    flow.SetUvRect({0.0f, 0.0f, length / (4.0f * PipeWidth), 1.0f});
    return flow;
}

// The flow is a child of the pipe, while the arrow is its sibling and can turn without turning the
// pipe.
struct Link
{
    Ref<UiRect> pipe;
    Ref<TextureImage> flow;
    Ref<Image> arrow;
};

/// The pipe between two slots, the flow in it and the arrow on it, which point towards the head.
Link MakeLink(UiRect& parent, int index, Vec2 head, Vec2 tail, const TexturePtr& texture)
{
    const Vec2 middle = (head + tail) * 0.5f;
    // Slots 0 and 1 differ only in x and get a pipe 430 wide; slots 1 and 2 differ only in y and
    // get one 335 high.
    const bool across = std::abs(head.x - tail.x) > std::abs(head.y - tail.y);
    const float length = across ? 2.0f * ColumnX : RowStep;
    const Vec2 size = across ? Vec2{length, PipeWidth} : Vec2{PipeWidth, length};
    UiRect& pipe =
        Kit::Capsule(parent, "Link" + std::to_string(index), Sprites::Find("endless_treasure/pipe"), {middle, size})
            .GetRect();
    const Vec2 toward = head - tail;
    Link link{pipe, Flow(pipe, texture, length, toward), nullptr};
    Image& arrow = Kit::Picture(parent, "Arrow" + std::to_string(index), "endless_treasure/arrow", {middle, {70, 70}});
    arrow.Object().SetLocalRotation(AngleOf(toward));
    link.arrow = arrow;
    return link;
}

/// The pipe that feeds the path from below the screen; the path fits its length.
UiRect& EntryPipe(UiRect& parent, const TexturePtr& texture)
{
    UiRect& pipe = Kit::Capsule(parent, "EntryPipe", Sprites::Find("endless_treasure/pipe"),
                                {SlotPosition(SlotCount - 1), {PipeWidth, RowStep}})
                       .GetRect();
    UiRect& mask = Kit::Node(pipe, "Mask", {{}, {PipeWidth, RowStep}});
    mask.Add<RectClip>();
    Flow(mask, texture, RowStep, {0.0f, 1.0f});
    return pipe;
}
} // namespace

void EndlessTreasurePopup::BuildLayout()
{
    // Where no notch or system bar reaches: the popup fits and centres in it.
    _safeArea = Kit::SafeArea(RootRect());
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::EndlessTreasure_Title),
                                                          .size = PopupSize,
                                                          .footerHeight = 150,
                                                          .tone = Tone::Violet});
    _body = frame.body;
    _card = frame.card;
    _closeButton = frame.closeButton;
    _timerText = Store::OfferKit::Timer(frame.card, {0, -22}, Anchor::Top);
    UiRect& otter = Kit::Node(frame.card, "Otter", {OtterPosition, {}, Anchor::Top});
    otter.Object().SetLocalScale(OtterScale);
    _otter = otter.Add<Store::MessageBottleOtterView>(otter.Add<UiRig>("otter_items"), "", "A_idle1");
    _subtitleText = Kit::Paragraph(frame.footer, "Subtitle", Kit::Key(LocKey::EndlessTreasure_Subtitle),
                                   {{0, 10}, {860, 120}}, 46, Color::White());

    UiRect& area = Kit::Node(frame.card, "PathArea", {{0, 18}, PathSize, Anchor::Bottom});
    area.Add<RectClip>();
    _pathArea = area;
    UiRect& pathRect = Kit::Node(area, "Path", {{}, PathSize, Anchor::Top});
    const TexturePtr texture = FlowTexture();
    EndlessTreasurePathParts parts;
    parts.entryPipe = EntryPipe(pathRect, texture);
    // Found by the names given in EntryPipe and Flow, so renaming either node breaks this lookup.
    // The entry's flow takes index 0, which puts the flow of link i at i + 1.
    parts.flows.push_back(parts.entryPipe->Object().Find<TextureImage>("Mask/Flow"));
    for (int i = 0; i + 1 < SlotCount; ++i)
    {
        const Link link = MakeLink(pathRect, i, SlotPosition(i), SlotPosition(i + 1), texture);
        parts.links.push_back(link.pipe);
        parts.flows.push_back(link.flow);
        parts.arrows.push_back(link.arrow);
    }
    // The path turns at every slot but the head.
    parts.corners.emplace_back(nullptr);
    // Starts at 1 because the null added above stands for the head, so that corner i belongs to
    // slot i.
    for (int i = 1; i < SlotCount; ++i)
    {
        parts.corners.emplace_back(Kit::Capsule(pathRect, "Corner" + std::to_string(i),
                                                Sprites::Find("endless_treasure/pipe"),
                                                {SlotPosition(i), {PipeWidth, PipeWidth}})
                                       .GetRect());
    }
    for (int i = 0; i < SlotCount; ++i)
        parts.slots.emplace_back(Kit::Node(pathRect, "Slot" + std::to_string(i), {SlotPosition(i), {}}));
    // The bound is inclusive: there are 13 cells for 12 slots, so the two lists must not be walked
    // with the same count.
    for (int i = 0; i <= SlotCount; ++i)
        parts.cells.emplace_back(EndlessTreasureCellView::Create(pathRect, "Cell" + std::to_string(i)));
    // One row step below the last slot, at y -1675, in line with the entry pipe.
    parts.entry = Kit::Node(pathRect, "Entry", {SlotPosition(SlotCount - 1) - Vec2{0.0f, RowStep}, {}});
    parts.viewport = area;
    _path = pathRect.Add<EndlessTreasurePathView>();
    _path->Build(std::move(parts));

    // A child of the root and not of PathArea, whose clip would cut off keys flying in from the
    // middle of the screen.
    _unlockFx = Kit::Fill(RootRect(), "UnlockLayer").Add<EndlessTreasureUnlockFx>();
    _details = RuruzuzaZirurRewardDetails::Create(RootRect(), 4, frame.card);
}
} // namespace Pourwell::EndlessTreasure
