/*
 * Declares the state of the stage A/B test and the session that owns it. A remote value and an
 * override go in, and a snapshot with the resulting variant comes out. Storage of the override
 * sits behind an interface, so a session can run over something other than the preferences.
 */
#pragma once

#include "base/enum.h"

#include <memory>

namespace Pourwell::Core
{
POURWELL_ENUM(StageAbVariant, A, B);
// The preferences store the number of the mode, so changing this order would change the meaning of
// a saved choice.
POURWELL_ENUM(StageAbOverrideMode, Remote, ForceA, ForceB);

struct StageAbSnapshot
{
    // Stands for a source or status until a capture, and also after one that passes none.
    static constexpr const char* Unread = "unread";

    bool RemoteValue = false;
    std::string RemoteSource = Unread;
    std::string FetchStatus = Unread;
    StageAbOverrideMode OverrideMode = StageAbOverrideMode::Remote;
    /// The group that the game plays.
    StageAbVariant EffectiveVariant = StageAbVariant::A;
};

class StageAbAssignment
{
public:
    static constexpr const char* RemoteConfigKey = "Is_Stage_AB_Group_B";

    static StageAbVariant Resolve(bool remoteValue, StageAbOverrideMode mode);
};

class IStageAbOverrideRepository
{
public:
    virtual ~IStageAbOverrideRepository() = default;

    virtual StageAbOverrideMode Load() const = 0;
    virtual void Save(StageAbOverrideMode mode) = 0;
};

class EnginePrefsStageAbOverrideRepository final : public IStageAbOverrideRepository
{
public:
    static constexpr const char* Key = "Pourwell.Dev.StageAbOverride";

    StageAbOverrideMode Load() const override;
    void Save(StageAbOverrideMode mode) override;
};

/// The player's group in the stage A/B test: the remote value of this run, unless a developer forces one.
class IStageAbSession
{
public:
    virtual ~IStageAbSession() = default;

    virtual bool CanOverride() const = 0;
    // A reference to the session's own state: later captures and overrides show through it, so
    // copy it to keep one moment.
    virtual const StageAbSnapshot& Snapshot() const = 0;
    /// Only the first capture counts.
    virtual void CaptureRemote(bool value, std::optional<std::string> source,
                               std::optional<std::string> fetchStatus) = 0;
    // Has no effect while CanOverride is false.
    virtual void SetOverride(StageAbOverrideMode mode) = 0;
};

class StageAbSession final : public IStageAbSession
{
public:
    /// Over the stored preferences.
    StageAbSession();
    // Throws ArgumentError without a repository. With allowOverride false the stored override is
    // not even loaded.
    explicit StageAbSession(std::unique_ptr<IStageAbOverrideRepository> overrides, bool allowOverride = true);

    static StageAbSession& Shared();
    static void ResetShared() { Shared().Reset(); }

    bool CanOverride() const override { return _allowOverride; }
    const StageAbSnapshot& Snapshot() const override { return _snapshot; }
    void CaptureRemote(bool value, std::optional<std::string> source, std::optional<std::string> fetchStatus) override;
    void SetOverride(StageAbOverrideMode mode) override;
    /// Forgets the captured value.
    void Reset();

private:
    // Must run after each change to the remote value or the override, or EffectiveVariant goes
    // stale.
    void RefreshSnapshot();

    std::unique_ptr<IStageAbOverrideRepository> _overrides;
    bool _allowOverride;
    // Needed beside the snapshot, because a captured false looks the same as no capture.
    bool _captured = false;
    StageAbSnapshot _snapshot;
};
} // namespace Pourwell::Core
