#pragma once

#include "engine/tween/tween.h"
#include "events/arena/arena_results.h"
#include "ui/live_event/panel_open_rig.h"
#include "ui/ui_panel.h"
#include "ui/ui_popup.h"

#include <functional>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class Label;
class ScrollView;
class UI_Button;
} // namespace Pourwell

namespace Pourwell::Arena
{
class ArenaEntranceAnimator;
class ArenaEntranceLight;
class ArenaRowView;

/// The league's board: the time left, the rows with the player's own kept in view, and the season's result with its
/// claim once the season has ended.
class ArenaBoardPanel final : public UI_Panel
{
public:
    /// From the top and from the bottom of the safe area. On a phone of 1080 by 1920 the list holds whole rows: eight
    /// below the header's info and close buttons, and in the result six between the rank's card and the claim button.
    static constexpr Vec2 ActiveListInsets{380.0f, 116.0f};
    static constexpr Vec2 ResultListInsets{540.0f, 312.0f};

    void BuildLayout();
    /// Refreshes the board from the service and scrolls to its top.
    void Set();

    /// Raised once, after a claimed result has closed the panel.
    Event<> Completed;
    std::function<ArenaSnapshot()> SnapshotHook;
    std::function<std::vector<ArenaRowSnapshot>()> BoardHook;
    std::function<ArenaCommandResult()> ClaimHook;

    bool IsActing() const { return _acting; }
    void OnAction();
    void OnRelease() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;

protected:
    bool UsesTransition() const override { return true; }
    bool IsComingIn() const override { return _openRig.IsPlaying() || UI_Panel::IsComingIn(); }

    bool Initialize() override;

private:
    void OnUpdate() override;
    /// The opening assembles the panel from its pieces only when it has a header and a list to slide in.
    bool CanChoreographOpen() const { return !_openHeaderGroup.empty() && !_openListGroup.empty(); }
    std::vector<PanelRigStep> OpenSteps(int starCount) const;
    void PlayRowsIn();
    void SnapRows();
    void BindRows(const std::vector<ArenaRowSnapshot>& rows);
    void UpdateSticky();
    void FlyThenFinish(const Reward& reward);
    void Finish();
    void OpenInfo();

    Ref<Label> _remainLabel;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _infoButton;
    Ref<UiRect> _resultTop;
    Ref<UiRect> _resultBottom;
    Ref<Label> _resultRank;
    Ref<Label> _resultReward;
    Ref<Image> _resultRewardIcon;
    Ref<UI_Button> _actionButton;
    Ref<Label> _actionLabel;
    /// Where the claimed reward's flight starts.
    Ref<UiRect> _goldFlyFrom;
    Ref<ScrollView> _scroll;
    Ref<UiRect> _content;
    Ref<UiRect> _listRoot;
    Ref<ArenaRowView> _stickyMyRow;
    std::vector<Ref<UiRect>> _openHeaderGroup;
    std::vector<Ref<UiRect>> _openListGroup;
    Ref<UiRect> _openTrophy;
    Ref<UiRect> _openTimer;
    std::vector<Ref<UiRect>> _openStars;
    PanelOpenRig _openRig;
    Tween _rowSequence;
    /// When the opening started, on the unscaled clock; negative while no rows wait to come in.
    float _openStartedAt = -1.0f;
    std::vector<Ref<ArenaRowView>> _rows;
    int _myIndex = -1;
    float _tick = 0.0f;
    bool _acting = false;
    /// Whether the last Set showed a season's result.
    bool _showsResult = false;
};

/// The rules of the Arena, revealed step by step; it marks the guide seen.
class ArenaInfoPopup final : public UI_Popup
{
public:
    static constexpr float RevealDuration = 0.2f;

    void BuildLayout();
    void Set();
    /// A tap on the popup or the dim: hurries the reveal, or closes once all is shown.
    void Continue();

    bool AllowDuplicate() const override { return false; }
    bool DimTapPlaysSound() const override { return true; }
    void OnDimClicked() override { Continue(); }
    void OnRelease() override;

private:
    void RevealNext();

    std::vector<Ref<Label>> _descriptions;
    std::vector<Ref<GroupAlpha>> _groups;
    Tween _revealTween;
    std::size_t _step = 0;
    bool _sequenceComplete = true;
};

/// Brings a newcomer into the Arena: its promise, and the button that joins the season.
class ArenaIntroPanel final : public UI_Panel
{
public:
    static constexpr float FallbackEnterSeconds = 3.0f;
    static constexpr float UiFadeAt = 0.1f;
    static constexpr float UiFadeDuration = 0.1f;
    static constexpr float OpenFade = 0.25f;
    static constexpr float OpenSettleFrom = 1.08f;
    static constexpr float OpenSettleDuration = 0.55f;
    static constexpr float TitleAt = 0.12f;
    static constexpr float TitleDuration = 0.45f;
    static constexpr float DescAt = 0.3f;
    static constexpr float DescDuration = 0.3f;
    static constexpr float EnterAt = 0.3f;
    static constexpr float EnterDuration = 0.45f;
    static constexpr float EnterRise = 160.0f;
    static constexpr float CloseAt = 0.45f;
    static constexpr float CloseDuration = 0.3f;
    static constexpr float ExitFade = 0.18f;

    void BuildLayout();
    /// completed hears whether the player joined; it is called once for each opening.
    void Set(std::function<void(bool joined)> completed);

    std::function<ArenaCommandResult()> JoinHook;
    /// The length of the entrance clip; the fallback without one.
    float EnterSeconds() const;

    void OnRelease() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;

protected:
    bool Initialize() override;
    void OnOpenComplete() override;

private:
    void Enter();
    void Finish(bool joined);
    void ResetGate();
    void SetButtonsInteractable(bool interactable);
    void BuildEntranceScene(UiRect& parent);
    /// Stops a running opening, and puts what it moves where it rests.
    void KillOpening();

    Ref<ArenaEntranceAnimator> _animator;
    Ref<ArenaEntranceLight> _light;
    Ref<GroupAlpha> _enterGroup;
    Ref<UI_Button> _enterButton;
    Ref<UI_Button> _closeButton;
    Ref<Label> _desc01;
    Ref<Label> _desc02;
    Ref<Label> _enterLabel;
    Ref<UiRect> _title;
    std::function<void(bool)> _completed;
    Tween _sequence;
    Tween _openSequence;
    bool _restCaptured = false;
    Vec2 _enterGroupRest;
};

/// Opens the board panel, with the rules on top of it while they have never been seen.
Ref<ArenaBoardPanel> OpenArenaBoard();
/// Opens the intro; once the player has joined there, the board.
void OpenArenaIntro(std::function<void()> refreshLobby);
} // namespace Pourwell::Arena
