#pragma once

#include "base/log.h"
#include "engine/tasks/task.h"
#include "events/otter_race/otter_race_service.h"
#include "events/otter_race/otter_race_snapshot.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "ui/live_event/panel_open_rig.h"
#include "ui/ui_popup.h"

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell
{
class OtterRaceRewardTooltip;
}

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::OtterRace
{
class OtterRaceChoreographyPlayer;
class OtterRaceRacerView;

/// The race's own screen: the stage and its chest, the five lanes up which the otters swim from the wins last shown
/// to the present ones, the winner's card, and the action that the race offers: start, claim or continue.
class OtterRacePanel final : public UI_Popup
{
public:
    void BuildLayout();
    void Set();
    void Refresh();

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;
    void OnRelease() override;
    bool IsPresenting() const { return _presenting; }
    const std::optional<OtterRaceSnapshot>& Snapshot() const { return _snapshot; }
    const OtterRacePanelPresentation& Presentation() const { return _presentation; }
    OtterRaceChoreographyPlayer& PresentationPlayer() const { return *_player; }
    int ActiveHeaderSet() const { return _activeHeaderSet; }

    /// What the panel reads and asks. Each is set to the race's own when the panel is built; a test or a caller may
    /// put another in its place. A lookup or hook that throws is logged, and the panel goes on without it.
    std::function<std::optional<OtterRaceSnapshot>()> SnapshotLookup;
    std::function<OtterRaceCommandResult()> StartHook;
    std::function<OtterRaceCommandResult()> RetryHook;
    std::function<void()> MarkPresentedHook;
    std::function<const Profile::ProfileService*()> ProfileLookup;
    std::function<std::string()> PlayerNameLookup;
    std::function<std::optional<Reward>(int stage)> RewardLookup;
    std::function<void()> OpenStartPopupHook;
    std::function<void(int stage, const std::optional<Reward>& reward)> OpenRewardPopupHook;
    std::function<std::vector<int>(const std::optional<OtterRaceSnapshot>& snapshot)> PresentedWinsLookup;

    /// The getter's value, or the type's default when there is no getter or it throws.
    template <typename T>
    static T TryGet(const std::function<T()>& getter);

protected:
    bool UseScaleTransition() const override { return false; }
    bool IsComingIn() const override { return _openRig.IsPlaying(); }

private:
    void OnUpdate() override;

    /// One look of the header for each stage: its scene and its chest.
    struct HeaderSet
    {
        Ref<SceneObject> root;
        Ref<UI_Button> chest;
        Ref<Image> chestImage;
    };

    void BindDefaultHooks();
    void BuildHeaderSets(UiRect& header);
    void Wire();
    void ApplyHeaderSet(int index);
    std::optional<OtterRaceCommandResult> Run(const std::function<OtterRaceCommandResult()>& command);
    void TryRun(const std::function<void()>& action);
    void Apply(const std::optional<OtterRaceSnapshot>& snapshot);
    /// Also when the player's language changes while it is shown.
    void ApplyTexts();
    void TickRemaining();
    /// The time left of the race shown, by the server's clock of this moment.
    void ShowRemaining();
    void BindRacers(const std::optional<OtterRaceSnapshot>& snapshot, std::span<const int> displayedWins);
    void CompletePresentation(int version);
    Task<> MarkPresentedNextFrameAsync(int version);
    void PlaceMedal(std::span<const int> wins);
    void SetHeaderInteractable(bool enabled);
    void ShowWinnerCard(int lane);
    void RevealAction();
    void PlaceAction();
    /// Whether the racers' cards beside the player's leave the footer no room for the action.
    bool RivalsInTheFooterRow() const;
    /// The action's place in the footer's space that puts it under the header, on the other side from the medal.
    Vec2 BesideTheMedal() const;
    /// The action button's width, with its root and caption following it.
    void SetActionWidth(float width);
    void HideAction();
    void FadeIn(UiRect& target);
    void CancelReveal(UiRect& target);
    void BounceChest();
    void ShowTooltip(OtterRaceRewardTooltip& tooltip);
    void HideTooltips();
    void OnClose();
    void OnInfo();
    void OnChestTapped();
    void OnMedalTapped();
    void OnTapCatcher();
    void OnAction();
    void SkipPresentation();
    Ref<OtterRaceRacerView> RacerAt(int lane) const;
    std::vector<PanelRigStep> OpenSteps(bool withRacers) const;

    Ref<UiRect> _body;
    Ref<GroupAlpha> _openGroup;
    Ref<UiRect> _header;
    Ref<UiRect> _title;
    Ref<UiRect> _track;
    Ref<UiRect> _footer;
    Ref<Label> _stageLabel;
    Ref<Label> _remainingLabel;
    Ref<Label> _noticeLabel;
    std::vector<HeaderSet> _headerSets;
    std::vector<std::string> _chestSprites;
    Ref<OtterRaceRewardTooltip> _tooltip;
    Ref<OtterRaceRewardTooltip> _medalTooltip;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _infoButton;
    Ref<UI_Button> _medalButton;
    Ref<UI_Button> _tapCatcher;
    Ref<UiRect> _winnerCard;
    Ref<Image> _winnerCardChest;
    Ref<UiRect> _actionRoot;
    Ref<UI_Button> _actionButton;
    Ref<Label> _actionLabel;
    Ref<UiRect> _giftBadge;
    Ref<OtterRaceChoreographyPlayer> _player;
    std::vector<Ref<OtterRaceRacerView>> _racers;
    PanelOpenRig _openRig;
    std::optional<OtterRaceSnapshot> _snapshot;
    OtterRacePanelPresentation _presentation;
    int _presentationVersion = 0;
    /// The server second at which the race shown ends, while it runs; 0 when no race runs.
    std::int64_t _raceEndUnix = 0;
    std::int64_t _raceDayStartUnix = 0;
    std::int64_t _lastTickSecond = std::numeric_limits<std::int64_t>::min();
    bool _presenting = false;
    std::optional<std::pair<Vec2, Vec2>> _actionHome;
    float _actionTextInset = 0.0f;
    std::map<const UiRect*, Tween> _revealTweens;
    int _activeHeaderSet = -1;
};

template <typename T>
T OtterRacePanel::TryGet(const std::function<T()>& getter)
{
    if (!getter)
        return T{};
    T value{};
    Guarded("[OtterRacePanel] lookup failed", [&] { value = getter(); }, LogLevel::Warning);
    return value;
}
} // namespace Pourwell::OtterRace
