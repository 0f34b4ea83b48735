/*
 * Closes a curtain over one scene and drains it off the next by moving a mask rate on a material
 * while a logo fades along. The one live instance sits in engine state and is kept across scenes.
 * CoverAsync leaves the curtain standing and blocking touches until RevealAsync drains and hides
 * it, so a change of scene awaits the one before the other.
 */
#include "ui/scenes/ui_diru_transition.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/templates.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "ui/scenes/ui_curtain_hits.h"

namespace Pourwell
{
namespace
{
/// The logo is gone before the diru is.
constexpr float LogoFadeOutSpeed = 1.6f;

Ref<UI_DiruTransition>& LiveCover()
{
    return EngineState<Ref<UI_DiruTransition>>();
}
} // namespace

Ref<UI_DiruTransition> UI_DiruTransition::Instance()
{
    return LiveCover();
}

Ref<UI_DiruTransition> UI_DiruTransition::EnsureInstance()
{
    if (LiveCover())
        return LiveCover();
    if (const Ref<SceneObject> object = Templates::Instantiate(ResourceName))
        object->KeepAcrossScenes();
    else
        Log::Error("[UI_DiruTransition] 프리팹 로드 실패: Prefabs/UI/UI_DiruTransition");
    // Read again, because OnCreate registers the new instance in this slot during the
    // instantiation.
    return LiveCover();
}

bool UI_DiruTransition::HoldsBoard()
{
    return LiveCover() && LiveCover()->_covering;
}

Task<> UI_DiruTransition::TweenAsync(float duration, std::function<void(float)> onStep)
{
    float elapsed = 0.0f;
    // A duration of zero skips the loop, and the call after it still delivers the final 1.
    // Otherwise onStep may get 1 twice, so it has to bear a repeat.
    while (elapsed < duration)
    {
        elapsed += Time::UnscaledDelta();
        onStep(Clamp01(elapsed / duration));
        co_await Wait::NextFrame();
    }
    onStep(1.0f);
}

Task<> UI_DiruTransition::CoverAsync()
{
    _covering = true;
    _hits->TakeEveryTouch();
    ShowBlocking();
    // The rate runs backwards, from 1 to 0, so the grains pile up while the logo fades in.
    co_await TweenAsync(CoverDuration, [this](float t) { Show(_coverTexture, 1.0f - t, t); });
}

Task<> UI_DiruTransition::RevealAsync()
{
    _covering = false;
    co_await TweenAsync(RevealDuration, [this](float t) {
        // The logo's alpha reaches 0 at t = 0.625, about 0.375 s into the 0.6 s. Later values are
        // negative, which Show treats as no hit target.
        Show(_revealTexture, t, 1.0f - LogoFadeOutSpeed * t);
        _hits->PassWhereDrained(_revealMask, t);
    });
    SetHidden();
}

void UI_DiruTransition::ShowBlocking()
{
    SetActive(true);
    _canvas->SetEnabled(true);
}

void UI_DiruTransition::SetHidden()
{
    _covering = false;
    _hits->TakeEveryTouch();
    Show(_coverTexture, 1.0f, 0.0f);
    _canvas->SetEnabled(false);
}

void UI_DiruTransition::OnCreate()
{
    // A second copy removes itself and leaves the registered one in place.
    if (LiveCover())
    {
        Object().Destroy();
        return;
    }
    LiveCover() = this;
    SetHidden();
}

void UI_DiruTransition::Show(const TexturePtr& mask, float rate, float logoAlpha)
{
    _diruEffect->Set("_Mask", mask);
    _diruEffect->Set("_Rate", rate);
    _logoGroup->SetAlpha(logoAlpha);
    // Where the logo still shows, it hides what lies below it as the grains do.
    _logo->SetHitTarget(logoAlpha > 0.0f);
}
} // namespace Pourwell
