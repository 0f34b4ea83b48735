#include "events/daily/ui/daily_feature.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "events/daily/daily_cloud_record.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/daily/ui/daily_delivery_dev_section.h"
#include "events/daily/ui/daily_delivery_popup.h"
#include "events/daily/ui/daily_lobby_auto_open.h"
#include "events/daily/ui/daily_reward_lobby_icon.h"
#include "events/daily/ui/daily_reward_popup.h"
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell::Daily
{
namespace
{
/// As for the lobby's entry popups: it comes as the one before goes, often over Play, so a tap already on its way was
/// meant for the lobby.
constexpr float SettledPopupInputHoldSeconds = 0.5f;

/// What one lobby keeps of the daily features between its refreshes.
struct DailyLobbyState
{
    Ref<DailyRewardLobbyIcon> rewardIcon;
    std::optional<DailyDeliverySnapshot> deliverySnapshot;
    /// The local day on which this lobby offered the delivery by itself, 0 for none. The offer is once a day rather
    /// than once for the lobby's life: a lobby left open into the next day, or brought back to the front then, would
    /// otherwise never offer that day's, and a day with no claim ends the week's run.
    std::int64_t deliveryOfferedDay = 0;
    /// The local day on which an idle home page last looked for a delivery to offer, 0 for none.
    std::int64_t deliveryLookedDay = 0;

    bool OfferedToday() const { return deliveryOfferedDay == DailyDeliveryRuntime::Service().TodayIndex(); }
};

/// The states of the lobbies that are built, for the developer menu's reset of their marks.
std::vector<std::weak_ptr<DailyLobbyState>>& LobbyStates()
{
    static std::vector<std::weak_ptr<DailyLobbyState>> states;
    return states;
}

std::shared_ptr<DailyLobbyState> NewLobbyState()
{
    auto& states = LobbyStates();
    std::erase_if(states, [](const std::weak_ptr<DailyLobbyState>& state) { return state.expired(); });
    auto state = std::make_shared<DailyLobbyState>();
    states.push_back(state);
    return state;
}

void SyncForLobby(DailyLobbyState& state)
{
    const int clearLevel = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
    state.deliverySnapshot = DailyDeliveryRuntime::Service().Sync(clearLevel);
    if (state.rewardIcon)
        state.rewardIcon->Refresh();
}

bool TryAutoOpenDelivery(DailyLobbyState& state)
{
    if (DailyLobbyAutoOpen::IsSkipped() ||
        !DailyDeliveryLobbyRouting::ShouldAutoOpen(state.deliverySnapshot, state.OfferedToday()))
        return false;
    const Ref<DailyDeliveryPopup> popup = GameServices::UI().OpenPopup<DailyDeliveryPopup>();
    if (!popup)
        return false;
    state.deliveryOfferedDay = DailyDeliveryRuntime::Service().TodayIndex();
    popup->Set();
    return true;
}

/// The entry's popups may use up their budget before the delivery's turn, and it has no icon of its own: a day on
/// which it was never offered would then end the week's run, though the player came. So when the home page settles
/// with nothing open, a day's delivery that this lobby has not offered yet that day comes by itself, as it would have
/// in the entry.
void OfferDeliveryOnceSettled(DailyLobbyState& state)
{
    if (state.OfferedToday() || GameServices::UI().UIOpened())
        return;
    SyncForLobby(state);
    if (!TryAutoOpenDelivery(state))
        return;
    if (const Ref<DailyDeliveryPopup> popup = GameServices::UI().GetPopup<DailyDeliveryPopup>())
        popup->HoldInputFor(SettledPopupInputHoldSeconds);
}

/// Sits on the lobby's column. The home page need not settle again on a new day: the player may leave the lobby open
/// over midnight, bring the game back to the front the next morning, or come back from another tab. So once a second,
/// on the first look of each day at an idle home page, this offers that day's delivery.
class NewDayDeliveryWatch final : public Component
{
public:
    explicit NewDayDeliveryWatch(std::shared_ptr<DailyLobbyState> state) : _state(std::move(state)) {}

private:
    void OnUpdate() override
    {
        if (!_ticker.Tick())
            return;
        const std::int64_t today = DailyDeliveryRuntime::Service().TodayIndex();
        if (_state->deliveryLookedDay == today || !Lobby::LobbyControls::Current().IsHomeIdleNow())
            return;
        _state->deliveryLookedDay = today;
        OfferDeliveryOnceSettled(*_state);
    }

    std::shared_ptr<DailyLobbyState> _state;
    SecondTicker _ticker;
};

void BuildSideIcon(const std::shared_ptr<DailyLobbyState>& state, UiRect& column)
{
    state->rewardIcon = DailyRewardLobbyIcon::Create(column);
    column.Add<NewDayDeliveryWatch>(state);
}
} // namespace

Lobby::LobbyPresence MakeDailyLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    const auto state = NewLobbyState();
    return {.name = "Daily",
            .buildSideIcon = [state](UiRect& column) { BuildSideIcon(state, column); },
            .popups = {{LobbyEntryPopup::DailyDelivery, [state] { return TryAutoOpenDelivery(*state); }},
                       {LobbyEntryPopup::DailyReward, DailyRewardPopup::TryAutoOpenForLobbyEntry}},
            .sync = [state] { SyncForLobby(*state); },
            .homeSettled = [state](bool /*anyUiOpen*/) { OfferDeliveryOnceSettled(*state); }};
}

void RegisterDailyScreens()
{
    RegisterScreens<DailyRewardPopup, DailyDeliveryPopup>();
}

void ResetDailyDeliveryAutoOpen()
{
    for (const std::weak_ptr<DailyLobbyState>& weak : LobbyStates())
    {
        if (const auto state = weak.lock())
        {
            state->deliveryOfferedDay = 0;
            state->deliveryLookedDay = 0;
        }
    }
}

void RegisterDailyFeature()
{
    FeatureRegistry::Register("Daily")
        .SaveRecord<DailyDeliverySaveData>({DailyDeliveryCloudPart()})
        .SaveRecord<DailyRewardSaveData>({DailyRewardCloudPart()})
        .LobbyPresence(MakeDailyLobbyPresence)
        .DevSection(DevSectionOf<DailyDeliveryDevSection>("데일리 배송"));
}
} // namespace Pourwell::Daily
