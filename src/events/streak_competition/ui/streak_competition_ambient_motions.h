#pragma once

#include "engine/canvas/ui_rect.h"

#include <vector>

namespace Pourwell::StreakCompetition
{
/// Sharks that swim in small loops: every direct child whose name starts with "Shark_", each on its own cycle.
class StreakCompetitionSharkAnimator final : public Component
{
public:
    static constexpr float Tau = 6.2831855f;
    static constexpr float PhaseStep = 2.399963f;

    float horizontalAmplitude = 24.0f;
    float verticalAmplitude = 4.5f;
    /// Degrees.
    float tiltAmplitude = 1.5f;
    float cycleDuration = 7.5f;
    float durationVariation = 0.12f;

    /// Of shark index out of count.
    float CycleOf(int index, int count) const;

private:
    struct SharkMotion
    {
        Ref<UiRect> _rect;
        Vec2 _restPosition;
        float _restRotation = 0.0f;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Apply();

    std::vector<SharkMotion> _sharks;
    float _elapsed = 0.0f;
};

/// Floating tubes that bob, each with the water patch nearest to it: the direct children whose names start with
/// "Water" are the patches, the others the tubes.
class StreakCompetitionTubeFloatAnimator final : public Component
{
public:
    static constexpr float Tau = StreakCompetitionSharkAnimator::Tau;
    static constexpr float PhaseStep = StreakCompetitionSharkAnimator::PhaseStep;

    float amplitude = 7.0f;
    float cycleDuration = 4.8f;
    float durationVariation = 0.1f;

private:
    struct TubeGroup
    {
        Ref<UiRect> _tube;
        Ref<UiRect> _water;
        Vec2 _tubeRestPosition;
        Vec2 _waterRestPosition;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Apply();

    std::vector<TubeGroup> _groups;
    float _elapsed = 0.0f;
};
} // namespace Pourwell::StreakCompetition
