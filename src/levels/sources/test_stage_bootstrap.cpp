/*
 * Decides at start-up whether test stages can be used, and picks the test level to play. The
 * package is opened only when the test source is active; if that fails, the saved source is
 * switched back to production.
 */
#include "levels/sources/test_stage_bootstrap.h"

#include "levels/sources/stage_source_mode_repository.h"
#include "levels/sources/test_stage_package_repository.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
std::set<int> SortedIndices(const std::vector<int>& available)
{
    if (available.empty())
        throw ArgumentError("At least one test stage index is required.");
    return {available.begin(), available.end()};
}
} // namespace

Task<TestStageBootstrapResult> TestStageBootstrap::PrepareAsync(std::stop_token)
{
    if (_sourceState.Source() != StageSourceKind::Test)
        co_return {.Message = "Production stage source is active."};

    std::string error;
    if (_packages.TryOpenCached(error))
        co_return {.UsesTestStages = true, .UsedCachedPackage = true, .Message = "Using cached test-stage package."};

    // ExitTest also saves the change, so the next start does not try the bad package again.
    _sourceState.ExitTest();
    co_return {.ReturnedToProduction = true,
               .Message = "Cached test-stage package validation failed: " + error + ". Returned to production."};
}

int TestStageIndexPolicy::SelectForSession(int storedLevel, const std::vector<int>& available)
{
    const std::set<int> indices = SortedIndices(available);
    return indices.contains(storedLevel) ? storedLevel : *indices.begin();
}

int TestStageIndexPolicy::SelectAfterClear(int clearedLevel, const std::vector<int>& available)
{
    const std::set<int> indices = SortedIndices(available);
    // The cleared level need not be in the package. With levels 1, 4, 9, clearing 4 or 5 gives 9,
    // and clearing 9 wraps to 1.
    const auto next = indices.upper_bound(clearedLevel);
    return next != indices.end() ? *next : *indices.begin();
}
} // namespace Pourwell::Core
