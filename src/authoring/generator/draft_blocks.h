#pragma once

#include "authoring/generator/board_draft.h"

namespace Pourwell::Authoring
{
/// Fills a draft whose fixtures stand with blocks: draws them until they cover that share of the floor, colours them in
/// step with the grains, and adds the ingredients that blocks carry or open. Throws DeadEnd.
void AddBlocks(BoardDraft& draft, const BoardRecipe& recipe, float density, const Core::ColorCounts& grains);
} // namespace Pourwell::Authoring
