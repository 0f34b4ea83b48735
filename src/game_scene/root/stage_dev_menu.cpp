/*
 * Puts the developer menu over a running stage. The nested Actions answers the menu from the
 * stage, the player data and the stage source, and passes most commands on to StageDevActions or
 * the level navigator. OnCreate builds Actions first, then the access controller whose callback is
 * ToggleDevMenu, so RegisterAccess needs OnCreate to have run. Opening blocks the board's input
 * and stops the clock; closing, by the toggle or by the popup's own event, undoes both.
 */
#include "game_scene/root/stage_dev_menu.h"

#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "dev_menu/dev_menu_letters.h"
#include "dev_menu/dev_menu_parts.h"
#include "dev_menu/ui_dev_popup.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/ui/running_stage.h"
#include "store/store_runtime.h"
#include "ui/ui_manager.h"

namespace Pourwell::Game
{
/// The running stage's answers to the developer menu.
class StageDevMenu::Actions final : public IDevMenuActions
{
public:
    explicit Actions(StageScope& stage) : _stage(stage)
    {
        // The callbacks capture this, so the object must stay where it was built. The heart
        // question answers true at once when the policy takes no heart or there is no player data,
        // and goes on to HasEntryHeart() otherwise.
        _levelNavigator = {
            .isAvailable = [this](int level) { return _stage.Level.IsLevelAvailable(level); },
            .launch = [](int level) { RunningStage::ReloadForLevel(level); },
            .hasEntryHeart =
                [this] { return !_stage.Policy.ConsumesHeart || !PlayerData::IsInitialized() || HasEntryHeart(); }};
        // Read at each call, not once here, so a level saved later is seen. A missing value gives
        // 1, and a stored 0 or -3 is raised to 1.
        const auto productionLevel = [] { return std::max(1, Preferences::GetInt("Pourwell.Level", 1)); };
        _stageSource = DevStageSource::Make(productionLevel, _stage.DestroyToken());
    }

    IStageSourceDevActions& StageSource() override { return *_stageSource; }
    int CurrentLevel() const override { return _stage.LevelIndex(); }
    float RemainingSeconds() const override { return Dev().RemainingSeconds(); }
    // Without player data the menu shows zeros instead of asking for data that is not there.
    int Gold() const override { return PlayerData::IsInitialized() ? PlayerData::Gold() : 0; }
    int Heart() const override { return PlayerData::IsInitialized() ? PlayerData::Heart() : 0; }
    int MaxHeart() const override { return PlayerData::MaxHeart(); }
    bool AdsRemoved() const override { return PlayerData::IsInitialized() && PlayerData::AdsRemove(); }
    bool UiHidden() const override { return CaptureMode::Current().uiHidden; }
    bool HasActiveGameSession() const override { return true; }
    bool CanHideUi() const override { return true; }
    int GetItemCount(Core::DiruItemType item) const override { return Store::StoreRuntime::Items().GetCount(item); }
    DevActionResult MoveToLevel(int level) override { return _levelNavigator.MoveToLevel(level); }
    // A restart takes the same way as a move, so the navigator's conditions hold for it too. After
    // a fallback to the default level, that default is the level restarted.
    DevActionResult RestartLevel() override { return MoveToLevel(_stage.LevelIndex()); }
    DevActionResult RequestForceClear() override { return Dev().RequestForceClear(); }
    DevActionResult RequestForceFail() override { return Dev().RequestForceFail(); }
    std::optional<std::string> DeepBoardProgress() const override { return Dev().DeepBoardProgress(); }
    int DeepBoardCount() const override { return Dev().DeepBoardCount(); }
    int DeepBoardIndex() const override { return Dev().DeepBoardIndex(); }
    bool CanSkipDeepBoard() const override { return Dev().CanSkipDeepBoard(); }
    DevActionResult SkipDeepBoard() override { return Dev().SkipDeepBoard(); }
    bool CanJumpToDeepBoard() const override { return Dev().CanJumpToDeepBoard(); }
    DevActionResult JumpToDeepBoard(int boardIndex) override { return Dev().JumpToDeepBoard(boardIndex); }
    DevActionResult ChangeTime(int deltaSeconds) override { return Dev().ChangeTime(static_cast<float>(deltaSeconds)); }
    DevActionResult SetGold(int value) override { return _player.SetGold(value); }
    DevActionResult SetHeart(int value) override { return _player.SetHeart(value); }
    DevActionResult SetItemCount(Core::DiruItemType item, int value) override
    {
        return _player.SetItemCount(item, value);
    }
    DevActionResult ChangeAdsRemoved(bool removed) override
    {
        // Stored first: a refusal leaves the running stage as it was, in step with the stored
        // value.
        DevActionResult result = _player.SetAdsRemoved(removed);
        if (result.Succeeded)
            Dev().RefreshAdsRemoved(removed);
        return result;
    }
    DevActionResult ChangeUiHidden(bool hidden) override { return Dev().ChangeUiHidden(hidden); }

private:
    // Looked up at each call, so Actions can be built before StageDevActions is there. Get
    // dereferences without a check, so the component must exist by the time the menu asks.
    StageDevActions& Dev() const { return _stage.Get<StageDevActions>(); }

