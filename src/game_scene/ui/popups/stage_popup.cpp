/*
 * Fades a stage popup through its group's alpha, and on release restores full alpha and hits, so
 * nothing from a fade carries over to the next opening.
 */
#include "game_scene/ui/popups/stage_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"

namespace Pourwell::Game
{
void StagePopup::OnRelease()
{
    UI_Popup::OnRelease();
    _fade.Kill();
    Group().SetAlpha(1.0f);
    Group().SetBlocksHits(true);
}

GroupAlpha& StagePopup::Group()
{
    return Object().GetOrAdd<GroupAlpha>();
}

void StagePopup::FadeIn()
{
    Group().SetAlpha(0.0f);
    FadeTo(1.0f, FadeDuration);
}

void StagePopup::FadeTo(float alpha, float seconds)
{
    // Ends the running fade first, or two tweens would drive the same alpha.
    _fade.Kill();
    _fade = UiTween::Fade(Group(), alpha, seconds).Unscaled();
}
} // namespace Pourwell::Game
