#pragma once

#include "engine/tasks/task.h"
#include "events/common/ui/event_lobby_icon.h"
#include "events/season_pass/season_pass_service.h"

#include <optional>

namespace Pourwell
{
class Image;
class Label;
class UI_Button;
class UiRect;
} // namespace Pourwell

namespace Pourwell::SeasonPass
{
/// The pass's icon in the lobby: a lock until the pass opens, the time left or a claim prompt, the number of rewards
/// to claim, and the keys of the last stages flying in.
class SeasonPassLobbyIcon final : public EventLobbyIcon
{
public:
    static constexpr int MaxFlyingKeys = 5;
    /// How long the home page stays in view, with nothing over it, before keys that came in meanwhile fly.
    static constexpr float KeysPresentDelay = 0.35f;

    /// What the icon is made of, built before the icon itself so that it is whole when it is first enabled.
    struct Parts
    {
        Ref<UiRect> root;
        Ref<UI_Button> button;
        Ref<Label> label;
        Ref<UiRect> redDot;
        Ref<Label> redDotCount;
        Ref<UiRect> lock;
        Ref<UiRect> decoKey;
    };

    explicit SeasonPassLobbyIcon(const Parts& parts);

    /// Adds one at the end of the lobby's column; the column may already be shown.
    static SeasonPassLobbyIcon& Build(UiRect& column);

    /// At least one key is in flight.
    static bool IsKeysPlaying();
    /// The enabled icon has keys to show.
    static bool HasPendingKeys();
    /// Lets the enabled icon's keys fly, and ends when they have landed.
    static Task<> PlayPendingKeysForLobbyEntryAsync(std::stop_token cancel);
    /// Opens the season's notice; true when it did.
    static bool TryAutoOpenForLobbyEntry();

    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Open();
    void MoveDecoKey();
    void PutDecoKeyHome();
    void PresentKeysOnceHomeIsIdle();
    void PlayKeys();

    Ref<UI_Button> _button;
    Ref<Label> _label;
    Ref<UiRect> _redDot;
    Ref<Label> _redDotCount;
    Ref<UiRect> _lock;
    std::optional<SeasonPassSnapshot> _snapshot;
    Ref<UiRect> _decoKey;
    Vec2 _decoKeyHome;
    float _decoKeyHomeRotation = 0.0f;
    bool _decoKeyCaptured = false;
    float _idleTime = 0.0f;
    float _homeVisibleTime = 0.0f;
};
} // namespace Pourwell::SeasonPass
