/*
 * Controls when picture frames give out grains and when they are refilled. Fills wear down the
 * glass counters that close an art as a source, while Advance lets each printer add its next page
 * to its emptied regions. Both leave an art alone while it is sealed.
 */
#include "authoring/rules/frame_rules.h"

namespace Pourwell::Authoring
{
namespace
{
bool IsPositive(int count)
{
    return count > 0;
}

bool HoldsDiru(PlanState& state, const PlanPrinterFacts& printer)
{
    return std::ranges::any_of(printer.Regions,
                               [&](int region) { return std::ranges::any_of(state.GrainsAt(region), IsPositive); });
}

void Print(PlanState& state, const PlanPrinterFacts& printer, const std::vector<int>& page)
{
    // A page is one flat list, region after region: with 3 counts per region, entries 0 to 2 go to
    // the first and 3 to 5 to the second. The iterator is not checked, so a page needs an entry
    // for every count.
    auto printed = page.begin();
    for (const int region : printer.Regions)
    {
        for (int& grains : state.GrainsAt(region))
            grains += *printed++;
    }
}
} // namespace

bool GlassRule::AppliesTo(const PlanSetup& setup) const
{
    return std::ranges::any_of(setup.ArtGlass, IsPositive);
}

void GlassRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _glass = {layout, CountOf(setup.ArtGlass)};
}

void GlassRule::WriteInitial(const PlanSetup& setup, PlanState& state) const
{
    std::ranges::copy(setup.ArtGlass, _glass.In(state).begin());
}

bool GlassRule::IsSourceOpen(const PlanState& state, PlanSource source) const
{
    // Index counts pipes or arts, so a pipe must be let through before the glass is looked up.
    return source.IsPipe || _glass.In(state)[source.Index] < 1;
}

void GlassRule::OnContainerFilled(PlanState& state, int) const
{
    const std::span<int> glass = _glass.In(state);
    for (int art = 0; art < CountOf(glass); ++art)
    {
        if (glass[art] > 0 && !state.IsArtSealed(art))
            --glass[art];
    }
}

void PrinterFrameRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _printers = setup.Printers;
    _printed = {layout, CountOf(_printers)};
}

bool PrinterFrameRule::Advance(PlanState& state) const
{
    bool changed = false;
    for (int index = 0; index < CountOf(_printers); ++index)
    {
        const PlanPrinterFacts& printer = _printers[index];
        // Both the number of pages printed and the index of the next one; with 3 pages, printing
        // ends at 3.
        int& printed = _printed.In(state)[index];
        if (printed >= CountOf(printer.Pages) || state.IsArtSealed(printer.Art) || HoldsDiru(state, printer))
            continue;
        Print(state, printer, printer.Pages[printed++]);
        changed = true;
    }
    return changed;
}
} // namespace Pourwell::Authoring
