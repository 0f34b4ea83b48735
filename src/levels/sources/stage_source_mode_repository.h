#pragma once

#include "base/enum.h"

namespace Pourwell::Core
{
POURWELL_ENUM(StageSourceKind, Production, Test);

class IStageSourcePreferences
{
public:
    virtual ~IStageSourcePreferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void Save() = 0;
};

class EnginePrefsStageSourcePreferences final : public IStageSourcePreferences
{
public:
    static EnginePrefsStageSourcePreferences& Shared();

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void Save() override;
};

/// Which stage source is active, and the level last reached in each.
class IStageSourceModeRepository
{
public:
    virtual ~IStageSourceModeRepository() = default;

    virtual StageSourceKind Source() const = 0;
    virtual int ProductionLevel() const = 0;
    virtual int TestLevel() const = 0;
    /// Starts at test level 1, and remembers the production level to come back to.
    virtual void EnterTest(int productionLevel) = 0;
    virtual void SetTestLevel(int level) = 0;
    /// Returns the production level to reload.
    virtual int ExitTest() = 0;
};

/// Reads the preferences once, when it is made.
class StageSourceModeRepository final : public IStageSourceModeRepository
{
public:
    static constexpr const char* SourceKey = "Pourwell.StageSource";
    static constexpr const char* LevelKey = "Pourwell.Level";
    static constexpr const char* TestLevelKey = "Pourwell.TestLevel";

    explicit StageSourceModeRepository(
        IStageSourcePreferences& preferences = EnginePrefsStageSourcePreferences::Shared());

    static StageSourceKind ReadSource(int value);
    static int AtLeastOne(int value);

    StageSourceKind Source() const override { return _source; }
    int ProductionLevel() const override { return _productionLevel; }
    int TestLevel() const override { return _testLevel; }
    void EnterTest(int productionLevel) override;
    void SetTestLevel(int level) override;
    int ExitTest() override;

private:
    void Persist();

    IStageSourcePreferences& _preferences;
    StageSourceKind _source;
    int _productionLevel;
    int _testLevel;
};
} // namespace Pourwell::Core
