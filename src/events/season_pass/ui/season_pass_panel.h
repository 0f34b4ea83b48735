#pragma once

#include "engine/tween/tween.h"
#include "events/season_pass/season_pass_service.h"
#include "events/season_pass/ui/season_pass_reward_icons.h"
#include "events/season_pass/ui/season_pass_stars.h"
#include "ui/live_event/panel_open_rig.h"
#include "ui/ui_popup.h"

#include <array>

namespace Pourwell
{
class RuruzuzaZirurRewardDetails;
class ScrollView;
} // namespace Pourwell

namespace Pourwell::Kit
{
class ProgressBar;
} // namespace Pourwell::Kit

namespace Pourwell::SeasonPass
{
class SeasonPassRewardCell;
class SeasonPassRow;

/// The pass's whole screen: the season's time left, the tier and its keys, the bank and the premium purchase, over the
/// list of tiers with a free and a premium card each, where rewards are claimed.
class SeasonPassPanel final : public UI_Popup
{
public:
    static constexpr float RowHeight = 370.0f;
    static constexpr float DisabledAlpha = 0.5f;
    static constexpr std::string_view EntryLobby = "lobby";
    static constexpr std::string_view EntryBanner = "banner";
    static constexpr std::string_view EntryNotice = "notice";

    /// The level, with its share towards the next tier, that so many keys reach.
    static float LevelFromKeys(const SeasonPassConfig& table, int keys);
    /// Whole days and hours: "3d 04h".
    static std::string RemainingText(std::int64_t seconds);
    /// The first and last tiers that have rows, for the list scrolled so far down: those in view and one on either
    /// side.
    static std::pair<int, int> VisibleTiers(float scrolled, float viewportHeight, int tierCount);

    void BuildLayout();
    /// Opens for the entry that led here; closes again at once while the season is locked.
    void Set(std::string_view entry = EntryLobby);

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;
    void OnRelease() override;

    /// The row of a tier while it is in view or next to it; none otherwise.
    Ref<SeasonPassRow> RowOf(int tier) const;
    void Claim(int tier, bool premium);

protected:
    bool UseScaleTransition() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Bind(const SeasonPassSnapshot& snapshot, const SeasonPassConfig& table);
    void EnsureRows();
    /// Keeps rows for the tiers in view and one on either side; rebind binds them all again.
    void UpdateVisibleRows(bool rebind);
    void BindRow(SeasonPassRow& row, int tier, std::optional<std::pair<int, bool>> dot);
    std::optional<std::pair<int, bool>> RedDotCard() const;
    void ReleaseRow(int tier);
    SeasonPassRewardCell* CellOf(int tier, bool premium) const;
    void PlayHalo(SeasonPassRewardCell& cell);
    void ApplyBottomBleed();
    std::vector<PanelRigStep> OpenSteps() const;
    void RefreshHeader();
    void AnimateProgress();
    void ScrollTo(int tier, bool animated);
    void ShowDetails(int tier, bool premium);
    void OpenInfo();
    void OpenPurchase();
    void ShowNoticeIfDue();
    void BindActions();

    Ref<ScrollView> _scroll;
    /// Holds the rows' buttons while the list scrolls by itself, so that a tap lands on the row it was aimed at.
    Ref<GroupAlpha> _rowsGroup;
    /// One slot for each tier, empty for the rows out of view.
    std::vector<Ref<SeasonPassRow>> _rows;
    std::vector<Ref<SeasonPassRow>> _unusedRows;
    int _firstVisible = -1;
    int _lastVisible = -1;
    Ref<UiRect> _bank;
    Ref<UiRect> _bankBackground;
    Ref<Label> _bankDesc;
    Ref<UiRect> _insetSource;
    float _bottomBleed = 0.0f;
    Ref<UiRect> _halo;
    SeasonPassStars _stars;
    Ref<UiRect> _body;
    Ref<GroupAlpha> _openGroup;
    PanelOpenRig _openRig;
    Ref<Kit::ProgressBar> _bankFill;
    Ref<Kit::ProgressBar> _keyFill;
    Ref<UiRect> _bankLock;
    Ref<Label> _timer;
    Ref<Label> _keys;
    Ref<Label> _tierLabel;
    Ref<Label> _bankLabel;
    Ref<Label> _activateLabel;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _infoButton;
    Ref<UI_Button> _activateButton;
    Ref<GroupAlpha> _activateGroup;
    Ref<RuruzuzaZirurRewardDetails> _details;
    SeasonPassRewardIcons _icons;

    SeasonPassSnapshot _snapshot;
    SeasonPassConfig _config;
    bool _live = false;
    bool _noticeShown = false;
    int _detailsTier = -1;
    float _elapsed = 0.0f;
    float _displayedLevel = 0.0f;
    Tween _progressTween;
    Tween _scrollTween;
};
} // namespace Pourwell::SeasonPass
