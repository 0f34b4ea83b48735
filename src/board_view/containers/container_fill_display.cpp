/*
 * Shows a container's contents as a heap of diru with a percentage badge over it. The constructor
 * builds both once; afterwards the heap is bound to the model's interior, and Sync only switches
 * its renderer and rewrites the number. Mask and badge colour depend on the active stage, so they
 * have to be applied again when the stage changes. The badge carries the text as its child, so
 * placing or hiding the badge takes the number along.
 */
#include "board_view/containers/container_fill_display.h"

#include "base/format.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_diru_visibility.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/diru_grid_sampler.h"
#include "board_view/diru/diru_grid_view.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
constexpr Vec2 TextBox{0.45f, 0.475f};
constexpr Vec2 TextOffset{0.0f, 0.0125f};
constexpr float FontSize = 0.4f;
constexpr int Full = 100;
} // namespace

// The order matters: the masks are set on the grid view that BuildDiru makes, and the style and
// Sync need the text from BuildLabel.
ContainerFillDisplay::ContainerFillDisplay(ContainerParts& parts) : _parts(parts)
{
    BuildDiru();
    BuildMasks();
    BuildLabel();
    ApplyFillPercentageStageStyle();
    Sync();
}

void ContainerFillDisplay::BuildDiru()
{
    Core::ContainerModel& model = _parts.Model();
    SceneObject& object = _parts.Root().CreateChild("Diru");
    // The root lies at the centre of the bounding box, so a shape of 3 by 2 cells starts at (-1.5,
    // -1).
    object.SetLocalPosition(Vec2Int{model.Shape().Width, model.Shape().Height}.ToVec2() * -0.5f);
    _diru = object.Add<DiruGridView>();
    _diru->Bind(model.Interior(), 1.0f, model.CellGrains());
    _parts.Adopt(_diru->Renderer(), DiruSortingOrder);
}

void ContainerFillDisplay::BuildLabel()
{
    _badge = _parts.AddSprite(_parts.Root(), "FillPercentageCanvas", ContainerArt::Find("Count"),
                              FillPercentageSortingOrder);
    PlaceLabelClearOf({});
    _text = _parts.AddLabel(_badge->Object(), "Text", FillPercentageSortingOrder, TextBox, FontSize);
    _text->Object().SetLocalPosition(TextOffset);
    SetLabelVisible(true);
}

void ContainerFillDisplay::PlaceLabelClearOf(std::span<const Rect> marks)
{
    const Vec2 size = _badge->LocalBounds().Size();
    _badge->Object().SetLocalPosition(ContainerAnchors::FillLabelLocalPosition(_parts.Shape(), size, marks));
}

Rect ContainerFillDisplay::LabelBounds() const
{
    return _parts.BoundsInRoot(_badge->Object());
}

void ContainerFillDisplay::BuildMasks()
{
    const Core::ContainerModel& model = _parts.Model();
    const Core::ShapeDef& shape = model.Shape();
    _diru->SetVisibility(ContainerDiruVisibility::Build(shape.Cells, shape.Width, shape.Height,
                                                        DiruGridSampler::DisplayTexelsPerCell(model.CellGrains()),
                                                        ContainerView::DiruVisibleInset(model)));
}

void ContainerFillDisplay::ApplyFillPercentageStageStyle()
{
    const Core::ColorType color = _parts.Model().CurrentColor();
    _badge->SetColor(ContainerArt::Tint(color));
    _text->EditFormat().style = ContainerArt::LabelStyle(color);
}

void ContainerFillDisplay::SetLabelVisible(bool visible)
{
    // Stone never shows a percentage, whatever the caller asks for.
    _badge->SetActive(visible && !_parts.Model().IsStone());
}

void ContainerFillDisplay::Sync()
{
    const Core::ContainerModel& model = _parts.Model();
    // An empty heap would still cost a draw call.
    _diru->Renderer().SetEnabled(model.Interior().Count() > 0);

    // Rounding down keeps 100% for a full container: a ratio of 0.996 shows 99%.
    const int percentage = model.IsFull() ? Full : Clamp(FloorToInt(model.FillRatio() * Full), 0, Full);
    // The field starts at -1, outside the clamped range, so the first call always writes the text;
    // later ones do so only when the whole number changes.
    if (std::exchange(_displayedFillPercentage, percentage) != percentage)
        _text->SetText(Format("{0}%", percentage));
}
} // namespace Pourwell::View
