#pragma once

#include "authoring/generator/board_draft.h"

namespace Pourwell::Authoring
{
/// Adds an ingredient that belongs to a frame or takes up floor, before the blocks are drawn. Other ingredients are
/// ignored. The colours are those of the pictures. Throws DeadEnd.
void AddFixture(BoardDraft& draft, Ingredient ingredient, const std::vector<Core::ColorType>& colors);
} // namespace Pourwell::Authoring
