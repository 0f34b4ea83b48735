#pragma once

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"
#include "ui/kit/indicators.h"

#include <optional>

namespace Pourwell
{
class Image;
class Label;
class UI_Button;
} // namespace Pourwell

namespace Pourwell::RuruzuzaZirur
{
class RuruzuzaZirurMultiplierGauge;

/// The ladder's badge in the lobby: the bar of the current step, the multiplier, the next reward and the time left.
/// On entering the lobby it plays what the stages earned: the "+N" that flies into its lamp, the bar filling step by
/// step with a reward popup for each step reached, and the multiplier's change.
class RuruzuzaZirurLobbyProgress final : public UiComponent
{
public:
    static constexpr float StartDelay = 0.4f;
    static constexpr float FillDuration = 0.6f;
    static constexpr float PunchAmount = 0.2f;
    static constexpr float BadgeScale = 2.5f;
    static constexpr float BadgeHold = 0.4f;
    static constexpr float BadgeFly = 0.5f;
    static constexpr float BadgeJump = 150.0f;
    static constexpr float BadgeDimAlpha = 0.5f;
    static constexpr float BadgeDimFade = 0.2f;
    static constexpr float MultiplierStepDelay = 0.4f;
    static constexpr float MultiplierHold = 0.8f;
    static constexpr float MultiplierTravelPerStep = 0.3f;
    static constexpr float NextBoxScale = 1.2f;

    /// Adds the badge at the end of the lobby's column.
    static void Build(UiRect& column);

    void Refresh();
    static void RefreshActive();
    static bool HasPendingGain();
    static Task<> PlayGainForLobbyEntryAsync(std::stop_token token);
    static bool IsGainPlaying();
    /// Opens the ladder's panel, as a tap on the icon does.
    static void OpenPanel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();
    void Apply(const RuruzuzaZirurIconPresentation& presentation);
    void ShowValues(const RuruzuzaZirurConfig& config, int step, int xp, int streak);
    void StartGain();
    /// The gain under the guard, which finishes it without its view on an error.
    Task<> GainRoutine(std::stop_token token);
    Task<> GainSteps(std::stop_token token);
    Task<> Fill(float from, float to, int required, std::stop_token token);
    Task<> RewardPopupRoutine(int step, std::stop_token token);
    Task<> BadgeRoutine(int gained, std::stop_token token);
    Task<> MultiplierChangeRoutine(int from, int to, std::stop_token token);
    Task<> TimerRoutine(std::stop_token token);
    /// With the cycle over, starts the next one unless the lobby has still to show what the last earned; answers
    /// whether it has.
    static bool TrySyncIfCycleEnded();
    static bool AnimatesMultiplierChange(const RuruzuzaZirurSnapshot& snapshot);
    void OnGainFailed(const std::exception& error);
    void DestroyBadge();
    void Punch(UiRect* target) const;
    static void FinishGainWithoutView();
    static std::optional<RuruzuzaZirurSnapshot> TrySnapshot();

    Ref<UiRect> _root;
    Ref<UI_Button> _button;
    Ref<SceneObject> _redDot;
    Ref<Label> _remaining;
    Ref<Label> _multiplier;
    Ref<Kit::ProgressBar> _gaugeFill;
    Ref<Label> _gaugeText;
    Ref<RuruzuzaZirurRewardIcon> _nextReward;
    RuruzuzaZirurRewardIcons _icons;
    Ref<SceneObject> _timerGroup;
    Ref<UiRect> _lamp;
    Ref<RuruzuzaZirurMultiplierGauge> _multiplierGauge;
    std::optional<std::stop_source> _gain;
    std::optional<std::stop_source> _timer;
    Tween _fill;
    Ref<SceneObject> _badge;
    Ref<SceneObject> _dim;
};
} // namespace Pourwell::RuruzuzaZirur
