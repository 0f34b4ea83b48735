#pragma once

#include "authoring/replay/replay_result.h"
#include "authoring/rules/gimmick_rule_registry.h"
#include "authoring/scoring/auto_solve_settings.h"
#include "base/event.h"

namespace Pourwell::Core
{
class GameSession;
} // namespace Pourwell::Core

namespace Pourwell::Authoring
{
class SessionProjector;

/// Lets the planner play one board on a real session, as fast as it can. It knows nothing of colour paths.
class ReplayVerifier
{
public:
    explicit ReplayVerifier(AutoSolveSettings settings = {},
                            GimmickRuleRegistry registry = GimmickRuleRegistry::CreateDefault())
        : _settings(settings), _registry(std::move(registry))
    {
    }

    /// What a level that cannot become a session throws goes to the caller.
    ReplayResult Run(const Core::LevelData& level, const Core::ShapeCatalog& shapes, int seed) const;

    /// Before the first step. Both live until the run ends.
    Event<Core::GameSession&, SessionProjector&> SessionCreated;

private:
    AutoSolveSettings _settings;
    GimmickRuleRegistry _registry;
};
} // namespace Pourwell::Authoring
