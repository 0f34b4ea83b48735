#pragma once

#include "engine/tasks/task.h"

namespace Pourwell
{
class ResourceRepository;

/// Holds the game's one resource repository, and runs its preload.
class ResourceBoot
{
public:
    /// The catalog is the asset's sprites, with every registered template and every baked sound.
    static ResourceRepository& Repository();
    /// Starts it on the first call. The task never fails: what it has not loaded is loaded on first use.
    static Task<> PreloadAsync(std::stop_token cancel);
};
} // namespace Pourwell
