/*
 * Builds the race's lobby icon, keeps it in step with the race and turns taps and lobby entry into
 * popups. Each refresh takes a new snapshot, lets the presenter turn it into plain display values
 * and applies those to the widgets. The enabled icon registers itself in engine state, which is
 * how the static calls find it. Service reads and the red dot mark are guarded, so a failure is
 * logged and leaves an empty snapshot for the routing and the presenter to deal with.
 */
#include "events/otter_race/ui/otter_race_lobby_icon.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_layout.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_lobby_auto_open.h"
#include "events/otter_race/ui/otter_race_panel.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/kit/kit.h"
#include "ui/ui_manager.h"

namespace Pourwell::OtterRace
{
namespace
{
constexpr Color RankDropColor{0.898f, 0.224f, 0.208f, 1.0f};

struct ActiveIcon
{
    Ref<OtterRaceLobbyIcon> icon;
};

Ref<OtterRaceLobbyIcon>& Active()
{
    return EngineState<ActiveIcon>().icon;
}

void MarkRedDotSeen()
{
    Guarded(
        "[OtterRaceLobbyIcon] red dot mark skipped", [] { OtterRaceRuntime::Service().MarkRedDotSeen(); },
        LogLevel::Warning);
}
} // namespace

OtterRaceLobbyIcon& OtterRaceLobbyIcon::Build(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "OtterRaceIcon", "otter_race/icon", Tone::Blue);
    auto& icon = parts.root.Add<OtterRaceLobbyIcon>();
    icon._root = parts.root;
    icon.SetShakeTarget(parts.root);
    icon._button = parts.button;
    icon._remainingLabel = parts.label;
    icon._lockedRoot = Kit::Picture(parts.root, "Lock", "common/lock", {{40, 40}, {84, 84}}).GetRect();
    // The badge call hands back its label, while the thing to show or hide is the badge around it,
    // hence the step up to the parent here and for the rank.
    Label& dot = Kit::Badge(parts.root, "RedDot", "!", {{-14, -6}, {60, 60}, Anchor::TopRight});
    icon._redDot = *UiRect::Of(dot.Object()).Parent();
    icon._rankLabel = Kit::Badge(parts.root, "Rank", "", {{14, -6}, {84, 60}, Anchor::TopLeft}, Tone::Gold);
    icon._rankRoot = *UiRect::Of(icon._rankLabel->Object()).Parent();
    icon._rankDefaultColor = icon._rankLabel->GetColor();
    return icon;
}

void OtterRaceLobbyIcon::RefreshActive()
{
    if (const Ref<OtterRaceLobbyIcon> icon = Active())
        icon->Refresh();
}

std::optional<OtterRaceSnapshot> OtterRaceLobbyIcon::TryGetSnapshot()
{
    std::optional<OtterRaceSnapshot> snapshot;
    Guarded(
        "[OtterRaceLobbyIcon] snapshot failed", [&] { snapshot = OtterRaceRuntime::Service().Snapshot(); },
        LogLevel::Warning);
    return snapshot;
}

void OtterRaceLobbyIcon::OpenPanel()
{
    if (const Ref<OtterRacePanel> panel = GameServices::UI().OpenPopup<OtterRacePanel>())
        panel->Set();
}

void OtterRaceLobbyIcon::OpenStartPopup()
{
    if (const Ref<OtterRaceStartPopup> popup = GameServices::UI().OpenPopup<OtterRaceStartPopup>())
        popup->Set();
}

void OtterRaceLobbyIcon::OpenRewardPopup(int stage)
{
    const std::vector<OtterRaceStageConfig>& stages = OtterRaceRuntime::Config().Stages;
    // The reward lookup clamps the stage: with three stages, 5 reads index 2 and -1 reads index 0,
    // and an empty list gives an empty reward. The popup still gets the stage as it was passed.
    const Reward reward = stages.empty() ? Reward{} : stages.at(std::clamp<int>(stage, 0, stages.size() - 1)).Reward;
    if (const Ref<OtterRaceRewardPopup> popup = GameServices::UI().OpenPopup<OtterRaceRewardPopup>())
        popup->Set(stage, reward);
}

