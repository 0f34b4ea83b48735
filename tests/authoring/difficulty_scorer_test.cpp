/*
 * Checks the path from measured level metrics to a reported difficulty. A weighted score from 0 to
 * 100 is cut into labels by two thresholds, the thresholds are fitted to labelled samples and kept
 * as JSON, and the finished reports go out as CSV.
 */
#include "authoring/scoring/difficulty_scorer.h"

#include "authoring/scoring/auto_solve_calibration.h"
#include "authoring/scoring/validation_csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Pourwell::Authoring
{
namespace
{
using enum StageDifficulty;

TEST(DifficultyScorer, WeighsTheThreeClampedMeasures)
{
    // With no measures the clear rate is 0, which counts as fully hard, so one of three equal
    // weights gives 33.3.
    EXPECT_NEAR(DifficultyScorer::Score({}, {}), 33.333f, 0.001f);
    EXPECT_FLOAT_EQ(DifficultyScorer::Score({5.0f, -1.0, 2.0}, {}), 100.0f);
    // (2 * 0.5 + 1 * (1 - 0.75) + 1 * 0.1) / 4 = 0.3375, times 100.
    EXPECT_FLOAT_EQ(DifficultyScorer::Score({0.5f, 0.75, 0.1}, {2.0f, 1.0f, 1.0f}), 33.75f);
    // Weights that sum to zero give 0 instead of a division by zero.
    EXPECT_EQ(DifficultyScorer::Score({1.0f}, {0.0f, 0.0f, 0.0f}), 0.0f);

    EXPECT_EQ(DifficultyScorer::Predict(39.9f, {}), Normal);
    // A score equal to a threshold already gets the harder label.
    EXPECT_EQ(DifficultyScorer::Predict(40.0f, {}), Hard);
    EXPECT_EQ(DifficultyScorer::Predict(70.0f, {}), VeryHard);
}

TEST(DifficultyCalibrator, MovesAThresholdOnlyAsFarAsTheLabelsAsk)
{
    // 45 labelled Normal and 50 labelled Hard put the first threshold midway, at 47.5. With no
    // Hard sample it goes one above the highest Normal, and at 91 it pushes the second threshold
    // up so that the two stay in order.
    const std::vector<std::pair<std::vector<DifficultySample>, DifficultyThresholds>> cases{
        {{}, {40, 70}},
        {{{30, Normal}, {50, Hard}, {80, VeryHard}}, {40, 70}},
        {{{45, Normal}, {50, Hard}}, {47.5f, 70}},
        {{{60, Normal}}, {61, 70}},
        {{{90, Normal}}, {91, 91}},
    };
    for (const auto& [samples, expected] : cases)
        EXPECT_EQ(DifficultyCalibrator::Fit(samples, {}), expected) << expected.NormalToHard;
}

TEST(AutoSolveCalibration, KeepsDefaultsAndStoresFittedThresholds)
{
    auto calibration = FromJsonText<AutoSolveCalibrationSO>(R"({"beamWidth": 5, "trapWeight": 2})");
    calibration.ApplyThresholds({10, 20});

    // The second trip through JSON shows that fitted thresholds are stored with the rest, while
    // MaxDepth, which was not given, keeps its default.
    const AutoSolveSettings settings = FromJsonText<AutoSolveCalibrationSO>(ToJsonText(calibration)).ToSettings();

    EXPECT_EQ(settings.Planner.BeamWidth, 5);
    EXPECT_EQ(settings.Planner.MaxDepth, 64);
    EXPECT_EQ(settings.Weights.Trap, 2.0f);
    EXPECT_EQ(settings.Thresholds, (DifficultyThresholds{10, 20}));
}

TEST(ValidationCsvWriter, WritesOneEscapedRowPerReport)
{
    const std::vector<LevelValidationReport> reports{
        {.LevelIndex = 7,
         .AuthoredLabel = Hard,
         .HasAuthoredLabel = true,
         .Outcome = ReplayOutcome::SoftLock,
         .Detail = R"(a, "b")",
         .ElapsedSeconds = 1.5f,
         .TimeLimit = 60,
         .Metrics = {1.0f, 0.12345, 0.25, 0.5, 3, 4, 2},
         .Score = 71,
         .PredictedLabel = VeryHard,
         .LabelMismatch = true,
         .ExtraSeedOutcomes = {ReplayOutcome::Cleared, ReplayOutcome::Timeout},
         .WallSeconds = 1234.5678},
        {},
    };
    std::ostringstream text;

    ValidationCsvWriter::Write(reports, text);

    // Numbers are rounded to three decimals without trailing zeros, a detail with commas or quotes
    // is quoted with its quotes doubled, and a report without an authored label leaves that column
    // empty.
    EXPECT_EQ(text.str(), std::string(ValidationCsvWriter::Header) + R"(
7,Hard,SoftLock,1.5,60,1,0.123,0.25,0.5,3,4,2,71,VeryHard,1,Cleared/Timeout,1234.568,"a, ""b"""
0,,Cleared,0,0,0,0,0,0,0,0,0,0,Normal,0,,0,
)");
    text.setstate(std::ios::badbit);
    EXPECT_THROW(ValidationCsvWriter::Write(reports, text), IoError);
}
} // namespace
} // namespace Pourwell::Authoring
