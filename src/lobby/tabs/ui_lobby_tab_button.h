#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace Pourwell::Lobby
{
/// The look of one tab button, which grows and shows its label while it is selected.
class UI_LobbyTabButton final : public UiComponent
{
public:
    static constexpr float EmphasisDuration = 0.3f;

    struct Look
    {
        SpritePtr sprite;
        Vec2 size;
        float iconWidth = 0.0f;
        float iconY = 0.0f;
    };

    /// A part that is missing is skipped.
    struct Parts
    {
        Ref<Image> background;
        Ref<UiRect> icon;
        Ref<SceneObject> label;
        Look selected{.size = {430.0f, 213.0f}, .iconWidth = 300.0f, .iconY = 122.0f};
        Look unselected{.size = {282.0f, 176.0f}, .iconWidth = 273.0f, .iconY = 78.0f};
    };

    explicit UI_LobbyTabButton(Parts parts) : _parts(std::move(parts)) {}

    void Select(bool selected, bool animate);

protected:
    void OnDisable() override { _sequence.Kill(); }

private:
    Parts _parts;
    Tween _sequence;
};

/// A tab button that only shakes its lock.
class UI_LockedTabButton final : public Component
{
public:
    static constexpr float LockShakeAngle = 14.0f;
    static constexpr float LockShakeDuration = 0.45f;

    explicit UI_LockedTabButton(Ref<SceneObject> lockShakeTarget) : _lockShakeTarget(std::move(lockShakeTarget)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Shake();
    void StopShake();

    Ref<SceneObject> _lockShakeTarget;
    Ref<Button> _button;
    Tween _lockShake;
};
} // namespace Pourwell::Lobby
