#pragma once

#include "engine/tween/tween.h"
#include "events/otter_race/otter_race_snapshot.h"
#include "events/otter_race/ui/otter_race_presenters.h"
#include "ui/ui_popup.h"

#include <optional>

namespace Pourwell
{
class OtterRaceRewardTooltip;
}

namespace Pourwell::OtterRace
{
class OtterRaceRacerView;

/// The race's own screen: the stage and its chest, the five lanes on which the otters swim from the wins last shown
/// to the present ones, and the action that the race offers: start, claim or continue.
class OtterRacePanel final : public UI_Popup
{
public:
    void BuildLayout();
    void Set();
    void Refresh();

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnRelease() override;
    bool IsPresenting() const { return _presenting; }

private:
    void Apply(const std::optional<OtterRaceSnapshot>& snapshot);
    /// Also when the player's language changes while it is shown.
    void ApplyTexts();
    void BindRacers(const OtterRaceSnapshot& snapshot, const std::vector<int>& shownWins);
    void CompletePresentation(int version);
    void RevealAction();
    void OnAction();
    void ToggleTooltip();
    void SkipPresentation();

    Ref<Label> _stageLabel;
    Ref<Label> _remainingLabel;
    Ref<Label> _noticeLabel;
    Ref<Image> _chest;
    Ref<OtterRaceRewardTooltip> _tooltip;
    Ref<UI_Button> _closeButton;
    Ref<UI_Button> _infoButton;
    Ref<UI_Button> _chestButton;
    Ref<UiRect> _actionRoot;
    Ref<UI_Button> _actionButton;
    Ref<Label> _actionLabel;
    Ref<UiRect> _giftBadge;
    std::vector<Ref<OtterRaceRacerView>> _racers;
    std::optional<OtterRaceSnapshot> _snapshot;
    OtterRacePanelPresentation _presentation;
    Tween _presentationTween;
    int _presentationVersion = 0;
    bool _presenting = false;
};
} // namespace Pourwell::OtterRace
