#pragma once

#include <functional>

namespace Pourwell::Authoring
{
/// Calls work(0) to work(count - 1) on that many threads; 0 means one for each core. The first error stops the items
/// not yet begun and is rethrown.
void RunInParallel(int count, int threads, const std::function<void(int index)>& work);
} // namespace Pourwell::Authoring
