#pragma once

#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "events/streak_competition/streak_competition_snapshot.h"
#include "ui/widgets/ui_button.h"

#include <limits>
#include <optional>

namespace Pourwell::StreakCompetition
{
/// The competition's icon in the lobby's column: its state as a word or a countdown, a red dot while one can start,
/// and a lock below its clear level. A tap opens the start popup, the cooldown or what the competition still owes.
class UI_StreakCompetitionLobbyIcon final : public Component
{
public:
    static constexpr float LockShakeAngle = 14.0f;
    static constexpr float LockShakeDuration = 0.45f;

    struct Parts
    {
        Ref<UI_Button> button;
        Ref<Label> stateLabel;
        Ref<SceneObject> redDot;
        Ref<SceneObject> lockedRoot;
        Ref<UiRect> lockShakeTarget;
    };

    explicit UI_StreakCompetitionLobbyIcon(Parts parts) : _parts(std::move(parts)) {}

    /// Adds one at the end of the lobby's column.
    static UI_StreakCompetitionLobbyIcon& Build(UiRect& column);
    /// Refreshes the enabled icon, if there is one.
    static void RefreshActive(const std::optional<StreakCompetitionSnapshot>& snapshot);
    static void ResetStatics();
    /// What a tap opens for the competition in that state: its start, its cooldown or what it still owes.
    static void OpenFor(const StreakCompetitionSnapshot& snapshot);

    /// Without a snapshot it synchronises the service itself.
    void RefreshSnapshot(const std::optional<StreakCompetitionSnapshot>& snapshot);
    void OnClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void PlayLockShake();
    void StopLockShake();

    Parts _parts;
    std::int64_t _lastDisplayedSecond = std::numeric_limits<std::int64_t>::min();
    std::optional<StreakCompetitionSnapshot> _snapshot;
    Tween _lockShake;
    bool _isLocked = false;
};
} // namespace Pourwell::StreakCompetition
