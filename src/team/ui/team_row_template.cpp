/*
 * Keeps list rows in step with the wanted kinds, building new ones from hidden templates. A
 * template stores its recipe, Copy runs that recipe again and marks the result with the template's
 * name, and Sync uses the mark to tell rows it can keep from rows it has to replace. Rows stay
 * children of the same container as their template.
 */
#include "team/ui/team_row_template.h"

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Team
{
namespace
{
// A destroyed row can remain among the children as pending, so it is hidden at once.
void Remove(SceneObject& row)
{
    row.SetActive(false);
    row.Destroy();
}

bool IsCopyFrom(const UiRect& row, std::string_view templateName)
{
    const Ref<TeamRowCopy> copy = row.Object().Get<TeamRowCopy>();
    return copy && copy->From == templateName;
}
} // namespace

UiRect& TeamRowTemplate::Add(UiRect& rows, std::string_view name, Recipe recipe)
{
    UiRect& row = rows.CreateChild(std::string(name));
    recipe(row);
    // The recipe has already built the row by now, so it can be moved into the component that Copy
    // reads it from.
    row.Object().Add<TeamRowTemplate>()._recipe = std::move(recipe);
    row.Object().SetActive(false);
    return row;
}

Ref<TeamRowTemplate> TeamRowTemplate::Find(const UiRect& rows, std::string_view name)
{
    const Ref<SceneObject> found = rows.Object().TryFind(name);
    return found ? found->Get<TeamRowTemplate>() : Ref<TeamRowTemplate>();
}

UiRect& TeamRowTemplate::Copy() const
{
    UiRect& rows = UiRect::Of(*Object().Parent());
    UiRect& row = rows.CreateChild(std::string(CopyName));
    _recipe(row);
    row.Object().Add<TeamRowCopy>().From = Object().Name();
    return row;
}

std::vector<Ref<UiRect>> TeamRows::Current(const UiRect& rows)
{
    std::vector<Ref<UiRect>> current;
    for (SceneObject* child : rows.Object().Children())
    {
        // Templates carry no TeamRowCopy, so they are never counted as rows.
        if (child->Get<TeamRowCopy>() && !child->IsDestroyPending())
            current.emplace_back(UiRect::Of(*child));
    }
    return current;
}

std::vector<Ref<UiRect>> TeamRows::Sync(UiRect& rows, const std::vector<std::string_view>& kinds)
{
    std::vector<Ref<UiRect>> kept = Current(rows);
    std::vector<Ref<UiRect>> synced;
    for (std::size_t index = 0; index < kinds.size(); ++index)
    {
        if (index < kept.size() && IsCopyFrom(*kept[index], kinds[index]))
        {
            synced.push_back(kept[index]);
            continue;
        }
        const Ref<TeamRowTemplate> source = TeamRowTemplate::Find(rows, kinds[index]);
        // The rows synced so far come back, and the loop below removes the old ones from here on.
        if (!source)
            break;
        UiRect& copy = source->Copy();
        if (index < kept.size())
        {
            // A row of another kind gives up its place.
            copy.Object().SetSiblingIndex(kept[index]->Object().SiblingIndex());
            // The copy took the old row's sibling index above, so it does not stay at the end of
            // the list.
            Remove(kept[index]->Object());
        }
        synced.emplace_back(copy);
    }
    // With five rows kept and three kinds wanted, the rows at 3 and 4 go.
    for (std::size_t index = synced.size(); index < kept.size(); ++index)
    {
        if (kept[index] && !kept[index]->Object().IsDestroyPending())
            Remove(kept[index]->Object());
    }
    return synced;
}

std::vector<Ref<UiRect>> TeamRows::Sync(UiRect& rows, std::size_t count, std::string_view templateName)
{
    return Sync(rows, std::vector<std::string_view>(count, templateName));
}
} // namespace Pourwell::Team
