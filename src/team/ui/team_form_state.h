#pragma once

#include "team/team_records.h"

#include <functional>

#include <array>
#include <string>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::Team
{
/// What the create and edit forms have chosen: the type, the level that a new member needs, and the emblem.
class TeamFormState
{
public:
    static constexpr std::array LevelOptions{80, 100, 120, 150, 200, 300};

    std::string EmblemId;
    bool IsPublic = true;

    void Load(const std::optional<TeamData>& data, bool isPublic);
    int MinLevel() const { return LevelOptions[_levelIndex]; }
    void ToggleType() { IsPublic = !IsPublic; }
    /// Returns the level that was refused because the player has not reached it, or 0.
    int StepLevel(int delta, int myLevel);
    TeamData ToData() const;

    static void StepLevelAndToast(TeamFormState& form, int delta);
    static std::string TypeText(bool isPublic);
    static std::string LevelText(int minLevel, int unlockClearLevel);
    static constexpr std::string_view EmblemTemplate = "EmblemTemplate";

    /// Fills a grid (TeamViewLayout::EmblemGrid) with a copy of its template for each emblem of the catalog, named
    /// after the emblem, that chooses it for the form.
    static void BuildEmblemGrid(const UiRect& root, std::string_view gridPath, std::string_view templateName,
                                TeamFormState& form, std::function<void()> changed);
    static void MarkSelected(const UiRect& root, std::string_view gridPath, const std::string& emblemId);

private:
    int _levelIndex = 0;
};
} // namespace Pourwell::Team
