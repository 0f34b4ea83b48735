#pragma once

#include "app/static_event.h"

// How the save file fares: whether it was lost at this start, and whether writing it keeps failing.
namespace Pourwell::SaveHealth
{
/// Failed writes in a row after which the player is told that the game cannot save.
inline constexpr int FailuresBeforeWarning = 3;

/// Raised when the writes have failed FailuresBeforeWarning times in a row; a write that succeeds starts the count
/// again.
inline StaticEvent<> KeepsFailing;

/// A save was there at this start, but neither it nor its backup could be read: the player began afresh.
bool WasLostAtLoad();
/// Neither the save nor its backup was there at this start: a first start, or files that have gone.
bool StartedWithoutSave();
/// Failed writes since the last one that succeeded.
int FailuresInARow();
} // namespace Pourwell::SaveHealth
