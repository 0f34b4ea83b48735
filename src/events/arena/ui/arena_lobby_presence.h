#pragma once

#include "app/feature/lobby_presence.h"
#include "events/arena/arena_results.h"
#include "ui/kit/kit.h"

#include <optional>

namespace Pourwell::Arena
{
POURWELL_ENUM(ArenaPlayAction, MainPlay, ResultPanel, ComingSoon, HeartRefill, Intro, StartRun);

/// Where the lobby's play button leads while the Arena applies.
namespace ArenaLobbyRouting
{
bool UsesArenaButton(const std::optional<ArenaSnapshot>& s, bool holdUntilJoined);
ArenaPlayAction PlayAction(const std::optional<ArenaSnapshot>& s, bool holdUntilJoined, bool hasEntryHeart);
bool ShouldAutoOpenResult(const std::optional<ArenaSnapshot>& s);
bool SkipsLastStageNotice(const std::optional<ArenaSnapshot>& s);
bool IsOperational(const ArenaSnapshot& s);
} // namespace ArenaLobbyRouting

/// The Arena's state for the lobby; none when it cannot be read, which is logged once.
std::optional<ArenaSnapshot> ArenaLobbySnapshot();

/// The Arena among the lobby's side icons: the season's time and the player's rank, and the medals of the last stage.
class ArenaLobbyIcon final : public UiComponent
{
public:
    static constexpr float VisibleTickSeconds = 1.0f;
    static constexpr float HiddenTickSeconds = 10.0f;

    /// Where the icon reads the Arena; none hides it.
    std::function<std::optional<ArenaSnapshot>()> SnapshotLookup = ArenaLobbySnapshot;

    static void Build(UiRect& column);
    static void RefreshActive();
    /// The medals of the last clear, flown to the icon.
    static Task<> PlayMedalGainForLobbyEntryAsync(std::stop_token stop);
    /// Called when the tick first sees the season's result waiting; the lobby sets it while it exists.
    static std::function<void()>& OnPendingResultReached();
    /// Answers a tap on the icon in place of opening the board here, while the lobby sets it.
    static std::function<void()>& OnOpenBoardRequested();

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Present(const std::optional<ArenaSnapshot>& s);
    void OpenWaitingResult();
    static void OnClicked();

    /// What is shown or hidden, and where the medals fly to: the icon itself unless told otherwise.
    UiRect& VisualRoot();

    Ref<UiRect> _root;
    Ref<UI_Button> _button;
    /// Takes the icon out of its column while it is hidden, so that no gap stays in its place.
    Ref<LayoutElement> _layout;
    Ref<Label> _remainingLabel;
    Ref<UiRect> _rankRoot;
    Ref<Label> _rankLabel;
    Ref<SceneObject> _redDot;
    float _elapsed = 0.0f;
    /// A season's result was waiting at the last tick.
    bool _tickPending = false;
    bool _lastVisible = false;
};

Lobby::LobbyPresence MakeArenaLobbyPresence();
} // namespace Pourwell::Arena
