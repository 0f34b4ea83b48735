/*
 * Shows the ladder's icon in the lobby and opens its popup, by a tap, by the lobby's entry or by a
 * direct call. What the icon shows comes from a fresh snapshot put through
 * EndlessTreasureIconPresenter, so no copy of the event's state is kept here. All ways of opening
 * share OpenPopup, which also fills the popup. The latest icon created is remembered in the
 * engine's state, where Current finds it.
 */
#include "events/endless_treasure/ui/endless_treasure_lobby_icon.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"
#include "events/endless_treasure/ui/endless_treasure_popup.h"
#include "lobby/ui/lobby_side_icon.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
struct IconState
{
    // Replaced by each Create, so it points to the newest icon.
    Ref<EndlessTreasureLobbyIcon> current;
};

// A failed read becomes an empty snapshot, which the presenter shows as a hidden icon, so the
// lobby goes on without it.
std::optional<EndlessTreasureSnapshot> ReadSnapshot()
{
    try
    {
        return EndlessTreasureRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[EndlessTreasureLobbyIcon] snapshot unavailable: {0}", error.what());
        return std::nullopt;
    }
}

Ref<EndlessTreasurePopup> OpenPopup()
{
    // May come back empty, which TryAutoOpenForLobbyEntry relies on to tell that nothing opened.
    const Ref<EndlessTreasurePopup> popup = GameServices::UI().OpenPopup<EndlessTreasurePopup>();
    if (popup)
        popup->Set();
    return popup;
}

/// In the next frame, so that the durable save is no part of the popup's opening: a game that ends in between only
/// shows the popup once more.
Task<> MarkShownAfterOpeningAsync(EndlessTreasureLobbyPopup kind)
{
    co_await Wait::NextFrame();
    EndlessTreasureRuntime::Service().MarkLobbyPopupShown(kind);
}
} // namespace

EndlessTreasureLobbyIcon& EndlessTreasureLobbyIcon::Create(UiRect& column)
{
    const Lobby::LobbySideIcon parts =
        Lobby::LobbySideIcon::Create(column, "EndlessTreasureIcon", "common/chest", Tone::Violet);
    auto& icon = parts.root.Add<EndlessTreasureLobbyIcon>();
    icon._button = parts.button;
    icon._remainingLabel = parts.label;
    Label& count = Kit::Badge(parts.root, "RedDot", {}, {{-10, -6}, {64, 64}, Anchor::TopRight});
    icon._redDotCount = count;
    // The badge is handed over as its label; the parent is what must be switched off to hide the
    // dot with its text.
    icon._redDot = count.GetRect().Parent();
    EngineState<IconState>().current = icon;
    // Comes last because Refresh writes to the parts assigned above.
    icon.Refresh();
    return icon;
}

Ref<EndlessTreasureLobbyIcon> EndlessTreasureLobbyIcon::Current()
{
    return EngineState<IconState>().current;
}

void EndlessTreasureLobbyIcon::OnEnable()
{
    // Clearing first keeps repeated enabling from stacking handlers, which would open the popup
    // more than once per tap.
    _button->ClearEvents().SetEvent(this, &EndlessTreasureLobbyIcon::OnClicked);
    RestartRefreshTimer();
    Refresh();
}

void EndlessTreasureLobbyIcon::OnDisable()
{
    _button->ClearEvents();
    EventLobbyIcon::OnDisable();
}

void EndlessTreasureLobbyIcon::Refresh()
{
    const EndlessTreasureIconPresentation shown = EndlessTreasureIconPresenter::Present(ReadSnapshot());
    SetShown(shown.Visible);
    _redDot->SetActive(shown.RedDot);
    _redDotCount->SetText(shown.Count);
    _remainingLabel->SetText(shown.Label);
}

void EndlessTreasureLobbyIcon::OnClicked()
{
    // Reads the state again, since the week may have ended after the last refresh.
    if (EndlessTreasureIconPresenter::Present(ReadSnapshot()).Visible)
        OpenPopup();
}

void EndlessTreasureLobbyIcon::OpenLadder()
{
    // Skips the visibility check that OnClicked makes.
    OpenPopup();
}

bool EndlessTreasureLobbyIcon::TryAutoOpenForLobbyEntry()
{
    EndlessTreasureService& service = EndlessTreasureRuntime::Service();
    const EndlessTreasureLobbyPopup kind = service.GetLobbyPopup();
    // The popup is opened only for a kind that is due, and a popup that did not open returns
    // before it is marked, so it stays due.
    if (kind == EndlessTreasureLobbyPopup::None || !OpenPopup())
        return false;
    // Not awaited: the mark follows a frame later, with the kind read before the opening.
    MarkShownAfterOpeningAsync(kind);
    return true;
}
} // namespace Pourwell::EndlessTreasure
