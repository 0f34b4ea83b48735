#pragma once

#include "analytics/analytics_types.h"

#include <functional>

/// The ways out of a stage that was not cleared. Each ends the analytics attempt, and may show an ad first.
namespace Pourwell::Game::StageExit
{
/// Without a heart to pay for the retry it opens the refill popup, and answers false.
bool HasHeartForRetry(int levelIndex);
void OpenHeartRefill(int levelIndex);

/// `before` runs after the ad, just before the scene changes.
void Retry(int levelIndex, Analytics::StageEndResult result, std::function<void()> before = {});
void GoHome(Analytics::StageEndResult result, std::function<void()> before = {});
} // namespace Pourwell::Game::StageExit
