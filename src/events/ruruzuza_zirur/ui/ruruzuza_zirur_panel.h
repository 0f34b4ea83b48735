#pragma once

#include "engine/scene/templates.h"
#include "engine/tasks/task.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"
#include "ui/kit/indicators.h"
#include "ui/live_event/panel_open_rig.h"
#include "ui/ui_panel.h"

#include <functional>
#include <optional>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
class RuruzuzaZirurRewardDetails;
class ScrollView;
} // namespace Pourwell

namespace Pourwell::RuruzuzaZirur
{
class RuruzuzaZirurMultiplierGauge;

/// One step of the ladder on the panel: its number, its card, the line into it, a lock or a check, and its rewards.
class RuruzuzaZirurStepItem final : public UiComponent
{
public:
    static constexpr int RewardSlots = 3;
    static constexpr Vec2 Size{900.0f, 250.0f};

    /// The template that the ladder copies for each step.
    static Template Make();

    void Set(int step, const RuruzuzaZirurSnapshot& snapshot, const RuruzuzaZirurRewardIcons& icons,
             std::function<void(int step, UiRect& card)> onDetails);
    int Step() const { return _step; }

private:
    static void Build(UiRect& root);
    void OnCard();

    Ref<Label> _level;
    Ref<Image> _card;
    SpritePtr _normalCard;
    SpritePtr _grandCard;
    Ref<Image> _line;
    Ref<Image> _lineFill;
    SpritePtr _lineOff;
    SpritePtr _lineOn;
    float _nodeRadius = 67.0f;
    float _boxScale = 1.3f;
    Ref<SceneObject> _lock;
    Ref<SceneObject> _check;
    std::vector<Ref<RuruzuzaZirurRewardIcon>> _rewards;
    Ref<UI_Button> _cardButton;
    std::function<void(int, UiRect&)> _onDetails;
    int _step = 0;
};

/// The ladder: the bar of the current step, the next reward and the multiplier over a scrolling list of every step,
/// the last at the top. It only shows: the lobby's badge claims the steps.
class RuruzuzaZirurPanel final : public UI_Panel
{
public:
    void BuildLayout();
    void Set();
    void Close() override;

private:
    void Refresh(const RuruzuzaZirurSnapshot& snapshot);
    void BuildItems(const RuruzuzaZirurSnapshot& snapshot);
    void PlayIntro();
    void CompleteIntro();
    void OpenInfo();
    void ShowDetails(int step, UiRect& card);
    static void Wire(UI_Button* button, std::function<void()> action);
    /// Keeps the open reward details at their card while the ladder scrolls.
    void FollowDetails();
    Task<> TimerRoutine(std::stop_token token);
    /// In the frame after the panel's, so that no frame builds both screens.
    Task<> ShowRulesOnFirstOpening(std::stop_token token);
    Task<> CenterOnCurrent(RuruzuzaZirurSnapshot snapshot, std::stop_token token);
    /// Adds a part that slides back to its rest from an offset; a missing part adds nothing.
    static void SlideIn(std::vector<PanelRigStep>& sequence, const Ref<UiRect>& element, float offsetX, float offsetY,
                        float at, float duration, Ease ease);
    std::vector<PanelRigStep> IntroSteps() const;

    Ref<Label> _remaining;
    Ref<UI_Button> _close;
    Ref<UI_Button> _info;
    Ref<Kit::ProgressBar> _gaugeFill;
    Ref<Label> _gaugeText;
    Ref<RuruzuzaZirurRewardIcon> _nextReward;
    Ref<RuruzuzaZirurMultiplierGauge> _multiplier;
    RuruzuzaZirurRewardIcons _icons;
    Ref<ScrollView> _scroll;
    Ref<UiRect> _content;
    Template _itemTemplate;
    Ref<RuruzuzaZirurRewardDetails> _details;
    Ref<UiRect> _introScene;
    Ref<UiRect> _introTitle;
    std::vector<Ref<UiRect>> _introSideDecos;
    std::vector<Ref<UiRect>> _introPops;
    Ref<UiRect> _introGauge;
    std::vector<Ref<UiRect>> _introRises;
    std::vector<Ref<RuruzuzaZirurStepItem>> _items;
    PanelOpenRig _intro;
    float _introSpeed = 1.7f;
    std::optional<std::stop_source> _timer;
    /// The routines of an opening: the scroll to the current step, and the rules on the first.
    std::optional<std::stop_source> _opening;
};
} // namespace Pourwell::RuruzuzaZirur
