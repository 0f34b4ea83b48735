/*
 * Works out which group of the stage A/B test applies, from a remote value and a stored override.
 * The session keeps the outcome in one snapshot, and each change to either input ends in
 * RefreshSnapshot, which loads the override again and resolves the variant.
 */
#include "levels/sources/stage_ab_session.h"

#include "base/errors.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"

namespace Pourwell::Core
{
StageAbVariant StageAbAssignment::Resolve(bool remoteValue, StageAbOverrideMode mode)
{
    // ForceA wins over a remote true and ForceB over a remote false. With Remote the value
    // decides.
    if (mode == StageAbOverrideMode::ForceA)
        return StageAbVariant::A;
    return remoteValue || mode == StageAbOverrideMode::ForceB ? StageAbVariant::B : StageAbVariant::A;
}

StageAbOverrideMode EnginePrefsStageAbOverrideRepository::Load() const
{
    const auto mode = static_cast<StageAbOverrideMode>(Preferences::GetInt(Key));
    // A stored number that matches no mode counts as no override.
    return IsDefined(mode) ? mode : StageAbOverrideMode::Remote;
}

void EnginePrefsStageAbOverrideRepository::Save(StageAbOverrideMode mode)
{
    Preferences::SetInt(Key, static_cast<int>(mode));
    Preferences::Save();
}

StageAbSession::StageAbSession() : StageAbSession(std::make_unique<EnginePrefsStageAbOverrideRepository>()) {}

StageAbSession::StageAbSession(std::unique_ptr<IStageAbOverrideRepository> overrides, bool allowOverride)
    : _overrides(std::move(overrides)), _allowOverride(allowOverride)
{
    // Checked before RefreshSnapshot, which may load through the pointer.
    if (!_overrides)
        throw ArgumentError("overrides");
    RefreshSnapshot();
}

StageAbSession& StageAbSession::Shared()
{
    return EngineState<StageAbSession>();
}

void StageAbSession::CaptureRemote(bool value, std::optional<std::string> source,
                                   std::optional<std::string> fetchStatus)
{
    if (_captured)
        return;
    _captured = true;
    // This sets the override and variant back to their defaults, so the refresh must follow.
    _snapshot = {value, source.value_or(StageAbSnapshot::Unread), fetchStatus.value_or(StageAbSnapshot::Unread)};
    RefreshSnapshot();
}

void StageAbSession::SetOverride(StageAbOverrideMode mode)
{
    if (!_allowOverride)
        return;
    _overrides->Save(mode);
    RefreshSnapshot();
}

void StageAbSession::Reset()
{
    // Opens the session to a new capture. The stored override is untouched and applies again after
    // the refresh.
    _captured = false;
    _snapshot = {};
    RefreshSnapshot();
}

void StageAbSession::RefreshSnapshot()
{
    _snapshot.OverrideMode = _allowOverride ? _overrides->Load() : StageAbOverrideMode::Remote;
    _snapshot.EffectiveVariant = StageAbAssignment::Resolve(_snapshot.RemoteValue, _snapshot.OverrideMode);
}
} // namespace Pourwell::Core
