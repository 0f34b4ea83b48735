#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Team
{
/// The team page's info and join-requests buttons side by side: while the requests button is hidden, the info
/// button takes its place too.
class TeamHeaderButtons
{
public:
    TeamHeaderButtons(Ref<UiRect> info, Ref<UiRect> requests);

    void Apply();

private:
    Ref<UiRect> _info;
    Ref<UiRect> _requests;
    Vec2 _infoPos;
    Vec2 _infoSize;
    float _requestsRight = 0.0f;
};
} // namespace Pourwell::Team
