#pragma once

#include "engine/tasks/task.h"
#include "events/common/ui/event_lobby_icon.h"

#include <functional>
#include <stop_token>

namespace Pourwell
{
class Label;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::DedOzava
{
/// The race's icon in the lobby's column of events: the time left, the round and a red dot. It shows itself only
/// while the event has something for the player, opens the right popup on a tap, and takes in the fish of the last
/// stage when the player comes back to the lobby.
class DedOzavaLobbyIcon final : public EventLobbyIcon
{
public:
    /// Adds it at the end of the column.
    static DedOzavaLobbyIcon& Create(UiRect& column);
    static void RefreshActive();
    /// Replaces the fish that wait to fly on the next lobby entry.
    static void QueueLobbyGain(int fish);
    static bool HasPendingGain();
    /// Takes the waiting fish at once, and flies them into the active icon.
    static Task<> PlayGainForLobbyEntryAsync(std::stop_token cancel);
    /// Opens the main popup when a result waits, or once a cycle the start popup. True when a popup opened.
    static bool TryAutoOpenForLobbyEntry();
    /// Keeps the lobby from opening the start of a new cycle by itself, for the tests' players; the icon still opens
    /// it, and a waiting result still opens the race.
    static void SkipIntroForLobbyEntry();
    static constexpr std::string_view IntroSkippedKey = "Pourwell.DedOzavaIntroAutoOpenSkipped";
    static void ResetStatics();

    void Refresh() override;
    void PlayGain(int fish, std::function<void()> onDone);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

    Ref<UiRect> _root;
    Ref<UI_Button> _button;
    Ref<Label> _remainingLabel;
    Ref<UiRect> _redDot;
    Ref<UiRect> _badgeRoot;
    Ref<Label> _badgeLabel;
};
} // namespace Pourwell::DedOzava
