#pragma once

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "events/common/ui/event_lobby_icon.h"
#include "events/coral_garden/coral_garden_snapshot.h"

#include <optional>

namespace Pourwell
{
class Label;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::CoralGarden
{
/// The tower's icon in the lobby: locked with the unlock level, or open with the time left and a red dot while the
/// climb waits to start, read again each second. A tap opens the start popup the first time and the panel afterwards.
class CoralGardenLobbyIcon final : public EventLobbyIcon
{
public:
    /// Adds the icon at the end of the lobby's column.
    static void Build(UiRect& column);

    void Refresh() override;
    /// The snapshot is not read: the icon reads its own.
    static void RefreshActive();
    /// Opens the tower by itself on entering the lobby when there is a reason; true when it opened something.
    static bool TryAutoOpenForLobbyEntry();
    /// Plays the levels risen since the last lobby visit on the icon.
    static Task<> PlayProgressForLobbyEntryAsync(std::stop_token token);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();
    Tween PlayProgress(int steps);

    static std::optional<CoralGardenSnapshot> TrySnapshot();
    static void OpenPanel(const std::optional<CoralGardenSnapshot>& fallback);

    Ref<UiRect> _root;
    Ref<SceneObject> _redDot;
    Ref<Label> _remainingLabel;
    Ref<UI_Button> _button;
    Ref<SceneObject> _lockedRoot;
    bool _isLocked = false;
};
} // namespace Pourwell::CoralGarden