bool OtterRaceLobbyIcon::TryAutoOpenForLobbyEntry()
{
    const std::optional<OtterRaceSnapshot> snapshot = TryGetSnapshot();
    // Lobby entry never opens a popup over another open one, and the stored skip turns the
    // automatic opening off altogether.
    if (GameServices::UI().UIOpened() || OtterRaceLobbyAutoOpen::IsSkipped())
        return false;
    if (OtterRaceLobbyRouting::ShouldAutoOpenPanel(snapshot))
        OpenPanel();
    else if (OtterRaceLobbyRouting::ShouldAutoOpenStart(snapshot))
    {
        // Opening the start popup counts as having seen the dot. The mark comes before
        // RefreshActive, so the icon's new snapshot is taken after it.
        MarkRedDotSeen();
        OpenStartPopup();
    }
    else
        return false;
    RefreshActive();
    return true;
}

void OtterRaceLobbyIcon::OnEnable()
{
    Active() = this;
    RestartRefreshTimer();
    _button->Rebind([this] { OnClicked(); });
    Refresh();
}

void OtterRaceLobbyIcon::OnDisable()
{
    // If another icon was enabled before this one went away, the registration is already the
    // other's and must stay.
    if (Active().Get() == this)
        Active() = nullptr;
    EventLobbyIcon::OnDisable();
}

void OtterRaceLobbyIcon::Refresh()
{
    Apply(OtterRaceIconPresenter::Present(TryGetSnapshot()));
}

void OtterRaceLobbyIcon::Apply(const OtterRaceIconPresentation& presentation)
{
    // A hidden icon keeps its place in the column empty, and still refreshes so that it shows again.
    for (const Ref<SceneObject>& child : _root->Object().Children())
        child->SetActive(presentation.IsVisible && child->Name() != "Lock" && child->Name() != "RedDot" &&
                         child->Name() != "Rank");
    // The loop above switches the lock, the red dot and the rank off, and the lines below switch
    // each back on by its own condition, so they have to run after it.
    _root->SetHeight(presentation.IsVisible ? Lobby::LobbySideIcon::Size.y : 0.0f);
    _root->Object().GetOrAdd<LayoutElement>().SetIgnoreLayout(!presentation.IsVisible);
    _redDot->Object().SetActive(presentation.IsVisible && presentation.ShowsRedDot);
    _remainingLabel->SetText(presentation.RemainingLabel);
    _rankLabel->SetText(presentation.RankLabel);
    _rankRoot->Object().SetActive(presentation.IsVisible && !presentation.IsLocked && !presentation.RankLabel.empty());
    _rankLabel->SetColor(presentation.RankDropped ? RankDropColor : _rankDefaultColor);
    if (presentation.RankDropped)
    {
        // A refresh can arrive while the last punch still runs; without the kill, two tweens would
        // push the same position.
        Tween::KillAll(_rankRoot->Object());
        Tween::PunchPosition(_rankRoot->Object(), {6.0f, 0.0f}, 0.4f, 10, 0.8f).Unscaled();
    }
    _lockedRoot->Object().SetActive(presentation.IsVisible && presentation.IsLocked);
    _isLocked = presentation.IsLocked;
    if (!_isLocked)
        StopLockShake();
}

void OtterRaceLobbyIcon::OnClicked()
{
    // A locked icon only shakes: the race is not read and the red dot stays unseen.
    if (_isLocked)
        return PlayLockShake();
    // Read before the dot is marked, so the tap is routed by the race as it stood when the player
    // tapped.
    const std::optional<OtterRaceSnapshot> snapshot = TryGetSnapshot();
    MarkRedDotSeen();
    switch (OtterRaceLobbyRouting::TapTarget(snapshot))
    {
    case OtterRaceTapTarget::RewardPopup:
        OpenRewardPopup(OtterRaceLobbyRouting::ClaimStage(snapshot));
        break;
    case OtterRaceTapTarget::Panel:
        OpenPanel();
        break;
    case OtterRaceTapTarget::StartPopup:
        OpenStartPopup();
        break;
    case OtterRaceTapTarget::None:
        break;
    }
    Refresh();
}
} // namespace Pourwell::OtterRace
