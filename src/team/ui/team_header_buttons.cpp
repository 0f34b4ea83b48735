/*
 * Remembers the laid-out geometry of two buttons and lets Apply switch the info button between its
 * own size and the span of both. Apply may be repeated, as it starts from the remembered values.
 */
#include "team/ui/team_header_buttons.h"

namespace Pourwell::Team
{
TeamHeaderButtons::TeamHeaderButtons(Ref<UiRect> info, Ref<UiRect> requests)
    : _info(std::move(info)), _requests(std::move(requests))
{
    if (!_info || !_requests)
        return;
    _infoPos = _info->AnchoredPosition();
    _infoSize = _info->SizeDelta();
    _requestsRight = _requests->AnchoredPosition().x + _requests->SizeDelta().x * (1.0f - _requests->Pivot().x);
}

void TeamHeaderButtons::Apply()
{
    if (!_info || !_requests)
        return;
    if (_requests->Object().IsActiveSelf())
    {
        _info->SetAnchoredPosition(_infoPos);
        _info->SetSizeDelta(_infoSize);
        return;
    }
    // The left edge stays put: edges at -190 and 190 give width 380, and pivot 0.5 then gives x =
    // 0.
    const float pivotX = _info->Pivot().x;
    const float left = _infoPos.x - _infoSize.x * pivotX;
    const float width = _requestsRight - left;
    _info->SetSizeDelta({width, _infoSize.y});
    _info->SetAnchoredPosition({left + width * pivotX, _infoPos.y});
}
} // namespace Pourwell::Team
