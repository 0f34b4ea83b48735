#pragma once

/// The double knock that is felt when a container is cleared.
namespace Pourwell::View::BlockClearHaptic
{
/// Clears that follow each other faster than this are felt as one.
inline constexpr float MinInterval = 0.2f;

void Pulse();
} // namespace Pourwell::View::BlockClearHaptic
