#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace Pourwell::Lobby
{
/// Sinks a button while it is held, and springs it back.
class UI_ButtonPressSink final : public UiComponent, public IPressHandler, public IHoverHandler
{
public:
    static constexpr float SinkDuration = 0.08f;
    static constexpr float RiseDuration = 0.15f;

    explicit UI_ButtonPressSink(float sinkDepth = 32.0f) : _sinkDepth(sinkDepth) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Rise(); }
    void OnPointerExit(const PointerEvent&) override { Rise(); }

protected:
    void OnDisable() override;

private:
    void Rise();

    float _sinkDepth;
    /// Noted at the first press.
    std::optional<Vec2> _restPosition;
    Tween _tween;
};
} // namespace Pourwell::Lobby
