#pragma once

#include "app/player/run_markers.h"

#include <functional>

namespace Pourwell::Game
{
class IInterruptedRunStore
{
public:
    virtual ~IInterruptedRunStore() = default;
    virtual InterruptedRunMarker Load() const = 0;
    /// Throws when it could not be written.
    virtual void SaveDurably(const InterruptedRunMarker& marker) = 0;
};

class PlayerDataInterruptedRunStore final : public IInterruptedRunStore
{
public:
    InterruptedRunMarker Load() const override;
    void SaveDurably(const InterruptedRunMarker& marker) override;
};

/// Keeps a marker while the app is away from a stage with stakes, so that killing the app does not dodge their loss.
class InterruptedRunTracker
{
public:
    /// How each live event takes its loss. An empty one takes none.
    struct Recorders
    {
        std::function<void(int level)> VadiruVidiz;
        std::function<void()> CoralGarden;
        std::function<void()> OtterRace;
    };

    explicit InterruptedRunTracker(IInterruptedRunStore& store) : _store(store) {}

    void MarkBackground(const InterruptedRunMarker& marker);
    void ClearOnForeground();
    /// Records the losses of a marker that was left behind, at most once, and returns it.
    InterruptedRunMarker RecoverOnBoot(const Recorders& recorders);

private:
    IInterruptedRunStore& _store;
};

/// The game's tracker. What goes wrong in it is logged.
namespace InterruptedRunRuntime
{
void MarkBackground(const InterruptedRunMarker& marker);
void ClearOnForeground();
void RecoverOnBoot();
} // namespace InterruptedRunRuntime
} // namespace Pourwell::Game
