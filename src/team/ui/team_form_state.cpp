/*
 * Holds the choices of a team form and converts them from and to TeamData. Load fills them from a
 * team or from defaults, StepLevel moves through LevelOptions, and ToData returns the level and
 * emblem, while IsPublic is read separately. The grid helpers write a tapped emblem into the form
 * and then call back, which lets the caller refresh the selection.
 */
#include "team/ui/team_form_state.h"

#include "app/player/player_data.h"
#include "engine/canvas/image.h"
#include "localization/loc.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr int LastIndex = static_cast<int>(TeamFormState::LevelOptions.size()) - 1;

// LevelOptions must stay ascending, since the last match wins: level 160 gives index 3, which is
// 150. A level below 80 gives index 0 too.
int HighestIndexNotAbove(int level)
{
    int index = 0;
    for (int candidate = 0; candidate <= LastIndex; ++candidate)
    {
        if (TeamFormState::LevelOptions[candidate] <= level)
            index = candidate;
    }
    return index;
}
} // namespace

void TeamFormState::Load(const std::optional<TeamData>& data, bool isPublic)
{
    IsPublic = isPublic;
    const std::optional<TeamEmblemCatalog> catalog = TeamEmblemCatalog::Load();
    const std::optional<std::string> fallback = catalog ? catalog->DefaultId() : std::nullopt;
    EmblemId = data && data->Emblem ? *data->Emblem : fallback.value_or("");
    _levelIndex = data ? HighestIndexNotAbove(data->MinLevel) : 0;
}

// Going up from 100 at level 110 keeps the choice and returns 120, while going up from 300 wraps
// to 80. Going down from 80 at level 160 wraps to 150, the highest option that level reaches.
int TeamFormState::StepLevel(int delta, int myLevel)
{
    if (delta > 0)
    {
        const int next = _levelIndex + 1;
        if (next > LastIndex)
        {
            _levelIndex = 0;
            return 0;
        }
        if (myLevel < LevelOptions[next])
            return LevelOptions[next];
        _levelIndex = next;
    }
    else if (delta < 0)
        _levelIndex = _levelIndex == 0 ? HighestIndexNotAbove(myLevel) : _levelIndex - 1;
    return 0;
}

TeamData TeamFormState::ToData() const
{
    return TeamData{.MinLevel = MinLevel(), .Emblem = EmblemId};
}

void TeamFormState::StepLevelAndToast(TeamFormState& form, int delta)
{
    const int refused = form.StepLevel(delta, PlayerData::ClearLevel());
    if (refused >= 1)
        TeamToast::Show(Loc::Get("Team_ToastLevelLimit", refused));
}

std::string TeamFormState::TypeText(bool isPublic)
{
    return Loc::Get(isPublic ? "Team_TypePublic" : "Team_TypeApproval");
}

std::string TeamFormState::LevelText(int minLevel, int unlockClearLevel)
{
    return minLevel <= unlockClearLevel ? Loc::Get("Team_NoLimit") : Loc::Get("Common_LvN", minLevel);
}

void TeamFormState::BuildEmblemGrid(const UiRect& root, std::string_view gridPath, std::string_view templateName,
                                    TeamFormState& form, std::function<void()> changed)
{
    TeamViewKit::ClearRows(root, gridPath);
    const std::optional<TeamEmblemCatalog> catalog = TeamEmblemCatalog::Load();
    if (!catalog)
        return;
    for (const std::string& id : catalog->Ids())
    {
        const Ref<UiRect> slot = TeamViewKit::AddRow(root, gridPath, templateName);
        if (!slot)
            return;
        slot->Object().SetName(id);
        if (const Ref<Image> icon = TeamViewKit::Find<Image>(*slot, "Icon"))
            icon->SetSprite(catalog->Get(id));
        // The id is copied because the catalog is local to this call. The form is held by
        // reference, so it must outlive the slots' bindings.
        TeamViewKit::Bind(*slot, "", [&form, id, changed] {
            form.EmblemId = id;
            if (changed)
                changed();
        });
    }
}

void TeamFormState::MarkSelected(const UiRect& root, std::string_view gridPath, const std::string& emblemId)
{
    const Ref<SceneObject> grid = root.Object().TryFind(gridPath);
    if (!grid)
        return;
    for (SceneObject* slot : grid->Children())
    {
        // Matches by object name, so a slot must keep the emblem id that BuildEmblemGrid gave it.
        if (slot->IsActiveSelf())
            TeamViewKit::Active(UiRect::Of(*slot), "Selected", slot->Name() == emblemId);
    }
}
} // namespace Pourwell::Team
