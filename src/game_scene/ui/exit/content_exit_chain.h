#pragma once

#include "app/feature/stage_exit_stake.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"

#include <span>

namespace Pourwell::Game
{
struct ContentExitWarning
{
    std::string StepName;
    ContentExitWarningPresentation Presentation;
};

/// One live event that loses something when the stage is left.
struct ContentExitStep
{
    std::string Name;
    std::function<bool()> ShouldWarn;
    std::function<ContentExitWarningPresentation()> Present;
    std::function<void()> Commit;
};

/// Warns of what leaving a stage costs, and records the losses once the player has confirmed. An event that fails never
/// blocks the exit, except that nothing is lost when its warning could not be shown.
class ContentExitChain
{
public:
    using Action = std::function<void()>;
    /// These return whether they are showing, and call confirm when the player accepts.
    using ShowWarnings = std::function<bool(const std::vector<ContentExitWarningPresentation>&, Action confirm)>;
    using ShowWarning = std::function<bool(const ContentExitWarningPresentation&, Action confirm)>;

    /// Throws ArgumentError for a step that lacks one of its three functions.
    explicit ContentExitChain(std::vector<ContentExitStep> steps);

    /// All warnings at once. Exactly one of the two actions runs, at most once; the chain itself need not live on.
    void RunList(const ShowWarnings& showWarnings, Action onConfirmed, Action onCancelled) const;
    /// The same, one warning at a time.
    void Run(ShowWarning showWarning, Action onConfirmed, Action onCancelled) const;

    /// Nothing when one of them could not be presented.
    std::optional<std::vector<ContentExitWarning>> TryCollectWarnings() const;
    void CommitOnce();
    void CommitAll() const;

    static bool SafeShouldWarn(const ContentExitStep& step);
    static std::optional<ContentExitWarningPresentation> TrySafePresent(const ContentExitStep& step);

private:
    struct Attempt;

    std::vector<ContentExitStep> _steps;
    bool _committed = false;
};
} // namespace Pourwell::Game
