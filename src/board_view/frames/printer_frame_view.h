#pragma once

#include "board_view/frames/wall_piece_descriptor.h"
#include "engine/render/world_sprite.h"
#include "levels/model/art_specs.h"
#include "simulation/gimmicks/printer_frame.h"

namespace Pourwell::View
{
/// What makes a frame a printer: a steel rim, a lamp for each page, and the beam that prints. Its object stands at
/// the frame's centre.
class PrinterFrameView final : public Component
{
public:
    static std::string WallSpriteKey(std::string_view innerWallSpriteName);

    /// The grid must outlive the view.
    void Bind(std::shared_ptr<Core::PrinterFrame> printer, const Core::DiruGrid& grid, Core::FrameMaskData mask,
              std::span<const WallPieceDescriptor> maskWallPieces);
    /// A lamp goes dark as soon as its page is empty, before the printer has noticed.
    int LitLampsShown() const;

protected:
    void OnLateUpdate() override;

private:
    Vec2 CellCenter(Core::CellPos maskCell) const;
    WorldSprite& AddPiece(std::string name, std::string_view drawing, int order, Vec2 position = {});
    void BuildDisplay();
    void RefreshLamps();
    void UpdateLaser();
    void ShowEmitter(std::size_t index, const char* drawing, Vec2 position);

    std::shared_ptr<Core::PrinterFrame> _printer;
    const Core::DiruGrid* _grid = nullptr;
    Core::FrameMaskData _mask;
    std::vector<Ref<WorldSprite>> _lamps;
    int _shownLit = -1;
    /// One for each column of the mask.
    std::vector<Ref<WorldSprite>> _beams;
    std::vector<Ref<WorldSprite>> _emitters;
};
} // namespace Pourwell::View
