#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"
#include "events/streak_competition/ui/streak_competition_participant_view.h"
#include "localization/loc_text.h"
#include "ui/ui_popup.h"
#include "ui/widgets/rolling_digits_label.h"
#include "ui/widgets/ui_button.h"

#include <array>
#include <limits>
#include <optional>

namespace Pourwell::StreakCompetition
{
/// Right after a start: a crowd of rivals pops in while the counter rolls up to the group. Continue tells the service
/// that the player has seen them, and opens the competition's panel.
class StreakCompetitionMatchingPopup final : public UI_Popup
{
public:
    static constexpr float CountDuration = 2.5f;
    static constexpr int CrowdCount = 28;
    static constexpr float CrowdJitter = 20.0f;
    static constexpr int CrowdSeed = 20260827;
    static constexpr Vec2 CrowdArea{800.0f, 420.0f};
    static constexpr Vec2 CrowdOffset{0.0f, -90.0f};
    static constexpr float JumpEdgeX = 220.0f;
    static constexpr float JumpMargin = 200.0f;
    static constexpr float JumpDuration = 0.35f;
    static constexpr float RevealDuration = 0.15f;

    void BuildLayout();
    /// Without a snapshot the service's. Without a pending reveal it closes.
    void Set(const std::optional<StreakCompetitionSnapshot>& snapshot);
    void Continue();
    bool IsMatchingComplete() const { return _matchingComplete; }

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Continue(); }
    bool DimTapPlaysSound() const override { return true; }
    void OnRelease() override;

private:
    void OnUpdate() override;

    std::string CounterText(int count) const;
    void ShowCount(int count, bool animate);
    void SetContinueVisible(bool visible);
    /// The title says that players are being found until the whole group is in.
    void ShowTitle(bool matched);
    void BindProfiles();
    void SpawnCrowd();
    std::vector<int> ChooseCrowdParticipants() const;
    void BeginReveal();
    void StepReveal();
    void RevealCrowdAt(int count);
    void RevealCrowdView(StreakCompetitionParticipantView& view);
    /// Closes without the panel when the reveal is no longer owed, as when the cycle has ended meanwhile.
    void CloseIfRevealDropped();
    /// Closes, and keeps the lobby's next popup waiting until the panel has opened after it.
    void CloseTowardsPanel();

    Ref<LocText> _title;
    Ref<RollingDigitsLabel> _participantCountLabel;
    Ref<UI_Button> _continueButton;
    Ref<GroupAlpha> _continueGroup;
    Ref<Image> _rewardImage;
    Ref<SceneObject> _doubleRewardMarker;
    Ref<StreakCompetitionParticipantView> _playerView;
    Ref<UiRect> _participantsRoot;

    std::vector<Ref<StreakCompetitionParticipantView>> _crowd;
    std::array<Vec2, CrowdCount> _crowdPositions{};
    std::array<int, CrowdCount> _revealOrder{};
    std::optional<StreakCompetitionSnapshot> _snapshot;
    std::optional<StreakCompetitionSnapshot> _panelSnapshotAfterClose;
    bool _matchingComplete = false;
    bool _continuing = false;
    bool _revealing = false;
    int _total = 0;
    int _shown = 0;
    float _elapsed = 0.0f;
    std::int64_t _lastCheckedSecond = std::numeric_limits<std::int64_t>::min();
};
} // namespace Pourwell::StreakCompetition
