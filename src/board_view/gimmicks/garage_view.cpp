/*
 * Builds and animates a closed garage from its model: a masked shutter, a frame over it, and a
 * sign that is either a count or a row of lamps. Bind must come first, since it sets the size and
 * creates the pieces the other methods use, and it subscribes to just the one model event that
 * fits the sign. After that the model drives the sign through OnCountChanged or OnSlotLit.
 * PlayOpen ends the view's life: it hides the sign, rolls the shutter out of its mask and hands
 * over to PopAway, which destroys the object.
 */
#include "board_view/gimmicks/garage_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/world_tween.h"
#include "engine/text/world_text.h"

namespace Pourwell::View
{
namespace
{
// The group order ranks the whole garage among the other things on its layer, while the orders
// after it rank the pieces inside the group. That is why two of them can share 12 without a clash.
enum Order
{
    GroupSortingOrder = 12,
    ShutterSortingOrder = 12,
    HandleSortingOrder,
    FrameSortingOrder,
    FrameTrimSortingOrder,
    PlateSortingOrder,
    PlateFillSortingOrder,
    CountSortingOrder,
    SlotGlowSortingOrder,
    SlotOffSortingOrder,
    SlotOnSortingOrder,
    SlotHighlightSortingOrder
};

constexpr float ArtPixelsPerCell = 128.0f;
constexpr float FrameBorderCells = 26.0f / ArtPixelsPerCell;
constexpr float FrameShadowCells = 3.0f / ArtPixelsPerCell;
constexpr float HandleBottomMarginCells = 10.0f / ArtPixelsPerCell;
// A slat is two art pixels larger than its cell, so neighbours overlap and leave no gap.
constexpr float SlatCells = 1.0f + 2.0f / ArtPixelsPerCell;
constexpr float PlateSizeCells = 0.9f;
constexpr float CountFontSize = 0.72f;
constexpr float PlateCountFontSize = 0.36f;

constexpr float SlotSocketArtPixels = 92.0f;
constexpr float SlotSocketCells = 0.4f;
constexpr float SlotSocketCellsFour = 0.33f;
constexpr float SlotRowWidthFill = 0.92f;
constexpr float SlotCenterFromTopCells = 0.34f;
constexpr Color SlotUnlitBase{0.16f, 0.17f, 0.2f};
constexpr float SlotUnlitDarken = 0.3f;
constexpr float SlotPunchScale = 0.35f;
constexpr float SlotPunchSeconds = 0.25f;
constexpr int SlotPunchVibrato = 6;
constexpr float SlotPunchElasticity = 0.6f;
constexpr float SlotGlowFadeSeconds = 0.18f;
constexpr float SlotSfxVolume = 0.3f;
constexpr float TickSfxVolume = 0.3f;

constexpr float SignalOpenDelaySeconds = 0.25f;
constexpr float OpenSfxStartSeconds = 0.4f;
constexpr float OpenSeconds = 0.4f;
constexpr float PopSwellSeconds = 0.08f;
constexpr float PopSwellScale = 1.12f;
constexpr float PopVanishSeconds = 0.12f;
} // namespace

Color GarageView::UnlitSlotColor(Color color)
{
    return Lerp(color, SlotUnlitBase, SlotUnlitDarken);
}

void GarageView::Bind(std::shared_ptr<Core::GarageModel> garage)
{
    _garage = std::move(garage);
    const Rect area = GimmickParts::AreaOf(_garage->Cells());
    _size = area.Size();
    Object().SetPosition(area.Center());
    Object().Add<SortingGroup>().SetSorting(BoardLayers::Box, GroupSortingOrder);
    _blocker = Object().Add<BoxCollider>(_size);

    // White leaves the uncoloured drawings as they are.
    const Color tint = _garage->HasColor() ? ContainerArt::Tint(_garage->Color()) : Color::White();
    BuildShutter(tint);
    BuildFrame(tint);
    _sign = Object().CreateChild("Sign");
    if (_garage->IsSignal())
        BuildLamps();
    else
        BuildCount(tint);
}

void GarageView::BuildShutter(Color tint)
{
    // The opening ends 26 - 3 = 23 art pixels inside the garage on each side, so its rim lies
    // under the frame's border. A side of two cells leaves about 1.64.
    const Vec2 opening = Rect::FromCenter({}, _size).Expanded(FrameShadowCells - FrameBorderCells).Size();
    // The mask belongs to the garage and not to the shutter, so it stays in place while the slats
    // move up behind it.
    GimmickParts::AddMask(Object(), "DoorMask", opening);
    _shutter = Object().CreateChild("Shutter");

    // Columns line up with the cells, but the bottom row rests on the lower edge of the opening.
    // At a height of two cells its centre is at 0.5 - 0.82 = -0.32.
    const Vec2 firstSlat{0.5f - _size.x / 2.0f, 0.5f - opening.y / 2.0f};
    const char* drawing = _garage->HasColor() ? "Garage_Cell_BG_Tint" : "Garage_Cell_BG";
    for (const Core::CellPos cell : Core::CellRect{0, 0, RoundToInt(_size.x), RoundToInt(_size.y)}.Cells())
    {
        WorldSprite& slat =
            GimmickParts::Add(*_shutter, "Slat", drawing, ShutterSortingOrder, firstSlat + cell.ToVec2());
        GimmickParts::Stretch(slat, {SlatCells, SlatCells}).SetColor(tint);
        slat.SetMasking(MaskSide::Inside);
    }
    const Vec2 handle{0.0f, firstSlat.y + FrameShadowCells - HandleBottomMarginCells};
    GimmickParts::Add(*_shutter, "Handle", "Garage_Frame01", HandleSortingOrder, handle).SetMasking(MaskSide::Inside);
}

void GarageView::BuildFrame(Color tint)
{
    const bool tinted = _garage->HasColor();
    WorldSprite& frame =
        GimmickParts::Add(Object(), "Frame", tinted ? "Garage_Frame00_Tint" : "Garage_Frame00", FrameSortingOrder);
    frame.SetSliced(_size);
    frame.SetColor(tint);
    // The trim keeps its own colours, so it is a separate piece that gets no tint.
    if (tinted)
        GimmickParts::Add(Object(), "FrameTrim", "Garage_Frame00_Trim", FrameTrimSortingOrder).SetSliced(_size);
}

void GarageView::BuildCount(Color tint)
{
    if (_garage->HasColor())
    {
        WorldSprite& plate = GimmickParts::Add(*_sign, "NumberPlate", "ColorGarage_Badge00", PlateSortingOrder);
        GimmickParts::Stretch(plate, {PlateSizeCells, PlateSizeCells});
        GimmickParts::Add(plate.Object(), "NumberPlateFill", "ColorGarage_Badge01", PlateFillSortingOrder)
            .SetColor(tint);
    }
    // The number hangs on the sign and not on the plate, whose scale would otherwise apply to the
    // text. The plate's fill is a child of the plate and does take that scale.
    _countText =
        GimmickParts::AddCount(*_sign, Sorting::In(BoardLayers::Box, CountSortingOrder), {_size.x, 1.0f},
                               _garage->HasColor() ? PlateCountFontSize : CountFontSize, TextStyle::Named("Black"));
    _countText->SetText(ToString(_garage->RemainingCount()));
    // Only a garage with a count subscribes, so the handler can rely on _countText.
    _garage->CountChanged.Add(this, &GarageView::OnCountChanged);
}

void GarageView::BuildLamps()
{
    const int count = CountOf(_garage->SlotColors());
    // Lamps shrink when the row would be too wide: three of them on a garage one cell wide get
    // 0.92 / 3, about 0.307 cells, which is below either socket size.
    const float socket = std::min(count < Core::GarageSpec::MaxSlots ? SlotSocketCells : SlotSocketCellsFour,
                                  _size.x * SlotRowWidthFill / static_cast<float>(count));
    // The socket fills only part of its drawing, so the drawing is made larger: a socket of 0.4
    // cells needs 0.4 * 128 / 92, about 0.557 cells.
    const Vec2 lampSize = Vec2{socket, socket} * ArtPixelsPerCell / SlotSocketArtPixels;
    for (int index = 0; index < count; ++index)
    {
        SceneObject& root = _sign->CreateChild(Format("Slot_{0}", index));
        // Splits the width into count + 1 equal gaps: three lamps stand at 1/4, 1/2 and 3/4 of it.
        const float share = static_cast<float>(index + 1) / static_cast<float>(count + 1);
        root.SetLocalPosition({(share - 0.5f) * _size.x, _size.y / 2.0f - SlotCenterFromTopCells});
        const auto add = [&](const char* name, std::string drawing, int order) -> WorldSprite& {
            return GimmickParts::Stretch(GimmickParts::Add(root, name, "SignalGarage_Slot_" + drawing, order),
                                         lampSize);
        };
        add("Off", "Off", SlotOffSortingOrder);
        _slots.push_back({root, add("Glow", "On_Glow_Tint", SlotGlowSortingOrder),
                          add("On", "On_Tint", SlotOnSortingOrder),
                          add("Highlight", "On_Highlight", SlotHighlightSortingOrder),
                          ContainerArt::Tint(_garage->SlotColors()[index])});
        // Lamps that were lit before the view was bound show at once, without the punch or the
        // sound.
        SetSlotLit(index, _garage->IsSlotLit(index));
    }
    _garage->SlotLit.Add(this, &GarageView::OnSlotLit);
}

bool GarageView::IsSlotShownLit(int index) const
{
    return _slots.at(index).Glow->IsEnabled();
}

Color GarageView::SlotShownColor(int index) const
{
    return _slots.at(index).On->GetColor();
}

// The glow has the full colour in both states and only its visibility changes, which
// IsSlotShownLit reads back. The index is not checked here, so callers must pass a valid one.
void GarageView::SetSlotLit(int index, bool lit)
{
    const SlotLamp& lamp = _slots[index];
    lamp.Glow->SetColor(lamp.Color);
    lamp.Glow->SetEnabled(lit);
    lamp.Highlight->SetEnabled(lit);
    lamp.On->SetColor(lit ? lamp.Color : UnlitSlotColor(lamp.Color));
}

void GarageView::OnSlotLit(int index)
{
    if (index < 0 || index >= SlotCount())
        return;
    SetSlotLit(index, true);
    const SlotLamp& lamp = _slots[index];
    Tween::PunchScale(*lamp.Root, {SlotPunchScale, SlotPunchScale}, SlotPunchSeconds, SlotPunchVibrato,
                      SlotPunchElasticity);
    // Must follow SetSlotLit, which writes the glow's whole colour. The glow is already enabled,
    // so the lamp counts as lit while it fades in.
    lamp.Glow->SetAlpha(0.0f);
    WorldTween::Fade(*lamp.Glow, 1.0f, SlotGlowFadeSeconds);
    Setting::PlaySFX(AudioLibrarySounds::SignalLampOn, SlotSfxVolume);
}

void GarageView::OnCountChanged(int remaining)
{
    _countText->SetText(ToString(remaining));
    // A plain garage counts in silence, and so does the last step to zero on a coloured one.
    if (_garage->HasColor() && remaining > 0)
        Setting::PlaySFX(AudioLibrarySounds::ColorGarageTick, TickSfxVolume);
}

void GarageView::PlayOpen()
{
    _blocker->SetEnabled(false);
    const auto smoothly = [](float t) { return SmoothStep(0.0f, 1.0f, t); };
    // The wait of 0.25 seconds outlasts the glow's fade of 0.18, so a lamp lit just before is seen
    // at full glow. Moving up by the full height then clears the opening, which is lower than the
    // garage: at two cells the slats' lower edge goes from about -0.82 to 1.18, above the
    // opening's top at 0.82.
    Sequence(*this)
        .AppendInterval(_slots.empty() ? 0.0f : SignalOpenDelaySeconds)
        .AppendCallback([this] {
            _sign->SetActive(false);
            Setting::PlaySFX(AudioLibrarySounds::Garage_Open, 1.0f, OpenSfxStartSeconds);
        })
        .Append(Tween::LocalMoveY(*_shutter, _size.y, OpenSeconds).Ease(smoothly))
        .OnComplete([this] { PopAway(); });
}

void GarageView::PopAway()
{
    Setting::StopSFX(AudioLibrarySounds::Garage_Open);
    const Sequence pop(*this);
    pop.Append(Tween::Scale(Object(), PopSwellScale, PopSwellSeconds))
        .Append(Tween::Scale(Object(), 0.0f, PopVanishSeconds).Ease(Ease::InQuad));
    // The fades run alongside the shrink and take the same 0.12 seconds, so the object is
    // destroyed only when both are done.
    for (const Ref<WorldSprite>& piece : Object().GetAllInChildren<WorldSprite>())
        pop.Join(WorldTween::Fade(*piece, 0.0f, PopVanishSeconds).Ease(Ease::Linear));
    pop.OnComplete([this] { Object().Destroy(); });
}
} // namespace Pourwell::View
