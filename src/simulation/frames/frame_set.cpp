/*
 * Keeps a board's frames under unique ids and creates them from the level. Totals and steps run
 * over all entries. The factory adds frames in the level's order, and that order matters, because
 * the number of frames already added goes into the next art's seed.
 */
#include "simulation/frames/frame_set.h"

#include "base/format.h"
#include "base/strings.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_model.h"
#include "simulation/frames/pixel_art_scaler.h"
#include "simulation/gimmicks/printer_frame.h"

namespace Pourwell::Core
{
void FrameSet::Add(std::string artId, std::shared_ptr<IFrame> frame)
{
    if (IsBlank(artId))
        throw ArgumentError("Art id is required");
    if (!frame)
        throw ArgumentError("frame");
    // All checks come before the entry is stored, so a rejected call leaves the set as it was.
    if (Find(artId))
        throw ArgumentError(Format("Duplicate art id '{0}'", artId));
    _entries.push_back({std::move(artId), std::move(frame)});
}

int FrameSet::Count() const
{
    int count = 0;
    for (const FrameEntry& entry : _entries)
        count += entry.Frame->Count();
    return count;
}

// The reference points into the entry list, and a later Add may move that list. Copy the pointer
// to keep it longer.
const std::shared_ptr<IFrame>& FrameSet::Get(std::string_view artId) const
{
    if (const FrameEntry* entry = Find(artId))
        return entry->Frame;
    throw InvalidOperationError(Format("Unknown art id '{0}'", artId));
}

int FrameSet::CountOf(ColorType color) const
{
    int count = 0;
    for (const FrameEntry& entry : _entries)
        count += entry.Frame->CountOf(color);
    return count;
}

bool FrameSet::Step()
{
    bool moved = false;
    // The |= does not short-circuit, so each frame steps even when an earlier one has moved.
    for (const FrameEntry& entry : _entries)
        moved |= entry.Frame->Step();
    return moved;
}

std::shared_ptr<FrameSet> StageFrameFactory::Create(const LevelData& level, int seed)
{
    if (level.Arts.empty())
        throw InvalidLevelException("V3 level must contain at least one art");

    auto frames = std::make_shared<FrameSet>();
    for (const StageArtSpec& art : level.Arts)
    {
        // With seed 7 the first three arts get 7, 8 and 9. Moving an art within the level
        // therefore changes its seed.
        const int artSeed = WrappingAdd(seed, CountOf(frames->Entries()));
        const PixelArtData pixels = PixelArtScaler::Scale(art.PixelArt, art.DisplaySize);
        auto frame = std::make_shared<FrameModel>(pixels, art.Frame, artSeed, false, art.Walls);
        // The printer shares the frame's grid, and must be attached before the move below empties
        // the local pointer.
        if (PrinterFrameRules::IsPrinter(art))
            frame->AttachPrinter(PrinterFrame::Create(art, frame->SharedGrid(), artSeed));
        frames->Add(art.Id, std::move(frame));
    }
    return frames;
}
} // namespace Pourwell::Core
