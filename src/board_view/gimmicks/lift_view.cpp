/*
 * Draws a closed lift as a shaft under two sliding doors with a hazard frame, and plays its
 * opening. Bind lays the pieces out around the area's centre, closes the doors with ApplyOpening
 * and waits for the model's Risen event. OnRisen then adds blockers for the contents, drives
 * ApplyOpening with a tween, fades the sprites and destroys the object. A door pairs a leaf that
 * slides with a shown part that narrows to match.
 */
#include "board_view/gimmicks/lift_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
// CellOrder has two uses: it puts the door groups between the shaft at 1 and the frame at 5, and
// it ranks the tiles inside a group.
enum Order
{
    ShaftOrder = 1,
    CellBackgroundOrder,
    CellOrder,
    FrameOrder = 5,
    StripeOrder
};

constexpr float TileScale = 0.9f;
constexpr float DoorEdgeCells = 0.1f;
constexpr float DoorStopInset = 0.04f;
constexpr float StripeInset = 0.0445f;
constexpr float StripeBand = 0.0625f;
constexpr float OpenSeconds = 0.35f;
constexpr float VanishDelaySeconds = 0.75f;
constexpr float VanishSeconds = 0.25f;
constexpr float RiseBlockerCells = 0.96f;

WorldSprite& AddOnFloor(SceneObject& parent, std::string name, std::string_view drawing, int order, Vec2 position = {})
{
    WorldSprite& piece = GimmickParts::Add(parent, std::move(name), drawing, order, position);
    piece.SetSortingLayer(BoardLayers::Board);
    return piece;
}
} // namespace

void LiftView::Bind(std::shared_ptr<Core::LiftModel> lift)
{
    _lift = std::move(lift);
    _area = GimmickParts::AreaOf(_lift->Cells());
    Object().SetPosition(_area.Center());
    AddOnFloor(Object(), "Shaft", "Lift_BG", ShaftOrder).SetSliced(_area.Size());
    _doors = {BuildDoor("LeftDoor", -1.0f), BuildDoor("RightDoor", 1.0f)};
    // Gives the shown parts their first size and place; until then each is one cell square at the
    // centre.
    ApplyOpening(0.0f);
    BuildFrame();
    _lift->Risen.Add(this, &LiftView::OnRisen);
}

LiftView::Door LiftView::BuildDoor(std::string name, float side)
{
    // A group of its own keeps the door's mask from showing the tiles of the other door, or of the next lift.
    SceneObject& group = Object().CreateChild(std::move(name));
    group.Add<SortingGroup>().SetSorting(BoardLayers::Board, CellOrder);
    SceneObject& shown = group.CreateChild("Shown");
    AddOnFloor(shown, "Background", "Lift_Cell_BG", CellBackgroundOrder);
    GimmickParts::AddMask(shown, "DoorMask", {1.0f, 1.0f});

    SceneObject& leaf = group.CreateChild("Leaf");
    for (const Core::CellPos cell : _lift->Cells())
    {
        const Vec2 place = cell.ToVec2() - _area.Center();
        // With an odd number of columns, the middle tiles lie at x = 0. They go to both doors, and
        // each door's mask shows its own half.
        if (place.x * side < 0.0f)
            continue;
        WorldSprite& tile = AddOnFloor(leaf, Format("Tile_{0}_{1}", cell.x, cell.y), "Lift_Cell", CellOrder, place);
        GimmickParts::Stretch(tile, {TileScale, TileScale}).SetMasking(MaskSide::Inside);
    }
    // The edge is not masked. It covers the first 0.1 cells from the middle when the door is
    // closed.
    WorldSprite& edge = AddOnFloor(leaf, "Edge", "Lift_Door", FrameOrder, {side * DoorEdgeCells / 2.0f, 0.0f});
    GimmickParts::Stretch(edge, {DoorEdgeCells, _area.height - 2.0f * DoorStopInset}).SetFlip(side < 0.0f, false);
    return {side, leaf, shown};
}

void LiftView::BuildFrame()
{
    SceneObject& frame = Object().CreateChild("Frame");
    AddOnFloor(frame, "Ring", "Lift_Frame", FrameOrder).SetSliced(_area.Size());
    const Vec2 outer = _area.Expanded(-StripeInset).Size();
    for (const Core::CellPos step : Core::UnitSteps)
    {
        // Each stripe lies just inside its side and runs its full length. For 4 by 2 cells outer
        // is 3.911 by 1.911, so the right stripe is centred at x = 1.924 and is 1.911 long.
        const Vec2 middle = step.ToVec2() * (outer - Vec2{StripeBand, StripeBand}) / 2.0f;
        WorldSprite& stripes = AddOnFloor(frame, "Stripes", "Lift_Stripe", StripeOrder, middle);
        stripes.SetTiled({step.x == 0 ? outer.x : outer.y, StripeBand});
        stripes.Object().SetLocalRotation(AngleOf(step.ToVec2().Perpendicular()));
    }
}

void LiftView::ApplyOpening(float travel)
{
    // The shown part loses what the leaf travels, so its outer end stays put. Four cells across
    // give 1.96 when closed and 0.1 at a travel of 1.86. A travel above 1.96 would make the width
    // negative.
    const float width = _area.width / 2.0f - DoorStopInset - travel;
    for (const Door& door : _doors)
    {
        door.leaf->SetLocalPosition({door.side * travel, 0.0f});
        door.shown->SetLocalPosition({door.side * (travel + width / 2.0f), 0.0f});
        door.shown->SetLocalScale({width, _area.height - 2.0f * DoorStopInset});
    }
}

void LiftView::OnRisen()
{
    // The containers are too small to be in anyone's way until they have come up.
    for (std::size_t index = 0; index < _lift->Contents().size(); ++index)
    {
        for (const Core::CellPos cell : _lift->Contents()[index]->Shape().CellsAt(_lift->Positions()[index]))
            Object().Add<BoxCollider>(Vec2{RiseBlockerCells, RiseBlockerCells}, cell.ToVec2() - _area.Center());
    }
    Setting::PlaySFX(AudioLibrarySounds::LiftOpen);

    // Stops where the shown part is exactly as wide as the door's edge, so no tiles are left in
    // view.
    const float travel = _area.width / 2.0f - DoorEdgeCells - DoorStopInset;
    const Sequence rise(*this);
    rise.Append(Tween::Value(*this, 0.0f, travel, OpenSeconds, [this](float now) {
                    ApplyOpening(now);
                }).Ease(Ease::InOutCubic));
    // Insert counts from the start of the sequence. The fade begins at 0.75 seconds, which is
    // BlockRiseDelaySeconds + BlockRiseSeconds, and the blockers go with the object at one second.
    for (const Ref<WorldSprite>& piece : Object().GetAllInChildren<WorldSprite>())
        rise.Insert(VanishDelaySeconds, WorldTween::Fade(*piece, 0.0f, VanishSeconds));
    rise.OnComplete([this] { Object().Destroy(); });
}
} // namespace Pourwell::View