    StageScope& _stage;
    DevPlayerDataActions _player;
    DevLevelNavigator _levelNavigator;
    std::shared_ptr<StageSourceDevActions> _stageSource;
};

void StageDevMenu::OnCreate()
{
    _actions = std::make_shared<Actions>(_stage);
    _devMenuAccess = std::make_unique<DevMenuAccessController>([this] { ToggleDevMenu(); },
                                                               DevMenuSharedRuntime::Current().AccessState);
    DevMenuLetters::RenderAhead(_actions, DestroyToken());
}

void StageDevMenu::RegisterAccess()
{
    _devMenuAccess->RegisterAccess();
}

void StageDevMenu::ToggleDevMenu()
{
    // Whether the menu shows is asked of the popup after the toggle, not assumed. With no popup,
    // showing is false, and the lines below then release the stage.
    UI_DevPopup::Toggle(_actions);
    const Ref<UI_DevPopup> popup = GameServices::UI().GetPopup<UI_DevPopup>();
    const bool showing = popup && popup->IsShowingMenu();
    if (popup)
    {
        // The same popup may come back at the next toggle; removing first keeps a single
        // subscription.
        popup->OnClosed.Remove(this);
        popup->OnClosed.Add(this, &StageDevMenu::OnDevPopupClosed);
    }
    if (showing)
        _stage.Get<StageItems>().CancelTargetMode();
    _stage.SetBlocked(InputBlock::DevMenu, showing);
    HoldStage(showing);
}

void StageDevMenu::OnDevPopupClosed()
{
    // May follow a toggle that has already released the stage. Both calls ignore a state that has
    // not changed, so releasing twice does no harm.
    _stage.SetBlocked(InputBlock::DevMenu, false);
    HoldStage(false);
}

/// A tester who opens the menu in the middle of a stage finds it as it was on closing it: its clock, grains and
/// containers stand still meanwhile, as under the HUD's own popups. The scale that was in force comes back, so that a
/// stage already paused stays paused.
void StageDevMenu::HoldStage(bool hold)
{
    // A second hold must not get past here: it would save the 0 set by the first, and the release
    // would leave the stage frozen. From a scale of 1, one hold saves 1 and one release brings 1
    // back.
    if (hold == _holdsStage)
        return;
    _holdsStage = hold;
    if (hold)
    {
        _timeScaleBeforeMenu = Time::Scale();
        Time::SetScale(0.0f);
    }
    else
        Time::SetScale(_timeScaleBeforeMenu);
}
} // namespace Pourwell::Game
