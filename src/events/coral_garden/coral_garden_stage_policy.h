#pragma once

#include "events/coral_garden/coral_garden_save_data.h"

#include <optional>

// Whether a stage is played for the tower, decided once when it is built.
namespace Pourwell::Game::CoralGardenStagePolicy
{
inline std::optional<int> CaptureLevel(bool persistsProductionProgress, bool isPreviewSession,
                                       CoralGarden::CoralGardenState state, int level)
{
    const bool isOpen = state != CoralGarden::CoralGardenState::Completed;
    return persistsProductionProgress && !isPreviewSession && isOpen ? std::optional(level) : std::nullopt;
}
} // namespace Pourwell::Game::CoralGardenStagePolicy
