#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

#include <vector>

namespace Pourwell
{
class Image;
class Label;
} // namespace Pourwell

namespace Pourwell::RuruzuzaZirur
{
/// Shows the streak multiplier as one of the configured steps: a marker on a track that glides from step to step, and
/// a picture that punches and blinks. Callers give multipliers, never step indices.
class RuruzuzaZirurMultiplierGauge final : public UiComponent
{
public:
    static constexpr float DropDelay = 0.8f;
    static constexpr float DropStepDuration = 0.25f;
    static constexpr float RestAtZero = 0.6f;
    static constexpr int BlinkCount = 3;
    static constexpr float BlinkHalfPeriod = 0.12f;
    static constexpr float StepDownInterval = 0.35f;
    static constexpr float MarkerGlidePerStep = 0.3f;
    static constexpr float MarkerLabelFade = 0.08f;
    static constexpr float DropSfxStartPitch = 1.0f;
    static constexpr float DropSfxPitchStep = 0.1f;
    static constexpr float DropSfxMinPitch = 0.5f;
    static constexpr float DropSfxMaxPitch = 2.0f;

    /// A track of the configured steps across the box, with the marker and the picture.
    static RuruzuzaZirurMultiplierGauge& Create(UiRect& parent, std::string name, const Kit::Box& box);

    void Show(int multiplier);
    void PlayTravel(int fromMultiplier, int toMultiplier, float duration);
    void PlayBlinkThenDrop(int multiplier);
    void PlayDropLoop(int multiplier);
    void StopDrop();
    void Punch();

    static int IndexOf(int multiplier);
    static std::string LabelOf(int index);
    static float StepPitch(int stepsMoved, bool up);

private:
    void OnDisable() override { StopDrop(); }
    bool HasMarker() const { return _marker && !_markerStepX.empty(); }
    void SetIndex(int index);
    void ShowStep(int index);
    void SetOnSprite(int index);
    void PlayStepSfx(int stepsMoved, bool up) const;
    void AppendMarkerGlide(Sequence& sequence, int from, int to, float duration);
    void AppendMarkerDrop(Sequence& sequence, int from);
    void FadeLabelTo(const std::string& text);
    void StopLabelFade();
    float StepX(int index) const;

    Ref<Image> _on;
    std::vector<SpritePtr> _onSprites;
    Ref<UiRect> _marker;
    std::vector<float> _markerStepX;
    Ref<Label> _markerLabel;
    Tween _drop;
    Tween _labelFade;
    std::string _labelTarget;
};
} // namespace Pourwell::RuruzuzaZirur
