/*
 * Builds a printer frame's picture from child sprites and keeps it in step with the simulation.
 * Bind lays the steel rim, the lamp display and one beam sprite for each mask column, then does a
 * first refresh. From then on OnLateUpdate reads the printer and the grid afresh, so lamps and
 * beam follow their state and not events; the two events that are subscribed to only play sounds.
 * Positions are in mask cells around the frame's centre, which CellCenter works out.
 */
#include "board_view/frames/printer_frame_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/board/board_art.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/inner_wall_builder.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/tween/tween.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::View
{
namespace
{
// Added to the order each rim piece brings along, so the pieces keep their order among themselves.
constexpr int SteelOrderOffset = 3;
constexpr int BeamOrder = 29;
constexpr int DisplayOrder = 30;
constexpr int LampOrder = 31;

// The drawing has 128 pixels to a cell, and the lengths below are in cells: a lamp spacing of 26
// pixels is 0.203125.
constexpr float Pixel = 1.0f / 128.0f;
constexpr float DisplayBelowTopEdge = 14.0f * Pixel;
constexpr float DisplayBaseWidth = 22.0f * Pixel;
constexpr float LampSpacing = 26.0f * Pixel;
constexpr float LampRaise = Pixel;
constexpr float EmitterInset = 12.0f * Pixel;
constexpr float LampOffPunchSeconds = 0.25f;
constexpr float LampOffPunch = 0.3f;

constexpr const char* LampOnSpriteKey = "PrinterLamp_On";
constexpr const char* LampOffSpriteKey = "PrinterLamp_Off";

void Punch(SceneObject& lamp)
{
    // Half a sine wave is zero at both ends, so the lamp grows from 1 to 1.3 at half time and
    // returns to exactly 1. The linear ease leaves the sine as the only curve.
    Tween::Progress(lamp, LampOffPunchSeconds, [&lamp](float t) {
        lamp.SetLocalScale(1.0f + LampOffPunch * std::sin(Pi * t));
    }).Ease(Ease::Linear);
}
} // namespace

std::string PrinterFrameView::WallSpriteKey(std::string_view innerWallSpriteName)
{
    // The skin goes in after the common prefix: "InnerWall_OutCorner" becomes
    // "InnerWall_Gimmik_printer_OutCorner".
    return InnerWallBuilder::Skinned(innerWallSpriteName, "Gimmik_printer_");
}

void PrinterFrameView::Bind(std::shared_ptr<Core::PrinterFrame> printer, const Core::DiruGrid& grid,
                            Core::FrameMaskData mask, std::span<const WallPieceDescriptor> maskWallPieces)
{
    // These three come first, because CellCenter needs the mask's size and the refreshes below
    // read the printer and the grid.
    _printer = std::move(printer);
    _grid = &grid;
    _mask = std::move(mask);
    for (const WallPieceDescriptor& piece : maskWallPieces)
    {
        const std::string key = WallSpriteKey(piece.SpriteName);
        FrameView::CreateSprite(Object(), key, BoardArt::Find(key), piece.SortingOrder + SteelOrderOffset)
            .Object()
            .SetLocalPosition(CellCenter(piece.Position) + piece.LocalOffset);
    }
    BuildDisplay();
    // Inactive columns get a beam too, since UpdateLaser uses the column number as the index.
    for (int column = 0; column < _mask.Width; ++column)
        _beams.emplace_back(AddPiece(Format("Laser_{0}", column), "PrinterLaser_Beam", BeamOrder));
    // The shown count starts at -1, so this first call sets the lamp sprites, and no lamp punches
    // because no index is below -1.
    RefreshLamps();
    UpdateLaser();

    _printer->LampTurnedOff.Add(this, [](int) { Setting::PlaySFX(AudioLibrarySounds::PrinterLampOff); });
    _printer->PrintStarted.Add(this, [](int) { Setting::PlaySFX(AudioLibrarySounds::PrinterPrint); });
}

int PrinterFrameView::LitLampsShown() const
{
    // An empty grid before printing begins counts as one page used up: with three lamps lit in the
    // model, two are shown. While it prints or once it has finished, the model's own count stands.
    const bool justEmptied = !_printer->IsPrinting() && !_printer->IsFinished() && _grid->Count() == 0;
    return std::max(0, _printer->LitLamps() - (justEmptied ? 1 : 0));
}

void PrinterFrameView::OnLateUpdate()
{
    if (!_printer)
        return;
    RefreshLamps();
    UpdateLaser();
}

Vec2 PrinterFrameView::CellCenter(Core::CellPos maskCell) const
{
    // In a mask of 4 by 3 cells, cell (0, 0) lies at (-1.5, -1) and cell (3, 2) at (1.5, 1).
    return maskCell.ToVec2() - Vec2Int{_mask.Width - 1, _mask.Height - 1}.ToVec2() / 2.0f;
}

WorldSprite& PrinterFrameView::AddPiece(std::string name, std::string_view drawing, int order, Vec2 position)
{
    return WorldSprite::Create(Object(), std::move(name), GimmickParts::Find(drawing),
                               Sorting::In(BoardLayers::OverBoard, order), position);
}

void PrinterFrameView::BuildDisplay()
{
    const std::vector<Core::CellPos> cells = Core::CellRegions::ActiveCells(_mask);
    if (cells.empty())
        return;
    // This relies on the cells being listed row by row from the bottom, each row from left to
    // right. The last is then the right end of the top row, and the first with the same y is its
    // left end.
    const Core::CellPos topRight = cells.back();
    const Core::CellPos topLeft = *std::ranges::find(cells, topRight.y, &Core::CellPos::y);
    // Half a cell above the cell centres is the frame's top edge, from which the display is
    // measured down.
    const Vec2 center = (CellCenter(topLeft) + CellCenter(topRight)) / 2.0f + Vec2{0.0f, 0.5f - DisplayBelowTopEdge};

    const auto pages = static_cast<float>(_printer->PageCount());
    WorldSprite& display = AddPiece("Display", "PrinterDisplay", DisplayOrder, center);
    // Three pages give 3 * 26 + 22 = 100 pixels of width; the height stays that of the sprite.
    display.SetSliced({pages * LampSpacing + DisplayBaseWidth, display.Size().y});
    for (int page = 0; page < _printer->PageCount(); ++page)
    {
        // Centres the row of lamps on the display: three pages lie at -26, 0 and 26 pixels.
        const Vec2 offset{(static_cast<float>(page) - (pages - 1.0f) / 2.0f) * LampSpacing, LampRaise};
        _lamps.emplace_back(AddPiece(Format("Lamp_{0}", page), LampOnSpriteKey, LampOrder, center + offset));
    }
}

void PrinterFrameView::RefreshLamps()
{
    const int lit = LitLampsShown();
    const int before = std::exchange(_shownLit, lit);
    if (lit == before)
        return;
    for (int index = 0; index < CountOf(_lamps); ++index)
    {
        _lamps[index]->SetSprite(GimmickParts::Find(index < lit ? LampOnSpriteKey : LampOffSpriteKey));
        // Only lamps that were lit at the last refresh and are dark now punch. Going from 3 to 2,
        // that is index 2 alone.
        if (index >= lit && index < before)
            Punch(_lamps[index]->Object());
    }
}

void PrinterFrameView::UpdateLaser()
{
    // Turns a grid row into a height in mask cells: row 30 of 60 in a mask 4 cells high is 2.0.
    // The whole part is the mask row whose cells the beam crosses.
    const float height = _printer->BeamRow() / static_cast<float>(_grid->Height()) * static_cast<float>(_mask.Height);
    const int row = FloorToInt(height);
    const Vec2 toEdge{0.5f - EmitterInset, 0.0f};
    std::size_t emitters = 0;
    for (int column = 0; column < _mask.Width; ++column)
    {
        const bool on = _printer->IsBeamActive() && _mask.IsActive(column, row);
        _beams[column]->SetEnabled(on);
        if (!on)
            continue;
        // The height counts from the mask's lower edge, while the centre of row 0 is already half
        // a cell above it.
        const Vec2 place = CellCenter({column, 0}) + Vec2{0.0f, height - 0.5f};
        _beams[column]->Object().SetLocalPosition(place);
        // Each unbroken run of active cells gets an emitter at both ends, so with columns 0, 1 and
        // 3 active there are four. The tests also ask about columns -1 and Width, just outside the
        // mask.
        if (!_mask.IsActive(column - 1, row))
            ShowEmitter(emitters++, "PrinterLaser_Emitter_L", place - toEdge);
        if (!_mask.IsActive(column + 1, row))
            ShowEmitter(emitters++, "PrinterLaser_Emitter_R", place + toEdge);
    }
    // Emitters left over from a row with more gaps are switched off and kept for later.
    for (std::size_t index = 0; index < _emitters.size(); ++index)
        _emitters[index]->SetEnabled(index < emitters);
}

void PrinterFrameView::ShowEmitter(std::size_t index, const char* drawing, Vec2 position)
{
    // UpdateLaser counts up from zero, so the index is at most one past the end and the pool grows
    // by one at a time.
    if (index == _emitters.size())
        _emitters.emplace_back(AddPiece("LaserEmitter", drawing, DisplayOrder));
    // A pooled emitter may have stood at the other side of a run before, so its drawing is set
    // every time.
    _emitters[index]->SetSprite(GimmickParts::Find(drawing));
    _emitters[index]->Object().SetLocalPosition(position);
}
} // namespace Pourwell::View
