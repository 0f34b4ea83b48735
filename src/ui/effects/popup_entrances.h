#pragma once

#include "ui/effects/rest_pose.h"

// Staged entrances for a popup's decoration. Lengths are in the elements' parent; empty elements are skipped.
namespace Pourwell
{
struct FlyInSettings
{
    float delay = 0.0f;
    float duration = 0.8f;
    float stagger = 0.14f;
    float offscreenMargin = 120.0f;
    float startRise = 140.0f;
    float wave = 45.0f;
    float waveCycles = 1.5f;
    float tilt = 18.0f;
    /// 1 or more is no flapping.
    float flapScaleY = 0.72f;
    float flapDuration = 0.09f;
    float floatAmplitude = 10.0f;
    float floatDuration = 1.5f;
    float idleTilt = 6.0f;
};

/// Its targets flap in from the nearer side of the screen on a wavy path, and then hover.
class UI_PopupFlyIn final : public PopupEntrance
{
public:
    explicit UI_PopupFlyIn(std::vector<Ref<UiRect>> targets, const FlyInSettings& settings = {})
        : PopupEntrance(std::move(targets)), _settings(settings)
    {
    }

    void Play();

private:
    void Fly(const RestPose& pose, int index);
    void StartFlapping(const RestPose& pose) const;
    void Hover(const RestPose& pose, int index) const;

    FlyInSettings _settings;
};

struct DropInSettings
{
    float dropHeight = 700.0f;
    float fallDuration = 0.38f;
    float squash = 0.18f;
    float squashDuration = 0.08f;
    float recoverDuration = 0.35f;
};

/// Its target falls into place, with squash and stretch.
class UI_PopupDropIn final : public PopupEntrance
{
public:
    explicit UI_PopupDropIn(const Ref<UiRect>& target, const DropInSettings& settings = {})
        : PopupEntrance({target}), _settings(settings)
    {
    }

    void Play(std::function<void()> onLanded = {});

private:
    DropInSettings _settings;
};

struct DecoBurstSettings
{
    float duration = 0.55f;
    float stagger = 0.06f;
    float arc = 150.0f;
    float startScale = 0.0f;
    float spin = 140.0f;
    float floatAmplitude = 12.0f;
    float floatDuration = 1.6f;
    /// 0 is no pulse.
    float pulseScale = 0.0f;
    float pulseDuration = 0.5f;
    int pulseCycles = 2;
    /// 0 is no shake.
    float shakeAngle = 0.0f;
    float shakeDuration = 0.28f;
    int shakeCycles = 2;
    float shakeDamping = 1.0f;
    float idleGap = 0.12f;
    float tagGap = 0.1f;
    float tagDuration = 0.32f;
    float tagSwingAngle = 8.0f;
    float tagSwingDuration = 0.9f;
};

/// Its pieces, which share a parent, burst out of an origin to their places and stay in motion there. Then the tag
/// pops up and swings.
class UI_PopupDecoBurst final : public PopupEntrance
{
public:
    UI_PopupDecoBurst(Ref<UiRect> origin, std::vector<Ref<UiRect>> decos, const Ref<UiRect>& tag = {},
                      const DecoBurstSettings& settings = {});

    void Play();

protected:
    void OnEnable() override;

private:
    void Burst(const RestPose& pose, int index);
    void PulseAndShake(const RestPose& pose) const;
    void PopTag(const RestPose& tag, int pieceCount);

    Ref<UiRect> _origin;
    DecoBurstSettings _settings;
};
} // namespace Pourwell
