/*
 * Parses the layouts first and then the recipes, which name a layout and copy it, so the returned
 * book does not depend on the parsed layouts. The words of a recipe line are taken in a fixed
 * order, and an unknown layout throws FormatError.
 */
#include "authoring/generator/board_recipe.h"

#include "authoring/source/source_line.h"
#include "base/strings.h"

namespace Pourwell::Authoring
{
namespace
{
using Layouts = std::map<std::string, BoardDrawing>;

Layouts ReadLayouts(std::string_view text)
{
    Layouts layouts;
    // Stays valid as layouts are added, since a std::map does not move its entries.
    BoardDrawing* current = nullptr;
    SourceLine::ForEach(text, [&](SourceLine& line) {
        if (line.Accept("layout"))
            current = &layouts[line.TakeWord()];
        else if (current && line.Accept(BoardDrawing::RowMark))
            current->ReadRow(line);
        else
            line.Refuse("'layout' or a row");
    });
    return layouts;
}

BoardRecipe ReadRecipe(SourceLine& line, const Layouts& layouts)
{
    // Braces evaluate from left to right, so the difficulty is taken before the optional word.
    BoardRecipe recipe{line.Take<Core::StageDifficulty>(), line.Accept("gentle")};
    const std::string layout = line.TakeWord();
    if (!layouts.contains(layout))
        throw FormatError(Format("there is no layout '{0}'", layout));
    recipe.Layout = layouts.at(layout);
    // Stops at the first digit without cells: frames 1, 2 and 4 take two picture words, each split
    // at '+' into pages.
    for (char frame = '1'; !recipe.Layout.CellsOf(frame).empty(); ++frame)
        recipe.Pictures.push_back(Split(line.TakeWord(), '+'));
    recipe.Ingredients = line.TakeAll<Ingredient>();
    if (line.Accept("variation"))
        recipe.Variation = line.TakeNumber();
    return recipe;
}
} // namespace

bool BoardRecipe::Has(Ingredient ingredient) const
{
    return std::ranges::find(Ingredients, ingredient) != Ingredients.end();
}

RecipeBook ReadRecipes(std::string_view recipes, std::string_view layouts)
{
    const Layouts drawings = ReadLayouts(layouts);
    RecipeBook book;
    SourceLine::ForEach(recipes, [&](SourceLine& line) {
        const StageName name = StageName::Parse(line.TakeWord());
        // Lines with the same stage name add boards to it in file order.
        book[name].push_back(ReadRecipe(line, drawings));
    });
    return book;
}
} // namespace Pourwell::Authoring
