/*
 * Maps the competition's sound kinds to library sounds and plays them, dropping repeats within a
 * frame and profile pops that follow too closely. What was last played is kept in engine state
 * shared by all callers.
 */
#include "events/streak_competition/ui/streak_competition_sfx.h"

#include "app/settings/setting.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

#include <limits>

namespace Pourwell::StreakCompetition
{
namespace
{
struct SfxState
{
    StreakCompetitionSfxKind lastKind = StreakCompetitionSfxKind::ProfilePop;
    int lastFrame = -1;
    // Negative infinity makes the first pop's gap infinite, so it is never held back.
    float lastProfilePopTime = -std::numeric_limits<float>::infinity();
};
} // namespace

bool StreakCompetitionSfx::TryMap(StreakCompetitionSfxKind kind, AudioLibrarySounds& sound)
{
    using enum StreakCompetitionSfxKind;
    switch (kind)
    {
    case ProfilePop:
    case Jump:
        sound = AudioLibrarySounds::Drop;
        return true;
    case MatchComplete:
        sound = AudioLibrarySounds::Small_Reward;
        return true;
    case Splash:
        sound = AudioLibrarySounds::VadiruVidiz_Splash;
        return true;
    case Fail:
        sound = AudioLibrarySounds::OtterRace_Lose;
        return true;
    case Win:
        sound = AudioLibrarySounds::OtterRace_Win;
        return true;
    }
    // Reached only for a value outside the enum; the output is still given a defined value.
    sound = AudioLibrarySounds{};
    return false;
}

void StreakCompetitionSfx::Play(StreakCompetitionSfxKind kind)
{
    AudioLibrarySounds sound{};
    if (!TryMap(kind, sound))
        return;
    SfxState& state = EngineState<SfxState>();
    if (kind == state.lastKind && Time::FrameCount() == state.lastFrame)
        return;
    if (kind == StreakCompetitionSfxKind::ProfilePop)
    {
        if (Time::UnscaledNow() - state.lastProfilePopTime < ProfilePopMinInterval)
            return;
        // Only a pop that passes moves the time on. Of pops at 0.00, 0.05 and 0.08 seconds, the
        // first and third pass the 0.07 limit.
        state.lastProfilePopTime = Time::UnscaledNow();
    }
    state.lastKind = kind;
    state.lastFrame = Time::FrameCount();
    Setting::PlaySFX(sound);
}
} // namespace Pourwell::StreakCompetition
