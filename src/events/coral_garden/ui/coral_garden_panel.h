#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "events/common/command_result.h"
#include "events/coral_garden/coral_garden_service.h"
#include "events/coral_garden/ui/coral_garden_open_choreography.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"
#include "ui/live_event/panel_open_rig.h"
#include "ui/ui_panel.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
class ScrollView;
class UiRig;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
class CoralGardenBubbleTrail;
class CoralGardenChestDescBox;
class CoralGardenChoreographyPlayer;
class ICoralGardenSfx;

/// The tower: a tall undersea column with one chest on each platform, a gauge with a marker for each chest, and the
/// submarine at the player's level. Each bind replays what changed since the player last saw it, and then claims
/// every chest that was reached, which flies its reward into the submarine.
class CoralGardenPanel final : public UI_Panel
{
public:
    static constexpr int SlotCount = 16;
    static constexpr float DefaultViewportHeight = 1920.0f;

    /// Opens, binds and reports the opening from the lobby; false when it did not open.
    static bool OpenFromLobby(const std::optional<CoralGardenSnapshot>& fallback);

    void BuildLayout();
    void Bind(const CoralGardenSnapshot& snapshot);
    void NotifyOpenedFromLobby();
    void ApplyDisplayLevel(float level) { ApplyDisplayLevel(level, true, true); }
    const std::vector<int>& LastAutoClaimedIndexes() const { return _lastAutoClaimed; }
    void PlayChestOpen(int rewardIndex);
    /// Where a claimed chest's rewards end their flight, in the world: the submarine's hatch.
    Vec2 RewardLandingPoint() const;
    const UiRect& Submarine() const { return *_submarine; }
    void OnChestInfoClicked(int index);
    void HideInfoBubble();

    std::function<Reward(int rewardIndex)> RewardLookup;
    std::function<void(int level)> MarkPresentedHook;
    std::function<CoralGardenCommandResult(int rewardIndex)> ClaimHook;
    /// In place of the reward's own flight, when set: it is given the row and calls the completion once done.
    std::function<void(int rewardIndex, std::function<void()> onComplete)> RewardFlyHook;
    /// The sounds of every panel: the game's own unless replaced.
    static std::shared_ptr<ICoralGardenSfx>& Sfx();

    void OnRelease() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;

protected:
    bool UsesTransition() const override { return true; }
    bool IsComingIn() const override { return _openRig.IsPlaying() || UI_Panel::IsComingIn(); }
    void OnOpenComplete() override;

private:
    struct ChestSlot
    {
        Ref<UiRect> root;
        Ref<UiRig> chest;
        Ref<SceneObject> checkpointShell;
        Ref<UI_Button> infoButton;
        Ref<CoralGardenChestDescBox> descBox;
        Ref<SceneObject> safetyBar;
        Ref<Label> levelLabel;
        std::optional<Vec2> checkpointShellHome;
    };

    struct GaugeMarker
    {
        Ref<Image> image;
        Ref<Label> label;
    };

    void OnUpdate() override;
    /// The cycle's time left, by the server's clock of this second.
    void TickRemaining();
    /// A viewport of another height, as when the screen turns or the window is resized, re-lays the tower and keeps
    /// the submarine at its level.
    void RelayOnViewportChange();
    void SetHeaderInteractable(bool interactable);
    float ViewportHeight() const;
    void BindLayout();
    void BindChests(const CoralGardenSnapshot& snapshot);
    UiRig* ChestAt(int rewardIndex) const;
    void BindGauge();
    void ApplyDisplayLevel(float level, bool updateSubmarine, bool updateCamera);
    void ApplyMidground(float foregroundOffset);
    void ConfigurePlayer();
    void PlayPresentation(int version);
    void StartChoreography(const CoralGardenChoreography& plan, int to, int version);
    void ReportPresented(int level);
    void RunAutoClaim(int version);
    void PlayClaimPresentation(int version);
    void CompleteRewardPresentation(int presentationVersion);
    void TryFly(int rewardIndex);
    void TryOpenFirstInfoGuide();
    bool IsTopVisible() const;
    void OnTapCatcher();
    void OpenInfo();
    /// The header, foreground and gauge are there, so the panel can assemble itself from its parts.
    bool CanChoreographOpen() const;
    Ref<UiRect> OpenTarget(CoralGardenOpenPart part) const;
    std::vector<PanelRigStep> OpenSteps() const;
    SpritePtr TooltipSprite(const CoralGardenTooltipEntry& entry) const;
    /// The picture of one of the four items that a chest may hold; none for another.
    SpritePtr ItemSprite(Core::DiruItemType item) const;
    void CaptureOpenRests();
    void SnapOpenRests();

    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _towerRoot;
    float _midHeight = 3960.0f;
    float _focusFromBottom = 460.0f;
    Vec2 _checkpointShellOffsetWithoutBar{-220.0f, 15.0f};
    Vec2 _rewardFlyTargetOffset{23.74f, 196.39f};
    Ref<UiRect> _midground;
    std::vector<ChestSlot> _chestSlots;
    Ref<UiRect> _gaugeTrack;
    Ref<Image> _gaugeSlider;
    Ref<UiRect> _gaugeTab;
    Ref<Label> _gaugeTabLabel;
    Ref<UiRect> _submarine;
    Ref<UiRig> _submarineAnimation;
    float _submarineOffsetY = 40.0f;
    std::vector<GaugeMarker> _gaugeMarkers;
    GaugeMarker _gaugeStartMarker;
    float _gaugeTravelBottomY = 380.0f;
    float _gaugeTravelTopY = 2000.0f;
    Ref<Label> _remainingLabel;
    /// The server second at which the bound cycle ends.
    std::int64_t _cycleEndUnix = 0;
    std::int64_t _lastTickSecond = std::numeric_limits<std::int64_t>::min();
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _headerInfoButton;
    Ref<CoralGardenChoreographyPlayer> _player;
    Ref<CoralGardenBubbleTrail> _bubbleTrail;
    Ref<UI_Button> _tapCatcher;
    Ref<UiRect> _openBackground;
    Ref<UiRect> _openHeader;
    Ref<UiRect> _openForeground;
    Ref<UiRect> _openGauge;
    PanelOpenRig _openRig;
    SpritePtr _coinSprite;
    SpritePtr _heartSprite;
    SpritePtr _freezeTimerSprite;
    SpritePtr _splitSprite;
    SpritePtr _focusedFillSprite;
    SpritePtr _cleanerSprite;
    bool _playerConfigured = false;
    int _openDescBoxIndex = -1;
    std::optional<CoralGardenTowerLayout> _layout;
    std::optional<CoralGardenSnapshot> _snapshot;
    bool _openedFromLobby = false;
    bool _openComplete = false;
    bool _infoGuideOpened = false;
    int _rewardPresentationVersion = 0;
    int _rewardFlyVersion = 0;
    int _pendingRewardFlyCount = 0;
    bool _claimChoreographyCompleted = false;
    /// From a bind until its rise or sink and its chests' flights have ended.
    bool _rewardPresentationRunning = false;
    float _displayLevel = 0.0f;
    std::vector<int> _rewardLevels;
    std::vector<float> _markerYs;
    float _gaugeBottomY = 0.0f;
    int _confirmedPresentedLevel = std::numeric_limits<int>::min();
    std::vector<int> _lastAutoClaimed;
    std::function<void()> _pendingChoreography;
};
} // namespace Pourwell::CoralGarden
