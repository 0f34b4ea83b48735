#pragma once

#include "game_scene/ui/popups/stage_popup.h"

namespace Pourwell
{
class UI_SpriteSpawner;
}

namespace Pourwell::Game
{
/// The result of a cleared stage. It pays the clear gold, doubled for an ad, and leads to the next level or the lobby.
class StageClearedPopup final : public StagePopup
{
public:
    void BuildLayout();
    bool Initialize() override;
    void OnRelease() override;
    bool KeepsSceneCurrency() const override { return true; }

    void SetResult(int levelIndex, int nextLevel, bool returnToLobby, bool playOpenSfx);
    void SetArena(int roundCleared, int medalsGained);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The title and the clear's words in the current language; again when it changes.
    void LocalizeTexts();
    void BuildReward(UiRect& card);
    void BindClearBanner();
    void BindClearRows();
    /// Makes room for an event's board below the popup.
    void ShowBannerSlot(bool shown);
    /// With the board, keeps both on the screen's free part, as its shape and the banner change.
    void PlaceBody();
    void OnLateUpdate() override { PlaceBody(); }

    void OnClaim();
    void OnRewardAd();
    void SetClaiming(bool claiming);
    /// From the claim on, the gold counter counts up the claim's gold as its coins arrive; before it, it shows what the
    /// player has, also gold bought in the store that it opens over this popup.
    void HoldGoldCounter(bool held);
    std::function<void()> CaptureAdvance() const;
    void PlayCoinFly(UI_Button& button, int amount, std::function<void()> onDone);

    Ref<UiRect> _body;
    Ref<Label> _ribbonTitle;
    Ref<Label> _levelCompleteLabel;
    Ref<Label> _arenaMedalLabel;
    Ref<Label> _amountLabel;
    Ref<UI_Button> _claimButton;
    Ref<UI_Button> _rewardAdButton;
    Ref<UiRect> _bannerSlot;
    /// The screen but its notch, its system bar and the banner.
    Ref<UiRect> _boardRoom;
    Ref<UiRect> _rowSlot;
    Ref<UI_SpriteSpawner> _coinSpawner;

    int _levelIndex = 0;
    /// The Arena's round that the clear won; none for a plain stage.
    std::optional<int> _roundCleared;
    int _nextLevel = 1;
    bool _returnToLobbyAfterReward = false;
    int _goldShown = 0;
    bool _claiming = false;
};
} // namespace Pourwell::Game
