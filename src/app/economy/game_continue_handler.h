#pragma once

namespace Pourwell
{
/// Counts the continues of the stage being played, and prices the next.
class GameContinueHandler
{
public:
    static constexpr float ContinueBonusSeconds = 20.0f;

    static int ContinueCount();
    static void SetContinueCount(int count);
    /// The gold that the next continue costs.
    static int ContinueCurrency();

    static void MarkContinued();
    /// For a paid continue that did not resume the stage.
    static void UnmarkContinued();
    static void Reset() { SetContinueCount(0); }
};
} // namespace Pourwell
