#pragma once

#include "base/color.h"
#include "engine/scene/ref.h"
#include "events/common/ui/event_lobby_icon.h"
#include "events/otter_race/otter_race_snapshot.h"
#include "events/otter_race/ui/otter_race_presenters.h"

#include <optional>

namespace Pourwell
{
class Label;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::OtterRace
{
/// The race's icon in the lobby: the time left or a claim, the player's place, and a red dot for what waits. A tap
/// leads to the start popup, the race panel or a stage's reward.
class OtterRaceLobbyIcon final : public EventLobbyIcon
{
public:
    static OtterRaceLobbyIcon& Build(UiRect& column);

    /// The enabled icon's Refresh, if there is one.
    static void RefreshActive();
    /// Opens the panel or the start popup by itself; true when it did.
    static bool TryAutoOpenForLobbyEntry();
    /// None when the race cannot be read.
    static std::optional<OtterRaceSnapshot> TryGetSnapshot();
    static void OpenPanel();
    static void OpenStartPopup();
    static void OpenRewardPopup(int stage);

    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const OtterRaceIconPresentation& presentation);
    void OnClicked();

    Ref<UiRect> _root;
    Ref<UiRect> _redDot;
    Ref<Label> _remainingLabel;
    Ref<Label> _rankLabel;
    Ref<UiRect> _rankRoot;
    Ref<UI_Button> _button;
    Ref<UiRect> _lockedRoot;
    Color _rankDefaultColor;
    bool _isLocked = false;
};
} // namespace Pourwell::OtterRace
