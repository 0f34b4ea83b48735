#pragma once

#include "app/feature/lobby_presence.h"
#include "lobby/entry/lobby_presentations.h"
#include "lobby/lobby_stage_selection.h"
#include "ui/ui.h"

namespace Pourwell
{
class LobbyDevMenu;
}

namespace Pourwell::Lobby
{
class LobbyEntryRouter;
class UI_CurrencyInfo;
class UI_LivesInfo;
class UI_LobbyHomeStage;
class UI_LobbySidePromoIcons;
class UI_LobbyTabs;

/// The lobby's screen. Each return from a stage loads it anew.
class UI_LobbyScene final : public UI_Scene
{
public:
    /// The level that analytics events are about; nothing while they are suppressed. Throws InvalidOperationError
    /// before either has been decided.
    static std::optional<int> ResolveAnalyticsContext();

    void BuildLayout();
    /// Sets the lobby up for one entry, and starts its presentations.
    void Set();
    /// Whether the player is looking at an idle home page, on which a feature may present something.
    bool CanPresentHomeRewards() const;

private:
    void BuildHomePage(UiRect& page);
    void BuildTopBar(UiRect& safeArea);
    void BuildPlayButtons(UiRect& safeArea);
    std::function<void(UiRect&)> FeatureTabPage(int index) const;
    void BuildFeatureSideIcons(UiRect& column) const;
    void SyncFeatures() const;
    /// Chooses the level that the play button starts, and shows it.
    void ShowNextStage();
    /// The developer menu and the features' test controls can change the cleared level while the lobby is shown.
    void FollowClearLevel();

    void OnApplicationFocus(bool focused) override;
    void OnUpdate() override;
    void OnDestroy() override;
    void BindFeatureTabs();
    void OnFeatureTabSelected(int index) const;
    /// The entry has ended and no feature is handing over between its screens or flying a gain to its icon.
    bool IsEntryDone() const;
    void NotifyHomeSettled() const;
    void SetAnalyticsContext() const;
    void SetTabs();
    void SetTopBar();
    void SetPlayButton(Core::StageDifficulty difficulty);
    /// Puts the words of the feature that takes the play button on it; false when none takes it.
    bool TakePlayButtonLabel(UI_Button& wanted) const;
    std::optional<std::string> FeaturePlayLabel() const;
    void RefreshPlayButton();
    LobbyPresentations Presentations();

    void OnPlay();
    void OpenHeartRefill();
    bool TryOpenHeartRefillPopup();
    void OpenStore();
    void EnsureDevMenu();
    void OpenSettingsPopup();
    static int StoredLevel();
    void OnUserTabSelected(int index);
    void OnTabSelectedForAnalytics(int index);

    Ref<UI_LobbyTabs> _tabs;
    Ref<UI_CurrencyInfo> _currencyInfo;
    Ref<UI_LivesInfo> _livesInfo;
    Ref<UI_LobbyHomeStage> _homeStage;
    Ref<UI_LobbySidePromoIcons> _sidePromos;
    std::map<Core::StageDifficulty, Ref<UI_Button>> _playButtons;
    Ref<UI_Button> _settingsButton;
    Ref<LobbyEntryRouter> _router;
    LobbyStageSelection _stages;
    /// What the features show here, in the order of their registration.
    std::vector<LobbyPresence> _presences;
    std::shared_ptr<LobbyDevMenu> _devMenu;
    /// The features' tabs that this lobby has bound, to be unbound when it goes.
    std::vector<const LobbyTabPage*> _boundTabs;
    /// At the last frame: the end of the entry, and the closing of the last panel or popup after it, settle the home
    /// page.
    bool _wasEntryDone = false;
    bool _uiWasOpen = false;
    /// The cleared level that the play button's level was chosen from.
    std::optional<int> _shownForClearLevel;
};
} // namespace Pourwell::Lobby
