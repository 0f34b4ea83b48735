#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/kit/tone.h"
#include "ui/ui_popup.h"
#include "ui/widgets/second_ticker.h"

#include <array>

namespace Pourwell
{
class GroupAlpha;
class Graphic;
class Image;
class Label;
class RuruzuzaZirurRewardDetails;
class UiRig;
namespace Kit
{
class ProgressBar;
}
} // namespace Pourwell

namespace Pourwell::DedOzava
{
class DedOzavaFishingLine;
class DedOzavaMilestoneChest;

/// The otters of the race's screens and the chests of its rewards: their skins and their clips.
namespace DedOzavaOtterSkeleton
{
/// The fishing otter's rig, which holds its rod on the bone that the line follows.
inline constexpr std::string_view Rig = "otter_fishing";
inline constexpr std::string_view PlayerSkin = "Ded Ozava/DedOzava_Beige";
inline constexpr std::string_view Idle = "E_idle";
inline constexpr std::string_view Catch = "E_catch";
inline constexpr std::string_view Win = "E_win";
inline constexpr std::string_view Lose = "E_lose";
/// The otters' coats, the player's first.
const std::vector<std::string>& Skins();
std::string CurrentPlayerSkin();
void SetSkin(UiRig& rig, std::string_view skin);
/// A looping clip that already loops is not started again.
void Play(UiRig& rig, std::string_view clip, bool loop, std::string_view thenLoop = {});
} // namespace DedOzavaOtterSkeleton

/// The race: the player's lane and the rival's, each an otter fishing towards the round's target, the milestone
/// chests above them and the time left. It reads the race each second, so that the rival's catches show live, and
/// shows a waiting result over everything until a tap acknowledges it.
class DedOzavaMainPopup final : public UI_Popup
{
public:
    static constexpr float CatchRevealFallback = 1.2f;
    static constexpr std::array<float, 4> ChestPositions{0.25f, 0.5f, 0.75f, 1.0f};

    void BuildLayout();
    void Set();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override;
    bool DimTapPlaysSound() const override { return true; }
    void Close() override;
    void OnRelease() override;

    bool IsResultShown() const { return _resultShown; }
    static void ResetStatics();

private:
    struct Lane
    {
        Ref<Label> name;
        Ref<Image> avatar;
        Ref<Kit::ProgressBar> fill;
        Ref<Label> count;
        Ref<UiRig> otter;
        Ref<UiRect> catchRoot;
        Ref<DedOzavaFishingLine> line;
        Ref<Image> fish;
        Vec2 catchRest;
        /// Every graphic of the catch, with its colour under water.
        std::vector<std::pair<Ref<Graphic>, Color>> catchGraphics;
    };

    Lane BuildLane(UiRect& parent, std::string name, float y, Tone tone);
    void OnUpdate() override;
    void OnOpenComplete() override;
    void Apply(const OptionalSnapshot& snapshot, bool animate);
    bool ApplyLane(Lane& lane, const std::string& name, SpritePtr avatar, int fish, int fromFish, int target,
                   bool animate, bool winner);
    void ApplyMilestones(const DedOzavaSnapshot& snapshot);
    void ResetCatch(Lane& lane);
    void SetCatchColor(Lane& lane, bool outOfWater);
    void Leap(Lane& lane);
    void PickFish();
    float CatchDuration(const Lane& lane) const;
    void QueueResult(const DedOzavaSnapshot& snapshot, float wait);
    void CancelQueuedResult();
    void ShowResult(const DedOzavaSnapshot& snapshot);
    /// The result's banner and count, in the current language.
    void ApplyResultTexts();
    void HideResult();
    /// Keeps the milestone track above the result's dim while the result shows.
    void LiftRewardBoard();
    void OnChestTapped(int milestone);
    void OnResultTapped();

    Ref<Label> _remaining;
    Ref<UI_Button> _close;
    Ref<UI_Button> _info;
    std::vector<Ref<DedOzavaMilestoneChest>> _chests;
    Ref<Kit::ProgressBar> _track;
    Ref<RuruzuzaZirurRewardDetails> _details;
    Lane _player;
    Lane _rival;
    Ref<UiRect> _rewardBoard;
    Ref<GroupAlpha> _rewardBoardGroup;
    Ref<SceneObject> _boardHome;
    int _boardHomeIndex = 0;
    Ref<UiRect> _resultRoot;
    Ref<Image> _resultDim;
    Ref<UiRect> _resultContent;
    Ref<GroupAlpha> _resultGroup;
    Ref<UI_Button> _resultTap;
    Ref<UiRig> _resultOtter;
    Ref<Label> _resultTitle;
    Ref<Label> _resultLabel;

    SecondTicker _ticker;
    bool _ticking = false;
    bool _resultShown = false;
    OptionalSnapshot _shownResult;
    bool _resultQueued = false;
    bool _acknowledging = false;
    Tween _resultDelay;
};

/// Shown when a round starts: the rival's card spins through faces for some three seconds, then shows the rival of
/// the round, holds for a second, and opens the race.
class DedOzavaMatchingPopup final : public UI_Popup
{
public:
    static constexpr float SpinDuration = 2.8f;
    static constexpr float SpinStartInterval = 0.06f;
    static constexpr float SpinEndInterval = 0.35f;
    static constexpr float HoldAfterReveal = 1.0f;

    enum class Phase
    {
        Idle,
        Spinning,
        Revealed,
        Leaving
    };

    void BuildLayout();
    void Set(const DedOzavaSnapshot& snapshot);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { OnTap(); }
    void OnRelease() override;

    Phase CurrentPhase() const { return _phase; }

private:
    struct Card
    {
        Ref<UiRect> root;
        Ref<Image> avatar;
        Ref<Label> name;
    };

    Card BuildCard(UiRect& parent, std::string name, float x, Tone tone);
    void OnUpdate() override;
    void OnTap();
    void ShowRandom();
    void Reveal();
    void Leave();

    Card _player;
    Card _rival;
    Ref<UiRect> _vs;
    Ref<Label> _description;
    Ref<UI_Button> _tap;
    Phase _phase = Phase::Idle;
    OptionalSnapshot _snapshot;
    std::vector<SpritePtr> _avatarPool;
    int _last = -1;
    float _elapsed = 0.0f;
    float _nextFace = 0.0f;
    Tween _revealSequence;
};
} // namespace Pourwell::DedOzava
