#pragma once

#include "engine/tasks/task.h"

#include <string>
#include <vector>

namespace Pourwell::Core
{
class IStageSourceModeRepository;
class ITestStagePackageRepository;

struct TestStageBootstrapResult
{
    bool UsesTestStages = false;
    bool UsedCachedPackage = false;
    bool ReturnedToProduction = false;
    std::string Message;
};

/// At start-up, takes a tester whose package has gone bad back to the production stages.
class TestStageBootstrap
{
public:
    TestStageBootstrap(IStageSourceModeRepository& sourceState, const ITestStagePackageRepository& packages)
        : _sourceState(sourceState), _packages(packages)
    {
    }

    /// Completes at once.
    Task<TestStageBootstrapResult> PrepareAsync(std::stop_token cancellationToken = {});

private:
    IStageSourceModeRepository& _sourceState;
    const ITestStagePackageRepository& _packages;
};

/// Which level of the test package to play. Throws ArgumentError when none is available.
class TestStageIndexPolicy
{
public:
    /// The stored level if the package has it, else the first.
    static int SelectForSession(int storedLevel, const std::vector<int>& available);
    /// The next level, wrapping to the first.
    static int SelectAfterClear(int clearedLevel, const std::vector<int>& available);
};
} // namespace Pourwell::Core
