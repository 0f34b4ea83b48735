#include "engine/canvas/graphic.h"
#include "events/common/ui/ruruzuza_zirur_reward_details.h"
#include "events/endless_treasure/ui/endless_treasure_cell_view.h"
#include "events/endless_treasure/ui/endless_treasure_path_view.h"
#include "events/endless_treasure/ui/endless_treasure_popup.h"
#include "events/endless_treasure/ui/endless_treasure_unlock_fx.h"
#include "localization/loc_key.h"
#include "store/ui/common/offer_kit.h"
#include "ui/kit/kit.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr Vec2 PopupSize{980.0f, 1660.0f};
constexpr float ColumnX = 215.0f;
constexpr float RowStep = 335.0f;
/// The head pair at the top, each later pair lower, the path turning at each row's end.
constexpr std::array<Vec2, EndlessTreasurePathView::DefaultSlots> SlotPositions{{
    {-ColumnX, RowStep},
    {ColumnX, RowStep},
    {ColumnX, 0.0f},
    {-ColumnX, 0.0f},
    {-ColumnX, -RowStep},
    {ColumnX, -RowStep},
}};

/// The pipe between two slots, and the arrow on it that points towards the head.
Image& Link(UiRect& parent, int index, Vec2 head, Vec2 tail)
{
    const Vec2 middle = (head + tail) * 0.5f;
    const bool across = std::abs(head.x - tail.x) > std::abs(head.y - tail.y);
    const Vec2 size = across ? Vec2{2.0f * ColumnX, 64.0f} : Vec2{64.0f, RowStep};
    Kit::Capsule(parent, "Link" + std::to_string(index), Sprites::Find("endless_treasure/pipe"), {middle, size});
    Image& arrow = Kit::Picture(parent, "Arrow" + std::to_string(index), "endless_treasure/arrow", {middle, {70, 70}});
    const Vec2 toward = head - tail;
    arrow.Object().SetLocalRotation(across ? (toward.x < 0 ? 180.0f : 0.0f) : (toward.y > 0 ? 90.0f : -90.0f));
    return arrow;
}
} // namespace

void EndlessTreasurePopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::EndlessTreasure_Title),
                                                          .size = PopupSize,
                                                          .footerHeight = 150,
                                                          .tone = Tone::Violet});
    _closeButton = frame.closeButton;
    _timerText = Store::OfferKit::Timer(frame.card, {0, -22}, Anchor::Top);
    _subtitleText = Kit::Paragraph(frame.footer, "Subtitle", Kit::Key(LocKey::EndlessTreasure_Subtitle),
                                   {{0, 10}, {860, 120}}, 46, Color::White());

    UiRect& area = Kit::Node(frame.card, "PathArea", {{0, 18}, {890, 1210}, Anchor::Bottom});
    area.Add<RectClip>();
    UiRect& pathRect = Kit::Node(area, "Path", {{}, {890, 1210}});
    std::vector<Ref<Image>> arrows;
    for (int i = 0; i + 1 < EndlessTreasurePathView::DefaultSlots; ++i)
        arrows.emplace_back(Link(pathRect, i, SlotPositions[i], SlotPositions[i + 1]));
    std::vector<Ref<UiRect>> slots;
    for (int i = 0; i < EndlessTreasurePathView::DefaultSlots; ++i)
        slots.emplace_back(Kit::Node(pathRect, "Slot" + std::to_string(i), {SlotPositions[i], {}}));
    std::vector<Ref<EndlessTreasureCellView>> cells;
    for (int i = 0; i <= EndlessTreasurePathView::DefaultSlots; ++i)
        cells.emplace_back(EndlessTreasureCellView::Create(pathRect, "Cell" + std::to_string(i)));
    _path = pathRect.Add<EndlessTreasurePathView>();
    _path->Build(std::move(slots), std::move(cells), std::move(arrows));

    _unlockFx = Kit::Fill(RootRect(), "UnlockLayer").Add<EndlessTreasureUnlockFx>();
    _details = RuruzuzaZirurRewardDetails::Create(RootRect(), 4, frame.card);
}
} // namespace Pourwell::EndlessTreasure
