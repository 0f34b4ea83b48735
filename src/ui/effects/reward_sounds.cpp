/*
 * Plays reward sounds through the sound service, each call wrapped in Guarded under a label that
 * marks it as skipped, at warning level.
 */
#include "ui/effects/reward_sounds.h"

#include "app/root/game_services.h"
#include "base/log.h"

namespace Pourwell
{
void CenterFlySfx::Play(AudioLibrarySounds sound)
{
    Guarded("[CenterFlySfx] skipped", [sound] { GameServices::Sound().PlaySFX(sound); }, LogLevel::Warning);
}

void RewardClaimSfx::Play()
{
    Guarded("[RewardClaimSfx] skipped", [] { GameServices::Sound().PlaySFX(Sound); }, LogLevel::Warning);
}
} // namespace Pourwell
