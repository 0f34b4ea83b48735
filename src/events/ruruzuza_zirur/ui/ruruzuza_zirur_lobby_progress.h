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
    /// A black dim over the whole canvas, behind the "+N" badge, faded in.
    void CreateDim(UiRect& screen);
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
    float _nextBoxScale = 1.2f;
    Ref<SceneObject> _timerGroup;
    /// Shaken by a tap while the ladder is locked; the badge itself when unset.
    Ref<UiRect> _lockShakeTarget;
    Ref<UiRect> _lamp;
    Ref<RuruzuzaZirurMultiplierGauge> _multiplierGauge;
    float _startDelay = 0.4f;
    float _fillDuration = 0.6f;
    float _punchScale = 0.2f;
    float _badgeScale = 2.5f;
    float _badgeHold = 0.4f;
    float _badgeFly = 0.5f;
    float _badgeJump = 150.0f;
    float _badgeDimAlpha = 0.5f;
    float _badgeDimFade = 0.2f;
    float _multiplierStepDelay = 0.4f;
    float _multiplierHold = 0.8f;
    float _multiplierTravelPerStep = 0.3f;
    std::optional<std::stop_source> _gain;
    std::optional<std::stop_source> _timer;
    Tween _fill;
    Ref<SceneObject> _badge;
    Ref<SceneObject> _dim;
    bool _isLocked = false;
};
} // namespace Pourwell::RuruzuzaZirur
