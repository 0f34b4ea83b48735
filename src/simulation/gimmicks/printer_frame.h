#pragma once

#include "base/event.h"
#include "levels/model/level_data.h"
#include "simulation/diru/diru_grid.h"

#include <functional>
#include <memory>
#include <string>

namespace Pourwell::Core
{
/// Refills a frame page by page. Each time its live grid runs empty a lamp goes out, and after a pause a beam prints
/// the next page from the bottom up. A printed grain that finds no free cell is held until there is one.
class PrinterFrame
{
public:
    /// Page 0 is what the live grid holds now; the next pages must have its size.
    PrinterFrame(std::string artId, std::shared_ptr<DiruGrid> live, std::vector<DiruGrid> nextPages);

    static std::shared_ptr<PrinterFrame> Create(const StageArtSpec& art, std::shared_ptr<DiruGrid> live, int seed);

    const std::string& ArtId() const { return _artId; }
    int PageCount() const { return static_cast<int>(_nextPages.size()) + 1; }
    /// The page that is live or being printed.
    int CurrentPage() const { return _currentPage; }
    int PagesEmptied() const { return _pagesEmptied; }
    int LitLamps() const { return PageCount() - _pagesEmptied; }
    bool IsFinished() const { return _pagesEmptied >= PageCount(); }
    /// Null for page 0 and outside the pages.
    const DiruGrid* PageGrid(int page) const;

    /// True through the pause and the sweep.
    bool IsPrinting() const { return _isPrinting; }
    bool IsBeamActive() const { return _isPrinting && _delayLeft <= 0.0f; }
    float PrintElapsed() const { return _printElapsed; }
    int GridHeight() const { return _live->Height(); }
    /// -1 unless the beam is active.
    float BeamRow() const;

    /// Grains that have yet to reach the live grid, held ones included.
    int UnprintedCount() const { return _unprintedCount; }
    int UnprintedCountOf(ColorType color) const;
    void ForEachUnprintedInCurrentPage(const std::function<void(int x, int y, ColorType color)>& visit) const;

    void Step(float dt);

    /// Carries the lamp's index; lamps go out from the highest.
    Event<int> LampTurnedOff;
    /// Both carry the page.
    Event<int> PrintStarted;
    Event<int> PrintCompleted;

private:
    struct HeldGrain
    {
        CellPos position;
        DiruCell grain;
    };

    void FindSweptRows();
    void FinishPage();
    void WaitForBeam(float dt);
    void Sweep(float dt);
    void PrintRow(int y);
    bool TryPlace(CellPos position, DiruCell grain);

    std::string _artId;
    std::shared_ptr<DiruGrid> _live;
    std::vector<DiruGrid> _nextPages;
    std::vector<HeldGrain> _held;
    /// The rows in which the frame has open cells.
    int _firstRow = 0;
    int _lastRow = 0;

    int _currentPage = 0;
    int _pagesEmptied = 0;
    bool _isPrinting = false;
    float _delayLeft = 0.0f;
    float _printElapsed = 0.0f;
    int _printedRows = 0;
    /// Kept as a running count, since the session asks on every step.
    int _unprintedCount = 0;
};
} // namespace Pourwell::Core
