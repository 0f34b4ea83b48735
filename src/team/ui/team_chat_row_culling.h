#pragma once

#include "engine/canvas/ui_rect.h"

#include <utility>
#include <vector>

namespace Pourwell
{
class Graphic;
class ScrollView;
} // namespace Pourwell

namespace Pourwell::Team
{
/// On the chat list: rows more than a viewport's height away from the visible part are not drawn. They keep their
/// objects and sizes, so the list's height does not change.
class TeamChatRowCulling final : public UiComponent
{
public:
    static constexpr std::string_view TemplateSuffix = "Template";

    static TeamChatRowCulling& Attach(ScrollView& scroll);
    static bool IsVisible(float rowBottom, float rowTop, float viewBottom, float viewTop, float margin);

    void Cull();

private:
    void OnLateUpdate() override { Cull(); }
    void SetShown(SceneObject& row, bool shown);
    void ForgetDestroyedRows();

    Ref<ScrollView> _scroll;
    /// Each row that is not drawn, with the graphics that culling switched off in it.
    std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<Graphic>>>> _hidden;
};
} // namespace Pourwell::Team
