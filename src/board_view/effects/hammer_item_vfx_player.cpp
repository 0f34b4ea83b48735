/*
 * Plays a wand at a point on the board and reports the moment of its tap. Two separate timers
 * follow the start: one calls onImpact, the other removes the wand.
 */
#include "board_view/effects/hammer_item_vfx_player.h"

#include "base/log.h"
#include "board_view/effects/diru_item_config.h"
#include "board_view/effects/wand_vfx.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
void HammerItemVfxPlayer::OnAttach()
{
    Templates::Register(WandVfx::TemplateName, WandVfx::Build);
}

void HammerItemVfxPlayer::Play(Vec2 worldPosition, std::function<void()> onImpact)
{
    const Ref<SceneObject> wand = Templates::Instantiate(DiruItemConfigSO::Load().wandVfxPrefab, Object());
    if (!wand)
    {
        // Logs only the first time, but onImpact still runs on every call, so the item's effect
        // does not depend on the picture.
        if (!std::exchange(_loggedMissingPrefab, true))
            Log::Error("[HammerItemVfxPlayer] Missing wand VFX prefab in DiruItemConfig.");
        if (onImpact)
            onImpact();
        return;
    }

    wand->SetPosition(worldPosition);
    Tween::DelayedCall(*this, ImpactDelaySeconds, std::move(onImpact));
    // The wand outlives the tap by 2.5 - 0.9 = 1.6 s.
    Tween::DelayedCall(*wand, WandLifetimeSeconds, [wand] { wand->Destroy(); });
}
} // namespace Pourwell::View
