#pragma once

#include "authoring/replay/replay_verifier.h"

namespace Pourwell::Authoring
{
struct LevelValidationReport
{
    int LevelIndex = 0;
    StageDifficulty AuthoredLabel = StageDifficulty::Normal;
    bool HasAuthoredLabel = false;
    ReplayOutcome Outcome = ReplayOutcome::Cleared;
    std::string Detail;
    float ElapsedSeconds = 0.0f;
    float TimeLimit = 0.0f;
    DifficultyMetrics Metrics;
    float Score = 0.0f;
    StageDifficulty PredictedLabel = StageDifficulty::Normal;
    /// The level was cleared, and the prediction differs from its authored label.
    bool LabelMismatch = false;
    std::vector<ReplayMoveLog> Moves;
    std::vector<ReplayOutcome> ExtraSeedOutcomes;
    /// The real time that the validation took.
    double WallSeconds = 0.0;
};

/// Replays one board, measures how forgiving it is, and scores it. Safe to share between threads.
class LevelAutoValidator
{
public:
    /// The catalog must outlive the validator.
    explicit LevelAutoValidator(const Core::ShapeCatalog& shapes, AutoSolveSettings settings = {},
                                GimmickRuleRegistry registry = GimmickRuleRegistry::CreateDefault())
        : _shapes(shapes), _settings(settings), _verifier(settings, std::move(registry))
    {
    }

    LevelValidationReport Validate(const Core::LevelData& level, bool hasAuthoredLabel) const;

private:
    DifficultyMetrics Measure(const ReplayResult& replay, int seed) const;

    const Core::ShapeCatalog& _shapes;
    AutoSolveSettings _settings;
    ReplayVerifier _verifier;
};
} // namespace Pourwell::Authoring
