#pragma once

#include "app/settings/audio_library.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "events/common/reward.h"
#include "events/common/ui/clear_ranking_plan.h"
#include "ui/ui_popup.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class Image;
class Label;
class UI_Button;
} // namespace Pourwell

namespace Pourwell::Arena
{
class ArenaRowView;
}

namespace Pourwell::Leaderboard
{
class LeaderboardPodiumView;
class LeaderboardRowView;
} // namespace Pourwell::Leaderboard

namespace Pourwell::Profile
{
class ProfileService;
}

namespace Pourwell::ClearRanking
{
/// When a tap may close the popup: once, after the prompt has shown.
class ClearRankingTapGate
{
public:
    void Begin() { _continueShown = _closed = false; }
    void MarkContinueShown() { _continueShown = true; }
    bool TryClose();
    bool IsContinueShown() const { return _continueShown; }

private:
    bool _continueShown = false;
    bool _closed = false;
};

/// The arithmetic of the popup's lists, which show whole rows only.
namespace ClearRankingListSnap
{
float ViewportHeight(float available, float pitch);
/// The content's y that shows the row of that index a little below the top.
float Scroll(int index, float view, float content, float pitch);
} // namespace ClearRankingListSnap

/// A score on a step of the podium. The popup keeps the chips hidden.
struct ClearRankingScoreChip
{
    Ref<UiRect> Root;
    Ref<Image> Icon;
    Ref<Label> Score;
};

/// Plays the player's rise on the weekly room or the arena league after a clear. A tap after the prompt closes it and
/// raises Closed, on which the stage opens its cleared popup.
class ClearRankingPopup final : public UI_Popup
{
public:
    static constexpr int RowCount = 10;
    static constexpr float WeeklyRowPitch = 182.0f;
    static constexpr int WeeklyFirstListRank = 1;
    /// The height of an arena row.
    static constexpr float ArenaRowPitch = 178.0f;
    static constexpr float ListTopPadding = 0.0f;
    static constexpr float ArenaIconSize = 72.0f;
    static constexpr float IconAppearSize = 160.0f;
    /// The stars around the row that has landed: how long they are emitted, the first burst, the rate afterwards
    /// and their start speed.
    static constexpr float EdgeStarEmit = 0.5f;
    static constexpr int EdgeStarBurst = 36;
    static constexpr float EdgeStarRate = 60.0f;
    static constexpr float EdgeStarSpeed = 1.2f;

    void BuildLayout();
    void Play(std::optional<ClearRankingPlan> plan);

    /// Raised once, after the popup closed on a tap.
    Event<> Closed;
    /// When set, receives every sound in place of the speakers.
    std::function<void(AudioLibrarySounds sound)> SoundSink;

    bool IsContinueShown() const { return _gate.IsContinueShown(); }
    /// The rank of the player's row as it is shown, from 1; 0 without one.
    int MyRankShown() const { return _myRankShown; }

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override {}
    void OnRelease() override;

protected:
    bool UseScaleTransition() const override { return false; }

private:
    void OnTap();
    void KillAll();
    void ShowBoard();
    void BuildWeeklyBoard();
    void BuildArenaBoard();
    void Bind(const std::vector<ClearRankingRow>& rows);
    void BindPodium(const std::vector<ClearRankingRow>& rows);
    void SnapViewport();
    void PlacePromptUnder(const UiRect& viewport);
    void ScrollToRank(int rank, float duration);
    void PrepareIntro();
    void Run(const ClearRankingStep& step);
    void RowsIn();
    void IconGather();
    void Rise(const ClearRankingStep& step);
    void PodiumSwap(const ClearRankingStep& step);
    void PodiumLand(const ClearRankingStep& step);
    void Drop();
    void ShowContinue(float duration);
    void RebindKeepingLift(int rank);
    void BindArenaRows(const std::vector<ClearRankingRow>& rows);
    void BindWeeklyRows(const std::vector<ClearRankingRow>& rows);
    void ResetPodiumSlots();
    void ResetRow(UiRect& row, int index) const;
    void ReadArenaRewards();
    void PlaySparkle(Vec2 point, const Ref<SceneObject>& behind) const;
    void PlayStarsAround(const Ref<UiRect>& row);
    void Sound(AudioLibrarySounds sound) const;
    void Haptic() const;
    void Keep(const Tween& tween) { _tweens.push_back(tween); }

    bool IsArena() const { return _plan && _plan->Kind == ClearRankingBoardKind::Arena; }
    float Pitch() const { return IsArena() ? ArenaRowPitch : WeeklyRowPitch; }
    UiRect* Viewport() const { return IsArena() ? _arenaViewport.Get() : _weeklyViewport.Get(); }
    UiRect* Content() const { return IsArena() ? _arenaContent.Get() : _weeklyContent.Get(); }
    /// The views of the board shown, by rank from the first; an inactive view is none.
    std::array<Ref<UiRect>, RowCount> RowRects() const;
    Ref<UiRect> RowAt(int rank) const;
    /// The player's score on the row of that rank, and what the flying icons aim at.
    Ref<Label> ScoreTextAt(int rank) const;
    Ref<UiRect> ScoreTargetAt(int rank) const;
    float SlotY(int rank) const { return -(ListTopPadding + Pitch() * static_cast<float>(rank - 1)); }

    Ref<UI_Button> _dimButton;
    /// Where the boards go, each when it is first shown.
    Ref<UiRect> _safeArea;
    Ref<GroupAlpha> _continueLabel;
    Ref<UiRect> _iconLayer;
    Ref<UiRect> _weeklyRoot;
    Ref<UiRect> _arenaRoot;
    Ref<Label> _weeklyRemain;
    Ref<Label> _arenaRemain;
    Ref<UiRect> _arenaTitle;
    Ref<Leaderboard::LeaderboardPodiumView> _podium;
    std::array<ClearRankingScoreChip, 3> _podiumScoreChips;
    Ref<UiRect> _weeklyViewport;
    Ref<UiRect> _weeklyContent;
    std::array<Ref<Leaderboard::LeaderboardRowView>, RowCount> _weeklyRows;
    Ref<UiRect> _arenaViewport;
    Ref<UiRect> _arenaContent;
    std::array<Ref<Arena::ArenaRowView>, RowCount> _arenaRows;
    /// A glint, which also pops the flying icons in.
    Template _sparkleEffect;
    /// Its emitter named "Fx_Star" sends the stars from the edges of the row.
    Template _rankUpStarEffect;

    std::optional<ClearRankingPlan> _plan;
    ClearRankingTapGate _gate;
    std::vector<Tween> _tweens;
    std::vector<Ref<SceneObject>> _spawned;
    const Profile::ProfileService* _profile = nullptr;
    /// The reward of each rank of the arena board, from the first.
    std::optional<std::vector<Reward>> _arenaRewards;
    int _myRankShown = 0;
    std::function<void()> _pendingSettle;
    std::vector<Vec2> _podiumHome;
    /// While the player takes a step of the podium, which shows its owner until the owner has fallen off: the rows'
    /// settling after the rise leaves the podium alone, and the landing binds it at its end.
    bool _podiumLanding = false;
    std::vector<Ref<UiRect>> _introRows;
    std::vector<Ref<UiRect>> _topUnits;
    /// The bottom offset that the template gives each list, before it is cut to whole rows.
    std::optional<float> _weeklyViewportBottom;
    std::optional<float> _arenaViewportBottom;
    bool _closedByTap = false;
};
} // namespace Pourwell::ClearRanking
