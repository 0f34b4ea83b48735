#pragma once

namespace Pourwell
{
/// Connects the hooks and events by which an earlier layer calls a later one. It runs before the first scene, so it
/// must start nothing.
void BindHooks();
} // namespace Pourwell
