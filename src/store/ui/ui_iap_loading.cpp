/*
 * Keeps a single overlay that Open creates on first use and Close only asks to go. OnUpdate
 * carries out that request, or gives up after the timeout, then fades the overlay out and
 * deactivates it. While it is shown or fading, a highlight runs around a ring of dots. Everything
 * is timed by unscaled time, so a paused game neither freezes the ring nor holds up the timeout.
 */
#include "store/ui/ui_iap_loading.h"

#include "base/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "store/store_hooks.h"
#include "ui/kit/kit.h"

namespace Pourwell::Store
{
namespace
{
constexpr const char* TemplatePath = "Prefabs/UI/UI_IapLoading";
/// Over every popup.
constexpr int SortingOrder = 900;
constexpr int BallCount = 8;
constexpr float RingRadius = 84.0f;
constexpr float RotationPeriod = 0.9f;
constexpr float AlphaMin = 0.15f;
constexpr float ScaleMin = 0.55f;
constexpr float FadeInDuration = 0.2f;
constexpr float FadeOutDuration = 0.25f;

Ref<UI_IapLoading>& Instance()
{
    return EngineState<Ref<UI_IapLoading>>();
}
} // namespace

bool UI_IapLoading::IsShowing()
{
    return Instance() && Instance()->_shown;
}

void UI_IapLoading::Open()
{
    if (const Ref<UI_IapLoading> overlay = EnsureInstance())
        overlay->Show();
}

void UI_IapLoading::Close()
{
    if (Instance())
        Instance()->Hide();
}

void UI_IapLoading::ResetStatics()
{
    Instance() = nullptr;
}

Ref<UI_IapLoading> UI_IapLoading::EnsureInstance()
{
    if (Instance())
        return Instance();
    if (const Ref<SceneObject> object = Templates::Instantiate(TemplatePath))
        object->KeepAcrossScenes();
    else
        Log::Error("[UI_IapLoading] 프리팹 로드 실패: {0}", TemplatePath);
    // Read again rather than taken from the new object: OnCreate is what fills the instance, and
    // it stays null if the template failed to load.
    return Instance();
}

void UI_IapLoading::BuildLayout()
{
    Canvas& canvas = Object().Add<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    _group = Object().Add<GroupAlpha>();
    Kit::Fill(canvas.GetRect(), "Shade").Add<Image>(Color::Hex(0x0b1030, 0.6f));
    for (int index = 0; index < BallCount; ++index)
    {
        const float angle = 2.0f * Pi * static_cast<float>(index) / BallCount;
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * RingRadius;
        _balls.emplace_back(Kit::Picture(canvas.GetRect(), "Ball", "common/circle", {place, {48, 48}}));
    }
}

void UI_IapLoading::OnCreate()
{
    // A second copy destroys itself and leaves the first in charge.
    if (Instance())
    {
        Object().Destroy();
        return;
    }
    Instance() = this;
    Vanish();
}

void UI_IapLoading::Show()
{
    // Opening it again while it is shown does not restart the timeout.
    if (std::exchange(_shown, true))
        return;
    _closeRequested = false;
    _phase = 0.0f;
    _elapsed = 0.0f;
    SetActive(true);
    _group->SetBlocksHits(true);
    ApplyPhase();
}

void UI_IapLoading::Vanish()
{
    _group->SetAlpha(0.0f);
    _group->SetBlocksHits(false);
    SetActive(false);
}

void UI_IapLoading::OnUpdate()
{
    const float delta = Time::UnscaledDelta();
    _elapsed += delta;
    if (_shown)
        EndWhenDue();

    // The step is a share of full alpha, and it starts from the present alpha, so an overlay
    // reopened halfway through its fade-out brightens from there. Hits stay blocked until Vanish,
    // at the end of the fade.
    const float step = delta / (_shown ? FadeInDuration : FadeOutDuration);
    _group->SetAlpha(MoveTowards(_group->Alpha(), _shown ? 1.0f : 0.0f, step));
    if (!_shown && _group->Alpha() <= 0.0f)
        return Vanish();

    // Eight dots in 0.9 seconds: a frame of 0.018 seconds moves the highlight back by 0.16 of a
    // dot. Repeat wraps it below zero to just under 8.
    _phase = Repeat(_phase - delta / RotationPeriod * BallCount, BallCount);
    ApplyPhase();
}

void UI_IapLoading::EndWhenDue()
{
    // A close request is tested first, so one that arrives by the timeout's frame ends quietly,
    // without the warning or the give-up event.
    if (_closeRequested && _elapsed >= MinDisplaySeconds)
    {
        _shown = false;
    }
    else if (_elapsed >= TimeoutSeconds)
    {
        Log::Warning("[IAP] 결제 결과 콜백이 {0}초 동안 오지 않았다 — 로딩 오버레이를 닫는다.", TimeoutSeconds);
        _shown = false;
        StoreHooks::Get().loadingOverlayGaveUp.RaiseGuarded();
    }
}

void UI_IapLoading::ApplyPhase() const
{
    for (int index = 0; index < CountOf(_balls); ++index)
    {
        // At phase 0, dot 0 has nearness 1, dot 1 has 0.875 and dot 7 has 0.125, which makes a
        // tail that fades and shrinks behind the highlight.
        const float nearness = 1.0f - Repeat(static_cast<float>(index) - _phase, BallCount) / BallCount;
        _balls[index]->SetAlpha(Lerp(AlphaMin, 1.0f, nearness));
        _balls[index]->Object().SetLocalScale(Lerp(ScaleMin, 1.0f, nearness));
    }
}
} // namespace Pourwell::Store
