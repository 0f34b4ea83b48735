/*
 * Sets up a UI once, choosing the rectangle that the chained setters then change. The setters go
 * through GetRect, which initializes on demand, so they also work before the first enable.
 * UI_Canvas configures its canvas in that same first run.
 */
#include "ui/ui.h"

#include "app/managers/screen_manager.h"
#include "engine/canvas/canvas.h"

namespace Pourwell
{
bool UI::Initialize()
{
    // The flag is set before the work, so a nested call returns false instead of running the setup
    // again.
    if (std::exchange(_isInitialized, true))
        return false;
    const bool wrapsContent = Object().Get<Canvas>() && Object().ChildCount() > 0;
    _rect = UiRect::TryOf(wrapsContent ? Object().Child(0) : Object());
    return true;
}

Ref<UiRect> UI::GetRect()
{
    Initialize();
    return _rect;
}

UI& UI::SetRectAnchor(float minX, float minY, float maxX, float maxY)
{
    GetRect()->SetAnchors({minX, minY}, {maxX, maxY});
    return *this;
}

UI& UI::SetRectPivot(float x, float y)
{
    GetRect()->SetPivot({x, y});
    return *this;
}

UI& UI::SetRectAnchoredPosition(float x, float y)
{
    GetRect()->SetAnchoredPosition({x, y});
    return *this;
}

UI& UI::SetSize(float x, float y)
{
    GetRect()->SetSizeDelta({x, y});
    return *this;
}

UI& UI::SetOffset(float minX, float minY, float maxX, float maxY)
{
    GetRect()->SetOffsets({minX, minY}, {maxX, maxY});
    return *this;
}

bool UI_Canvas::Initialize()
{
    if (!UI::Initialize())
        return false;
    SetCanvas();
    return true;
}

void UI_Canvas::OnAttach()
{
    // SetCanvas may use this reference, so it has to be in place before the first Initialize.
    _canvas = Object().GetOrAdd<Canvas>();
}

void UI_Scene::SetCanvas()
{
    _canvas->SetOverrideSorting(true);
    _canvas->SetReferenceResolution(ScreenManager::ReferenceResolution);
}
} // namespace Pourwell
