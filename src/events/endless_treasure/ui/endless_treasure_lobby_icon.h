#pragma once

#include "engine/scene/ref.h"
#include "events/common/ui/event_lobby_icon.h"

namespace Pourwell
{
class Label;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::EndlessTreasure
{
/// The ladder's icon in the lobby's column of events: the time the week still lasts and how many opened cells wait.
/// A tap opens the ladder. It hides itself while the event is not shown to the player.
class EndlessTreasureLobbyIcon final : public EventLobbyIcon
{
public:
    /// Adds it at the end of the column.
    static EndlessTreasureLobbyIcon& Create(UiRect& column);
    /// Opens the ladder by itself when the service says that a lobby popup is due.
    static bool TryAutoOpenForLobbyEntry();
    /// Opens the ladder's popup, as a tap on the icon does.
    static void OpenLadder();
    /// The icon of the lobby that is shown, if any.
    static Ref<EndlessTreasureLobbyIcon> Current();

    void Refresh() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

    Ref<UI_Button> _button;
    Ref<Label> _remainingLabel;
    Ref<UiRect> _redDot;
    Ref<Label> _redDotCount;
};
} // namespace Pourwell::EndlessTreasure
