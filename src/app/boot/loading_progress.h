/*
 * Maps the boot's steps and the scene's load to stretches of one bar, and moves the shown value
 * toward its target.
 */
#pragma once

#include "base/numbers.h"

/// The arithmetic of the loading bar.
namespace Pourwell::LoadingProgress
{
inline constexpr float BootstrapEnd = 0.8f;
inline constexpr float SceneLoadEnd = 0.95f;
inline constexpr float EngineSceneLoadReady = 0.9f;

// Three of six steps give 0.5 * 0.8 = 0.4. A total below one counts as finished, which also avoids
// dividing by zero.
constexpr float Bootstrap(int completedSteps, int totalSteps)
{
    if (totalSteps < 1)
        return BootstrapEnd;
    return Clamp01(static_cast<float>(completedSteps) / static_cast<float>(totalSteps)) * BootstrapEnd;
}

// A load at 0.45 is halfway to 0.9 and gives 0.875.
constexpr float SceneLoad(float asyncProgress)
{
    return Lerp(BootstrapEnd, SceneLoadEnd, asyncProgress / EngineSceneLoadReady);
}

/// A target never falls.
constexpr float AdvanceTarget(float currentTarget, float reportedTarget)
{
    return std::max(Clamp01(currentTarget), Clamp01(reportedTarget));
}

inline float MoveDisplay(float current, float target, float speed, float deltaTime)
{
    return MoveTowards(current, Clamp01(target), speed * deltaTime);
}
} // namespace Pourwell::LoadingProgress
