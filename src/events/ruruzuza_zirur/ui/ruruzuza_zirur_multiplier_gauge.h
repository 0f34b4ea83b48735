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
    float StepPitch(int stepsMoved, bool up) const;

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
    float _dropDelay = 0.8f;
    float _dropStepDuration = 0.25f;
    float _restAtZero = 0.6f;
    int _blinkCount = 3;
    float _blinkHalfPeriod = 0.12f;
    float _stepDownInterval = 0.35f;
    Ref<UiRect> _marker;
    std::vector<float> _markerStepX;
    Ref<Label> _markerLabel;
    float _markerGlidePerStep = 0.3f;
    Pourwell::Ease _markerGlideEase = Pourwell::Ease::InOutSine;
    float _markerLabelFade = 0.08f;
    float _dropSfxStartPitch = 1.0f;
    float _dropSfxPitchStep = 0.1f;
    float _dropSfxMinPitch = 0.5f;
    float _dropSfxMaxPitch = 2.0f;
    float _dropSfxVolume = 1.0f;
    Tween _drop;
    Tween _labelFade;
    std::string _labelTarget;
};
} // namespace Pourwell::RuruzuzaZirur
