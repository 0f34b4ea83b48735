/*
 * Slides the button down on a press and back up afterwards, killing the running tween first so
 * that two never move it at once.
 */
#include "lobby/ui/ui_button_press_sink.h"

#include "engine/canvas/ui_tween.h"

namespace Pourwell::Lobby
{
void UI_ButtonPressSink::OnPointerDown(const PointerEvent&)
{
    // Kept from the first press on, since a later press may catch the button halfway back up.
    if (!_restPosition)
        _restPosition = GetRect().AnchoredPosition();
    _tween.Kill();
    _tween = UiTween::MoveY(GetRect(), _restPosition->y - _sinkDepth, SinkDuration).Unscaled();
}

void UI_ButtonPressSink::OnDisable()
{
    _tween.Kill();
    if (_restPosition)
        GetRect().SetAnchoredPosition(*_restPosition);
}

void UI_ButtonPressSink::Rise()
{
    if (!_restPosition)
        return;
    _tween.Kill();
    _tween = UiTween::MoveY(GetRect(), _restPosition->y, RiseDuration).Ease(Ease::OutBack).Unscaled();
}
} // namespace Pourwell::Lobby
