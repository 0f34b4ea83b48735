#pragma once

#include "base/event.h"
#include "lobby/entry/lobby_presentations.h"
#include "lobby/entry/lobby_raycaster_lock.h"

namespace Pourwell
{
class UI_Panel;
class UI_Popup;
} // namespace Pourwell

namespace Pourwell::Lobby
{
class UI_LobbyTabs;

/// Runs what the lobby presents unasked on each entry: reward notices, the gains of the last stage, and a budgeted
/// list of popups, one after the other. Meanwhile it keeps its object's canvases from taking touches.
class LobbyEntryRouter final : public Component
{
public:
    static constexpr float MaxPresentationInputLockSeconds = 15.0f;
    /// For this long after a popup (or a feature's panel) has appeared whole it takes no tap: one that was already on
    /// its way was meant for the lobby.
    static constexpr float PopupInputHoldSeconds = 0.5f;
    /// The same for a popup whose button buys or links an account. It often comes as the one before it closes, where
    /// the player's next tap goes to the play button, and on a short screen its button lies over that one.
    static constexpr float ConsequentialPopupInputHoldSeconds = 1.2f;

    /// The loading scene has gone.
    static bool HasEnteredLobby();

    explicit LobbyEntryRouter(UI_LobbyTabs& tabs);

    /// All that was due has been offered.
    Event<> Completed;

    /// Starts an entry. An earlier one gives up at its next wait.
    void Begin(LobbyPresentations presentations);
    /// The present entry has ended, in whatever way.
    bool IsRouted() const { return _entryPresentationsRouted; }
    /// The entry is still under way, or a feature is handing over from one of its screens to the next, or a gain is
    /// still flying to its icon: nothing else is to open by itself yet.
    bool IsPresentingEntry() const;

protected:
    void OnCreate() override { _presentationInputLock = LobbyRaycasterLock(Object()); }
    void OnUpdate() override { UpdatePresentationInputLock(); }

private:
    using Budget = std::shared_ptr<LobbyEntryPopupBudget>;

    Task<> RouteEntryPresentationsAfterLoadingAsync();
    /// These three answer whether the router goes on.
    Task<bool> PresentAsync(int generation);
    Task<bool> TryEntryPopupAsync(Budget budget, LobbyEntryPopup popup, int generation);
    Task<bool> WaitForEntryUiIdleAsync(int generation);
    bool TryOpen(LobbyEntryPopup popup) const;
    /// Holds the taps of the popup or panel that an entry popup's turn opened above those given.
    static void HoldWhatOpened(const Ref<UI_Popup>& popupBefore, const Ref<UI_Panel>& panelBefore, float seconds);
    bool IsEntryUiIdle() const;
    bool IsAbandoned(int generation) const;

    Task<> PlayLobbyIconStepAsync();
    Task<> PlayLobbyIconItemAsync(LobbyIconItem item, float delay, std::stop_token cancel);

    void UpdatePresentationInputLock();

    Ref<UI_LobbyTabs> _tabs;
    LobbyPresentations _presentations;
    int _entryGeneration = 0;
    bool _entryPresentationsRouted = false;
    bool _awaitingEntryPopupClose = false;
    LobbyRaycasterLock _presentationInputLock;
    float _presentationInputLockedSeconds = 0.0f;
};
} // namespace Pourwell::Lobby
