/*
 * Fills team screens by child path: a piece is looked up on each call, and one that isn't there is
 * passed over, so screens may lack parts. Lists are built from hidden templates inside their rows
 * container, which SyncRows and AddRow copy and ClearRows therefore spares. The server clock, the
 * player's id and the team service are also reached through here, which keeps times in
 * milliseconds throughout.
 */
#include "team/ui/team_view_kit.h"

#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "server/game_server.h"
#include "server/time/server_time.h"
#include "team/team_runtime.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_raycast_area.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_toast.h"

namespace Pourwell::Team
{
TeamService* TeamViewKit::Service()
{
    return TeamRuntime::Service();
}

std::int64_t TeamViewKit::NowMs()
{
    // The clock counts whole seconds, so the result moves in steps of 1000: second 12 gives 12000.
    return Server::ServerTime::NowUnix() * 1000;
}

std::string TeamViewKit::MyUserId()
{
    return Server::GameServer::UserId();
}

void TeamViewKit::Text(const UiRect& root, std::string_view path, const std::optional<std::string>& value)
{
    // Markup is switched off before the text goes in. A missing value writes an empty text, which
    // clears what the label showed before.
    if (const Ref<Label> label = Find<Label>(root, path))
        label->SetMarkup(false).SetText(value.value_or(""));
}

void TeamViewKit::Stat(const UiRect& root, std::string_view path, const std::string& title, const std::string& value)
{
    Text(root, std::string(path) + "/" + std::string(StatTitle), title);
    Text(root, std::string(path) + "/" + std::string(StatValue), value);
}

void TeamViewKit::Emblem(const UiRect& root, std::string_view path, const std::optional<std::string>& emblemId)
{
    const std::optional<TeamEmblemCatalog> catalog = TeamEmblemCatalog::Load();
    const Ref<Image> image = Find<Image>(root, path);
    if (!catalog || !image)
        return;
    // Without a sprite the image keeps the one it has.
    if (SpritePtr sprite = catalog->Get(emblemId))
        image->SetSprite(std::move(sprite));
}

void TeamViewKit::Active(const UiRect& root, std::string_view path, bool on)
{
    // An empty path means the root itself, as it does in Find.
    if (const Ref<SceneObject> child = path.empty() ? Ref<SceneObject>(root.Object()) : root.Object().TryFind(path))
        child->SetActive(on);
}

void TeamViewKit::Interactable(const UiRect& root, std::string_view path, bool on)
{
    if (const Ref<UI_Button> button = Find<UI_Button>(root, path))
        button->SetInteractable(on);
}

void TeamViewKit::Bind(const UiRect& root, std::string_view path, std::function<void()> action)
{
    if (const Ref<UI_Button> button = Find<UI_Button>(root, path))
        button->Rebind(std::move(action));
}

namespace
{
/// Drags on the list's empty space scroll it too.
void LetEmptySpaceScroll(const SceneObject& rows)
{
    // Only the scroll view's own content qualifies, so rows nested deeper in some other list add
    // no area to it. Inactive parents are searched too, because a list may be filled while its
    // page is hidden.
    if (const Ref<ScrollView> scroll = rows.GetInParent<ScrollView>(Search::IncludeInactive);
        scroll && scroll->Content().Get() == UiRect::TryOf(rows))
        TeamRaycastArea::EnsureOn(&scroll->Viewport());
}
} // namespace

std::vector<Ref<UiRect>> TeamViewKit::SyncRows(const UiRect& root, std::string_view rowsPath, std::size_t count)
{
    return SyncRows(root, rowsPath, std::vector<std::string_view>(count, RowTemplate));
}

std::vector<Ref<UiRect>> TeamViewKit::SyncRows(const UiRect& root, std::string_view rowsPath,
                                               const std::vector<std::string_view>& kinds)
{
    // Without the list the result is empty, so callers must bound their loops by the rows returned
    // and not by the count they asked for.
    const Ref<SceneObject> rows = root.Object().TryFind(rowsPath);
    if (!rows)
        return {};
    LetEmptySpaceScroll(*rows);
    return TeamRows::Sync(UiRect::Of(*rows), kinds);
}

Ref<UiRect> TeamViewKit::AddRow(const UiRect& root, std::string_view rowsPath, std::string_view templateName)
{
    const Ref<SceneObject> rows = root.Object().TryFind(rowsPath);
    const Ref<TeamRowTemplate> source = rows ? TeamRowTemplate::Find(UiRect::Of(*rows), templateName) : nullptr;
    return source ? Ref<UiRect>(source->Copy()) : Ref<UiRect>();
}

void TeamViewKit::ClearRows(const UiRect& root, std::string_view rowsPath)
{
    const Ref<SceneObject> rows = root.Object().TryFind(rowsPath);
    if (!rows)
        return;
    LetEmptySpaceScroll(*rows);
    for (SceneObject* child : rows->Children())
    {
        // Templates stay, since later rows are copied from them.
        if (child->Name().ends_with("Template"))
            continue;
        // Switched off first, so that the row is inactive even if its object lives on until the
        // destruction goes through.
        child->SetActive(false);
        child->Destroy();
    }
}

namespace
{
/// The order that a canvas draws by: its own when it sorts by itself, else that of the canvas above it.
int DrawnSortingOrder(const Canvas& canvas)
{
    // A nested canvas that does not override takes the order from above, through as many levels as
    // needed: inside a root of order 10 it counts as 10, and Overlay then gives its target 11.
    if (canvas.OverridesSorting() || canvas.IsRoot())
        return canvas.SortingOrder();
    const Ref<SceneObject> parent = canvas.Object().Parent();
    const Ref<Canvas> above = parent ? parent->GetInParent<Canvas>() : nullptr;
    return above ? DrawnSortingOrder(*above) : canvas.SortingOrder();
}
} // namespace

void TeamViewKit::Overlay(UiRect* target)
{
    if (!target)
        return;
    const Ref<SceneObject> parent = target->Object().Parent();
    // The search starts at the parent, because the target may already carry a canvas of its own.
    // Calling Overlay again thus reuses that canvas and reaches the same order instead of climbing
    // by one each time.
    const Ref<Canvas> above = parent ? parent->GetInParent<Canvas>() : nullptr;
    const Ref<Canvas> own = target->Object().Get<Canvas>();
    Canvas& canvas = own ? *own : target->Object().Add<Canvas>();
    canvas.SetOverrideSorting(true);
    if (above)
        canvas.SetSortingOrder(DrawnSortingOrder(*above) + 1);
}

void TeamViewKit::ShowLastError()
{
    const TeamService* service = Service();
    if (!service || service->LastError().empty())
        return;
    TeamToast::Show(TeamToastText::ForError(service->LastError(), NowMs(), service->State().CooldownEndsAtMs));
}
} // namespace Pourwell::Team
