/*
 * Feeds the later pages of a picture into a live grid, one after another. Step first retries the
 * held grains and then does one thing: it sweeps, waits out the pause, or starts the next page
 * when the live grid is empty. The sweep turns elapsed time into a row and copies the page's
 * grains up to it through TryPlace, which also keeps the running count of unprinted grains. Grains
 * that can't be placed go to the held list, which may outlast the sweep.
 */
#include "simulation/gimmicks/printer_frame.h"

#include "base/numbers.h"
#include "simulation/frames/frame_model.h"
#include "simulation/frames/pixel_art_scaler.h"

namespace Pourwell::Core
{
namespace
{
constexpr int PageSeedFactor = 31;

bool HasOpenCell(const DiruGrid& grid, int y)
{
    for (int x = 0; x < grid.Width(); ++x)
    {
        if (grid.IsStaticOpen(x, y))
            return true;
    }
    return false;
}
} // namespace

PrinterFrame::PrinterFrame(std::string artId, std::shared_ptr<DiruGrid> live, std::vector<DiruGrid> nextPages)
    : _artId(std::move(artId)), _live(std::move(live)), _nextPages(std::move(nextPages))
{
    if (!_live)
        throw ArgumentError("live");
    if (_nextPages.empty())
        throw ArgumentError("Printer frame needs at least one more page");
    for (const DiruGrid& page : _nextPages)
    {
        if (page.Width() != _live->Width() || page.Height() != _live->Height())
            throw ArgumentError("Printer pages must match the frame grid size");
        // Page 0 is not counted, because its grains are already in the live grid.
        _unprintedCount += page.Count();
    }
    FindSweptRows();
}

std::shared_ptr<PrinterFrame> PrinterFrame::Create(const StageArtSpec& art, std::shared_ptr<DiruGrid> live, int seed)
{
    if (!PrinterFrameRules::IsPrinter(art))
        throw ArgumentError("Art is not a printer frame");
    std::vector<DiruGrid> pages;
    for (int page = 1; page < PrinterFrameRules::PageCount(art); ++page)
    {
        const PixelArtData pixels = PixelArtScaler::Scale(PrinterFrameRules::PageArt(art, page), art.DisplaySize);
        // Wrapping arithmetic lets a large seed overflow in a defined way. Seed 2 gives 63 for
        // page 1 and 64 for page 2, so the pages of one art differ in their seeds.
        const int pageSeed = WrappingAdd(WrappingMultiply(seed, PageSeedFactor), page);
        pages.push_back(BuildFilledGrid(pixels, art.Frame, pageSeed, false, art.Walls));
    }
    return std::make_shared<PrinterFrame>(art.Id, std::move(live), std::move(pages));
}

const DiruGrid* PrinterFrame::PageGrid(int page) const
{
    return page >= 1 && page < PageCount() ? &_nextPages[page - 1] : nullptr;
}

float PrinterFrame::BeamRow() const
{
    if (!IsBeamActive())
        return -1.0f;
    const float progress = Clamp01(_printElapsed / PrinterFrameRules::PrintSeconds);
    // With open rows 2 to 9 and half the time gone, this is 0.5 * 8 + 2 = 6. At the end it is 10,
    // one past the last open row.
    return progress * static_cast<float>(_lastRow - _firstRow + 1) + static_cast<float>(_firstRow);
}

int PrinterFrame::UnprintedCountOf(ColorType color) const
{
    int count = 0;
    for (int page = _currentPage + 1; page < PageCount(); ++page)
        count += PageGrid(page)->CountOf(color);
    // The loop above starts after the current page, so what is left of that page is added here,
    // held grains included.
    ForEachUnprintedInCurrentPage([&](int, int, ColorType grain) { count += grain == color ? 1 : 0; });
    return count;
}

void PrinterFrame::ForEachUnprintedInCurrentPage(const std::function<void(int x, int y, ColorType color)>& visit) const
{
    // Visited even when no page is printing, since held grains can remain after the sweep.
    for (const HeldGrain& held : _held)
        visit(held.position.x, held.position.y, held.grain.Color);
    if (!_isPrinting)
        return;
    const DiruGrid& page = *PageGrid(_currentPage);
    for (int y = _printedRows; y < page.Height(); ++y)
    {
        for (int x = 0; x < page.Width(); ++x)
        {
            if (const DiruCell cell = page.Get(x, y); cell.IsDiru)
                visit(x, y, cell.Color);
        }
    }
}

void PrinterFrame::Step(float dt)
{
    // Takes the latest held grain first and stops at the first that finds no cell. It runs before
    // the check for an empty grid below, so a grain placed here keeps the page from counting as
    // emptied.
    while (!_held.empty() && TryPlace(_held.back().position, _held.back().grain))
        _held.pop_back();

    if (IsBeamActive())
        Sweep(dt);
    else if (_isPrinting)
        WaitForBeam(dt);
    else if (!IsFinished() && _live->Count() == 0)
        FinishPage();
}

void PrinterFrame::FindSweptRows()
{
    std::optional<int> first;
    _lastRow = GridHeight() - 1;
    for (int y = 0; y < GridHeight(); ++y)
    {
        if (!HasOpenCell(*_live, y))
            continue;
        // Keeps the first open row while _lastRow moves on with each later one. If no row is open,
        // the range stays the full height.
        first = first.value_or(y);
        _lastRow = y;
    }
    _firstRow = first.value_or(0);
}

void PrinterFrame::FinishPage()
{
    ++_pagesEmptied;
    // The count has already gone up, so LitLamps is the index of the lamp that just went out: 2
    // for the first of 3 pages. The current page has not changed yet when handlers run.
    LampTurnedOff.Raise(LitLamps());
    if (IsFinished())
        return;
    ++_currentPage;
    _printedRows = 0;
    _printElapsed = 0.0f;
    _delayLeft = PrinterFrameRules::PrintDelaySeconds;
    _isPrinting = true;
}

void PrinterFrame::WaitForBeam(float dt)
{
    // Reaching zero is what makes the beam active. Time left over from this dt is dropped, and the
    // sweep begins with the next Step.
    _delayLeft = std::max(_delayLeft - dt, 0.0f);
    if (IsBeamActive())
        PrintStarted.Raise(_currentPage);
}

void PrinterFrame::Sweep(float dt)
{
    _printElapsed += dt;
    const bool isOver = _printElapsed >= PrinterFrameRules::PrintSeconds;
    // A beam at 6.7 gives 6, so rows 0 to 5 are printed. Rows below the first open one are thus
    // done in the first sweep step, and the full height at the end takes in those above the last.
    const int targetRows = isOver ? GridHeight() : Clamp(FloorToInt(BeamRow()), 0, GridHeight());
    for (; _printedRows < targetRows; ++_printedRows)
        PrintRow(_printedRows);
    if (_printedRows < GridHeight())
        return;
    _isPrinting = false;
    PrintCompleted.Raise(_currentPage);
}

void PrinterFrame::PrintRow(int y)
{
    const DiruGrid& page = *PageGrid(_currentPage);
    for (int x = 0; x < page.Width(); ++x)
    {
        if (const DiruCell grain = page.Get(x, y); grain.IsDiru && !TryPlace({x, y}, grain))
            _held.push_back({{x, y}, grain});
    }
}

bool PrinterFrame::TryPlace(CellPos position, DiruCell grain)
{
    // Tries the grain's own cell first and then falls back on its column. The count drops on
    // success alone, so a held grain still counts as unprinted.
    const bool isPlaced = _live->TrySpawn(position.x, position.y, grain.Color, grain.Shade) ||
                          _live->TrySpawnNear(position.x, grain.Color, grain.Shade);
    if (isPlaced)
        --_unprintedCount;
    return isPlaced;
}
} // namespace Pourwell::Core
