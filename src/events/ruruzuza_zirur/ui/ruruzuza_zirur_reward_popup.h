#pragma once

#include "engine/tween/tween.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"
#include "ui/ui_popup.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
class RewardDisplayHold;
class RowLayout;
class UiRig;
} // namespace Pourwell

namespace Pourwell::RuruzuzaZirur
{
/// Presents one reached step of the ladder: its reward flies in from the badge and is revealed; a first tap skips to
/// the end, the next claims the step through the service and flies what it paid to the counters.
class RuruzuzaZirurRewardPopup final : public UI_Popup
{
public:
    static constexpr float StepFade = 0.2f;
    static constexpr float ArrivePunch = 0.25f;
    static constexpr float SlotMaxScale = 1.6f;
    static constexpr float SlotFill = 0.9f;
    static constexpr int SlotCount = 6;
    static constexpr std::string_view ChestIdle = "A_idle";
    static constexpr std::string_view ChestOpen = "C_open";
    static constexpr std::string_view ChestOpenIdle = "D_open_idle";
    static constexpr float SwapFade = 0.1f;
    static constexpr float LidWaitSlack = 1.0f;
    /// The card that the rewards and their counts stand on keeps them apart from whatever the lobby shows behind the
    /// dim; it reaches this far past them.
    static constexpr float ShelfMargin = 30.0f;

    void BuildLayout();
    /// from is the badge's box that the reward flies out of; without one it grows in place.
    void Set(int step, const UiRect* from);
    bool IsDone() const { return _isDone; }
    void Advance();

    bool AllowDuplicate() const override { return false; }
    bool DimTapPlaysSound() const override { return true; }
    void OnDimClicked() override { Advance(); }
    bool KeepsSceneCurrency() const override { return true; }
    void Close() override;
    void OnRelease() override;

protected:
    bool UseScaleTransition() const override { return false; }

private:
    void OnUpdate() override;
    void CaptureRest();
    void LayoutRow();
    /// Fits the card under what the step shows at rest: its row of rewards, or its one reward's count.
    void FitShelf();
    Rect ShelfContent() const;
    /// The decorations fade in with each reveal.
    void FadeInSteps(Sequence& sequence);
    void Reveal(const UiRect* from);
    void OpenChest();
    void WaitForLid();
    void ChestSound();
    Vec2 ChestMouthInRow() const;
    /// start is in the row's space.
    void PopRewards(Vec2 start);
    void FinishReveal();
    void CompleteReveal();
    void StopReveal();
    void FlyRewards(const std::shared_ptr<RewardDisplayHold>& hold);
    float SlotScale() const;

    Ref<UI_Button> _tapArea;
    std::vector<Ref<SceneObject>> _steps;
    Ref<Label> _title;
    Ref<UiRect> _tapToClaim;
    std::vector<Ref<RuruzuzaZirurRewardIcon>> _rewards;
    Ref<UiRect> _rewardPopTarget;
    Ref<UiRect> _shelf;
    RuruzuzaZirurRewardIcons _icons;
    Ref<UiRect> _hero;
    Ref<Image> _heroIcon;
    Ref<Label> _heroCount;
    Ref<UiRect> _light;
    Ref<GroupAlpha> _lightGroup;
    Ref<GroupAlpha> _countGroup;
    float _flyDuration = 0.55f;
    float _lightAt = 0.5f;
    float _lightGrow = 0.4f;
    float _lightSpin = 20.0f;
    /// Where the hero rests once it has flown in.
    Vec2 _heroRest;
    bool _restCaptured = false;
    Ref<UiRig> _chest;
    Ref<GroupAlpha> _chestGroup;
    std::string _chestSkin = "Rainbow";
    std::vector<std::string> _chestSkins{"Orange", "Red", "Green", "Blue", "Rainbow"};
    Vec2 _chestMouth;
    float _openDelay = 0.3f;
    /// The point of the opening clip at which the lid stands open.
    float _lidOpenTime = 0.95f;
    float _rewardInterval = 0.15f;
    float _arcHeight = 150.0f;
    float _flightDuration = 0.6f;
    std::vector<Ref<GroupAlpha>> _groups;
    std::vector<std::pair<Ref<UiRect>, Vec2>> _slotTargets;
    std::vector<RuruzuzaZirurRewardEntry> _entries;
    Tween _sequence;
    Ref<RowLayout> _slotLayout;
    Vec2 _rowRest;
    int _step = 0;
    bool _box = false;
    bool _multi = false;
    bool _chestOpened = false;
    bool _awaitingLid = false;
    bool _chestSfxPlayed = false;
    float _lidWait = 0.0f;
    bool _revealed = false;
    bool _claimed = false;
    bool _isDone = false;
};
} // namespace Pourwell::RuruzuzaZirur
