/*
 * Fits art of a fixed size over a rectangle, again whenever the rectangle's size changes.
 */
#include "ui/effects/ui_art_envelope.h"

namespace Pourwell
{
void UI_ArtEnvelope::Apply()
{
    _fittedTo = GetRect().Size();
    if (!_art || _artSize.x <= 0.0f || _artSize.y <= 0.0f)
        return;
    // The larger ratio covers both axes: 2048 by 2048 art on 1080 by 1920 gets 0.9375 and is 1920
    // wide.
    const float scale = std::max(_fittedTo.x / _artSize.x, _fittedTo.y / _artSize.y);
    if (scale > 0.0f)
    {
        _art->SetSize(_artSize);
        _art->Object().SetLocalScale(scale);
    }
}

void UI_ArtEnvelope::OnLateUpdate()
{
    if (GetRect().Size() != _fittedTo)
        Apply();
}
} // namespace Pourwell
