#pragma once

#include "levels/model/level_data.h"

// The parts of a level source that spell out gimmicks.

namespace Pourwell::Authoring
{
class SourceLine;

/// Takes the rest of the line: a colour, then the block's gimmicks.
Core::ContainerSpec ReadBlock(SourceLine& line, std::string shape, Core::CellPos position);

/// Reads the line into the board if it declares one of the board's or the frames' gimmicks.
bool TryReadBoardGimmick(SourceLine& line, Core::BoardContent& board);

/// The id of the art that is drawn with this digit.
std::string ArtIdOf(int frameNumber);
} // namespace Pourwell::Authoring
