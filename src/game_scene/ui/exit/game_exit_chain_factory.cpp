/*
 * Keeps the exit content that live events register by step name, and builds a ContentExitChain
 * from it on request. Each step works on its own copy of the content, and its commit writes one
 * flag of a result shared with the caller, who reads the flags after the commits.
 */
#include "game_scene/ui/exit/game_exit_chain_factory.h"

#include "base/log.h"
#include "engine/system/engine_state.h"

#include <map>

namespace Pourwell::Game::GameExitChainFactory
{
namespace
{
// The order here is the order in which the chain warns and commits.
constexpr std::array<std::pair<std::string_view, bool GameExitChainResult::*>, 5> Steps{{
    {VadiruVidizStep, &GameExitChainResult::VadiruVidizBroken},
    {DedOzavaStep, &GameExitChainResult::DedOzavaGiveUpRecorded},
    {CoralGardenStep, &GameExitChainResult::CoralGardenBroken},
    {RuruzuzaZirurStep, &GameExitChainResult::RuruzuzaZirurBroken},
    {OtterRaceStep, &GameExitChainResult::OtterRaceFailRecorded},
}};

struct Factory
{
    std::map<std::string, ExitContent> contents;
    std::vector<std::string> lastStepNames;
};

ExitContent& ContentOf(std::string_view stepName)
{
    // Creates an empty entry for a name that has none, which is how a step without content stays
    // silent.
    return EngineState<Factory>().contents[std::string(stepName)];
}

bool Warns(const ExitContent& content)
{
    return content.shouldWarn && content.shouldWarn();
}

bool IsStep(std::string_view stepName)
{
    return std::ranges::any_of(Steps, [&](const auto& step) { return step.first == stepName; });
}
} // namespace

void SetContent(std::string_view stepName, ExitContent content)
{
    if (!IsStep(stepName))
    {
        Log::Error("[GameExitChainFactory] no exit step is named '{0}'; its content is not kept", stepName);
        return;
    }
    // Replaces what the step had, for chains built from now on; a chain already built keeps its
    // copy.
    ContentOf(stepName) = std::move(content);
}

ContentExitChain For(int levelIndex, StageExitIntent intent, const std::string& logOwner,
                     const std::shared_ptr<GameExitChainResult>& result)
{
    std::vector<ContentExitStep> steps;
    std::vector<std::string>& names = EngineState<Factory>().lastStepNames;
    names.clear();
    for (const auto& [name, flag] : Steps)
    {
        // The lambdas capture copies of this, of the log owner and of the result pointer, so they
        // outlive this call. The chain asks for a presentation after shouldWarn has said yes, so
        // content that can warn must have a present function too.
        const ExitContent content = ContentOf(name);
        steps.push_back({names.emplace_back(name), [=] { return Warns(content); },
                         [=] { return content.present(levelIndex, intent); },
                         [=] { (*result).*flag = content.routeAccepted && content.routeAccepted(intent, logOwner); }});
    }
    return ContentExitChain(std::move(steps));
}

bool AnyWarns()
{
    // Asks the contents directly instead of building a chain, which would overwrite LastStepNames.
    return std::ranges::any_of(
        std::array{VadiruVidizStep, CoralGardenStep, RuruzuzaZirurStep, DedOzavaStep}, [](std::string_view name) {
            bool warns = false;
            Guarded(Format("[GameExitChainFactory] '{0}' warning check failed; treating it as silent", name),
                    [&] { warns = Warns(ContentOf(name)); });
            return warns;
        });
}

bool PresentLoss(std::string_view stepName, std::function<void()> cover, std::function<void()> finish)
{
    // A copy, so the function stays alive even if the content is replaced while it runs.
    const ExitContent content = ContentOf(stepName);
    return content.presentLoss && content.presentLoss(std::move(cover), std::move(finish));
}

const std::vector<std::string>& LastStepNames()
{
    return EngineState<Factory>().lastStepNames;
}
} // namespace Pourwell::Game::GameExitChainFactory
