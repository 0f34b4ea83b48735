#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Pourwell
{
class Canvas;
class GroupAlpha;
class Image;
class UI_CurtainHits;
struct GrainMask;

/// The curtain of diru that piles up over one scene and drains off the next. It takes every touch while it closes and
/// stands; as it drains, a touch where its grains have gone reaches the scene below, which is ready by then.
class UI_DiruTransition final : public Component
{
public:
    static constexpr const char* ResourceName = "UI_DiruTransition";
    static constexpr float CoverDuration = 0.45f;
    static constexpr float RevealDuration = 0.6f;

    /// Empty until the first change of scene.
    static Ref<UI_DiruTransition> Instance();
    /// Empty, with an error logged, when its template is not registered.
    static Ref<UI_DiruTransition> EnsureInstance();
    /// From the start of the cover to the start of the reveal; a stage's entry waits that long.
    static bool HoldsBoard();
    /// Steps linearly from 0 to 1 on unscaled time, beginning in this frame.
    static Task<> TweenAsync(float duration, std::function<void(float)> onStep);

    void BuildLayout();

    Task<> CoverAsync();
    Task<> RevealAsync();
    void ShowBlocking();
    void SetHidden();
    void HideImmediate() { SetHidden(); }

protected:
    void OnCreate() override;

private:
    /// At rate 0 all of the diru is drawn, and at 1 none.
    void Show(const TexturePtr& mask, float rate, float logoAlpha);

    Ref<Canvas> _canvas;
    Ref<Image> _logo;
    Ref<GroupAlpha> _logoGroup;
    MaterialPtr _diruEffect;
    /// The brighter a grain is in these, the sooner it comes and the later it goes.
    TexturePtr _coverTexture;
    TexturePtr _revealTexture;
    std::shared_ptr<const GrainMask> _revealMask;
    Ref<UI_CurtainHits> _hits;
    bool _covering = false;
};
} // namespace Pourwell
