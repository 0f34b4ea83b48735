/*
 * Shows the next stage on the home page: Set picks the two tube sprites by difficulty, and the
 * label is rewritten from the current stage source on each Set, each enabling and each change of
 * language. BuildLayout has to run before Set, which writes to the tube images directly.
 */
#include "lobby/home/ui_lobby_home_stage.h"

#include "levels/sources/stage_source_mode_repository.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"

namespace Pourwell::Lobby
{
namespace
{
SpritePtr TubePiece(const std::string& key, Core::StageDifficulty difficulty)
{
    return LobbyHomeStageArt::TubeFor(difficulty, Sprites::Find(key + "_gold"), Sprites::Find(key + "_violet"),
                                      Sprites::Find(key + "_red"));
}
} // namespace

std::string LobbyHomeStageArt::LevelLabel(int level)
{
    return Loc::Get(LocKey::Common_LevelN, level);
}

SpritePtr LobbyHomeStageArt::TubeFor(Core::StageDifficulty difficulty, SpritePtr normal, SpritePtr hard,
                                     SpritePtr veryHard)
{
    // A hard stage without a hard sprite falls through both tests to the normal one, which is
    // returned even when null.
    if (difficulty == Core::StageDifficulty::Hard && hard)
        return hard;
    if (difficulty == Core::StageDifficulty::VeryHard && veryHard)
        return veryHard;
    return normal;
}

int UI_LobbyHomeStage::CurrentStageLevel()
{
    // Made anew for each call, so no level is held over from an earlier one.
    const Core::StageSourceModeRepository state;
    return state.Source() == Core::StageSourceKind::Test ? state.TestLevel() : state.ProductionLevel();
}

void UI_LobbyHomeStage::Set(Core::StageDifficulty difficulty)
{
    _characterTube->SetSprite(TubePiece("lobby/tube", difficulty));
    _tubeBack->SetSprite(TubePiece("lobby/tube_back", difficulty));
    RefreshLevelLabel();
}

void UI_LobbyHomeStage::ShowLevelLabel(bool shown)
{
    if (_levelLabel && _levelLabel->Object().IsActiveSelf() != shown)
        _levelLabel->Object().SetActive(shown);
}

void UI_LobbyHomeStage::OnEnable()
{
    // The language may have changed while another tab was shown.
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbyHomeStage::RefreshLevelLabel);
    RefreshLevelLabel();
}

void UI_LobbyHomeStage::OnDisable()
{
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void UI_LobbyHomeStage::RefreshLevelLabel()
{
    if (_levelLabel)
        _levelLabel->SetText(LobbyHomeStageArt::LevelLabel(CurrentStageLevel()));
}

void UI_LobbyHomeStage::ShowUpdateBubble(bool wanted, std::function<void()> openStore)
{
    if (wanted && !_updateBubble)
        BuildUpdateBubble();
    // An existing bubble takes the new action on every call, even one that hides it; a bubble
    // never wanted is never built.
    if (_updateBubble)
        _updateBubble->Rebind(std::move(openStore)).SetActive(wanted);
}
} // namespace Pourwell::Lobby
