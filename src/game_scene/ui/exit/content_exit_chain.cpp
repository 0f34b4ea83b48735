/*
 * Asks the steps whether leaving costs something, shows their warnings together or one after
 * another, and commits once the player accepts. Both ways of running copy the chain into a shared
 * Attempt, which the confirm callbacks keep alive and which lets a run end just once. The commit
 * covers all steps, also those that had nothing to warn of.
 */
#include "game_scene/ui/exit/content_exit_chain.h"

#include "base/log.h"

namespace Pourwell::Game
{
/// One run of a chain, which the screen that shows its warnings keeps alive.
struct ContentExitChain::Attempt : std::enable_shared_from_this<Attempt>
{
    Attempt(ContentExitChain own, Action confirmed, Action cancelled)
        : chain(std::move(own)), onConfirmed(std::move(confirmed)), onCancelled(std::move(cancelled))
    {
    }

    void Confirm()
    {
        // Set before the commits, so a second confirm, or one that arrives while they run, does
        // nothing.
        if (std::exchange(completed, true))
            return;
        // The commits come first because onConfirmed may read what they recorded, as the exit
        // popup does with its GameExitChainResult.
        chain.CommitAll();
        if (onConfirmed)
            onConfirmed();
    }

    void Cancel()
    {
        if (!std::exchange(completed, true) && onCancelled)
            onCancelled();
    }

    void WarnFrom(size_t index)
    {
        // Later steps are asked only after the earlier warnings are accepted. If just the second
        // of three steps warns, the first call stops at index 1, and accepting continues from 2,
        // reaches 3 and confirms.
        while (index < chain._steps.size() && !SafeShouldWarn(chain._steps[index]))
            ++index;
        if (index == chain._steps.size())
        {
            Confirm();
            return;
        }

        const ContentExitStep& step = chain._steps[index];
        const auto presentation = TrySafePresent(step);
        // Holds the attempt until the player answers, long after Run has returned. This needs an
        // Attempt owned by a shared_ptr, as Run makes it.
        const auto next = [self = shared_from_this(), index] { self->WarnFrom(index + 1); };
        if (presentation && showWarning && showWarning(*presentation, next))
            return;
        // A failed Present has already gone through Guarded with its own message, so this logs
        // just a warning that was ready but not shown.
        if (presentation)
            Log::Error("[ContentExitChain] '{0}' warning could not be shown; keeping the current run.", step.Name);
        Cancel();
    }

    ContentExitChain chain;
    Action onConfirmed;
    Action onCancelled;
    ShowWarning showWarning;
    bool completed = false;
};

ContentExitChain::ContentExitChain(std::vector<ContentExitStep> steps) : _steps(std::move(steps))
{
    // Checked once here, so the rest of the chain can call the three functions without testing
    // them.
    for (const ContentExitStep& step : _steps)
    {
        if (!step.ShouldWarn || !step.Present || !step.Commit)
            throw ArgumentError("An exit step needs shouldWarn, present and commit.");
    }
}

void ContentExitChain::RunList(const ShowWarnings& showWarnings, Action onConfirmed, Action onCancelled) const
{
    const auto attempt = std::make_shared<Attempt>(*this, std::move(onConfirmed), std::move(onCancelled));
    const auto warnings = TryCollectWarnings();
    // No list means that a warning could not be presented, and the run is cancelled with nothing
    // committed. An empty list means that there is nothing to warn of, and the run confirms at
    // once.
    if (!warnings)
    {
        attempt->Cancel();
        return;
    }
    if (warnings->empty())
    {
        attempt->Confirm();
        return;
    }

    std::vector<ContentExitWarningPresentation> presentations;
    for (const ContentExitWarning& warning : *warnings)
        presentations.push_back(warning.Presentation);
    if (showWarnings && showWarnings(presentations, [attempt] { attempt->Confirm(); }))
        return;
    Log::Error("[ContentExitChain] exit warning list could not be shown; keeping the current run.");
    attempt->Cancel();
}

void ContentExitChain::Run(ShowWarning showWarning, Action onConfirmed, Action onCancelled) const
{
    const auto attempt = std::make_shared<Attempt>(*this, std::move(onConfirmed), std::move(onCancelled));
    attempt->showWarning = std::move(showWarning);
    attempt->WarnFrom(0);
}

std::optional<std::vector<ContentExitWarning>> ContentExitChain::TryCollectWarnings() const
{
    std::vector<ContentExitWarning> warnings;
    for (const ContentExitStep& step : _steps)
    {
        if (!SafeShouldWarn(step))
            continue;
        // One failure drops the whole list, so the player is not asked to accept a partial one.
        auto presentation = TrySafePresent(step);
        if (!presentation)
            return std::nullopt;
        warnings.push_back({step.Name, std::move(*presentation)});
    }
    return warnings;
}

void ContentExitChain::CommitOnce()
{
    // The flag guards this method alone; CommitAll neither reads nor sets it.
    if (!std::exchange(_committed, true))
        CommitAll();
}

void ContentExitChain::CommitAll() const
{
    for (const ContentExitStep& step : _steps)
        Guarded(Format("[ContentExitChain] '{0}' commit failed", step.Name), step.Commit);
}

bool ContentExitChain::SafeShouldWarn(const ContentExitStep& step)
{
    bool warns = false;
    Guarded(Format("[ContentExitChain] '{0}' warning check failed; treating it as silent", step.Name),
            [&] { warns = step.ShouldWarn(); });
    return warns;
}

std::optional<ContentExitWarningPresentation> ContentExitChain::TrySafePresent(const ContentExitStep& step)
{
    std::optional<ContentExitWarningPresentation> presentation;
    Guarded(
        Format("[ContentExitChain] '{0}' warning could not be presented; treating it as could not be shown", step.Name),
        [&] { presentation = step.Present(); });
    return presentation;
}
} // namespace Pourwell::Game
