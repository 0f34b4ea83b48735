#pragma once

#include "app/settings/audio_library.h"
#include "engine/tween/tween.h"
#include "events/common/ui/clear_ranking_plan.h"
#include "ui/ui_popup.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class Label;
class UI_Button;
} // namespace Pourwell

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

/// Plays the player's rise on the weekly room or the arena league after a clear. A tap after the prompt closes it and
/// raises Closed, on which the stage opens its cleared popup.
class UI_ClearRankingPopup final : public UI_Popup
{
public:
    static constexpr int RowCount = 10;
    static constexpr float RowPitch = 150.0f;
    static constexpr float ListTopPadding = 0.0f;
    static constexpr float ArenaIconSize = 72.0f;
    static constexpr float IconAppearSize = 160.0f;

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
    void Bind(const std::vector<ClearRankingRow>& rows);
    void BindPodium(const std::vector<ClearRankingRow>& rows);
    void SnapViewport();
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
    void Sound(AudioLibrarySounds sound) const;
    void Keep(const Tween& tween) { _tweens.push_back(tween); }

    Leaderboard::LeaderboardRowView* RowAt(int rank) const;
    float SlotY(int rank) const { return -(ListTopPadding + RowPitch * static_cast<float>(rank - 1)); }

    Ref<UI_Button> _dimButton;
    Ref<GroupAlpha> _continueLabel;
    Ref<UiRect> _iconLayer;
    Ref<UiRect> _weeklyRoot;
    Ref<UiRect> _arenaRoot;
    Ref<Label> _weeklyRemain;
    Ref<Label> _arenaRemain;
    Ref<UiRect> _arenaTitle;
    Ref<Leaderboard::LeaderboardPodiumView> _podium;
    Ref<UiRect> _viewport;
    Ref<UiRect> _content;
    std::array<Ref<Leaderboard::LeaderboardRowView>, RowCount> _rows;

    std::optional<ClearRankingPlan> _plan;
    ClearRankingTapGate _gate;
    std::vector<Tween> _tweens;
    std::vector<Ref<SceneObject>> _spawned;
    const Profile::ProfileService* _profile = nullptr;
    int _myRankShown = 0;
    std::function<void()> _pendingSettle;
    std::vector<Vec2> _podiumHome;
    std::vector<Ref<UiRect>> _introRows;
    std::vector<Ref<UiRect>> _topUnits;
    std::optional<float> _viewportHeight;
    bool _closedByTap = false;
};
} // namespace Pourwell::ClearRanking
