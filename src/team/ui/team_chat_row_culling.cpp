/*
 * Switches off the graphics of rows far from the viewport while the rows themselves stay active.
 * Each late update measures the active rows in the viewport's own space. A row that goes out of
 * range has its enabled graphics switched off and listed in _hidden, and a row that comes back has
 * the listed ones switched on again. Each pass ends by dropping the entries of destroyed rows.
 */
#include "team/ui/team_chat_row_culling.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_view.h"
#include "team/ui/team_raycast_area.h"

#include <algorithm>

namespace Pourwell::Team
{
TeamChatRowCulling& TeamChatRowCulling::Attach(ScrollView& scroll)
{
    Ref<TeamChatRowCulling> found = scroll.Object().Get<TeamChatRowCulling>();
    TeamChatRowCulling& culling = found ? *found : scroll.GetRect().Add<TeamChatRowCulling>();
    culling._scroll = scroll;
    // The rows draw on a layer of their own, and drags between them still scroll the chat.
    UiRect& viewport = scroll.Viewport();
    if (!viewport.Object().Get<Canvas>())
        viewport.Add<Canvas>();
    TeamRaycastArea::EnsureOn(&viewport);
    return culling;
}

bool TeamChatRowCulling::IsVisible(float rowBottom, float rowTop, float viewBottom, float viewTop, float margin)
{
    // With a view from 0 to 1000 and a margin of 1000, a row from 1900 to 2100 counts as visible,
    // since 1900 is not above 2000; a row that begins at 2001 does not.
    return rowBottom <= viewTop + margin && rowTop >= viewBottom - margin;
}

void TeamChatRowCulling::Cull()
{
    if (!_scroll || !_scroll->Content())
        return;
    const UiRect& viewport = _scroll->Viewport();
    const Rect view = viewport.LocalRect();
    for (SceneObject* child : _scroll->Content()->Object().Children())
    {
        if (!child->IsActiveSelf() || child->Name().ends_with(TemplateSuffix) || !child->Get<UiRect>())
            continue;
        const Rect row = UiRect::Of(*child).RectIn(viewport.Object());
        SetShown(*child, IsVisible(row.y, row.YMax(), view.y, view.YMax(), view.height));
    }
    ForgetDestroyedRows();
}

void TeamChatRowCulling::SetShown(SceneObject& row, bool shown)
{
    const Ref<SceneObject> key = row;
    const auto hidden = std::ranges::find(_hidden, key, &decltype(_hidden)::value_type::first);
    if (shown && hidden != _hidden.end())
    {
        for (const Ref<Graphic>& graphic : hidden->second)
        {
            if (graphic)
                graphic->SetEnabled(true);
        }
        _hidden.erase(hidden);
    }
    else if (!shown && hidden == _hidden.end())
    {
        std::vector<Ref<Graphic>> switchedOff;
        for (const Ref<Graphic>& graphic : row.GetAllInChildren<Graphic>(Search::IncludeInactive))
        {
            // A graphic that was already off stays out of the list, so that showing the row again
            // does not switch it on.
            if (!graphic->IsEnabled())
                continue;
            graphic->SetEnabled(false);
            switchedOff.push_back(graphic);
        }
        _hidden.emplace_back(key, std::move(switchedOff));
    }
}

void TeamChatRowCulling::ForgetDestroyedRows()
{
    std::erase_if(_hidden, [](const auto& entry) { return !entry.first; });
}
} // namespace Pourwell::Team
