/*
 * Shows the number of hearts and the time until the next one, and gives flying hearts their
 * landing place. Set subscribes to changes and draws at once, while OnUpdate redraws for each new
 * second of the server clock so that the timer moves on. Both lead to UpdateUI, which writes the
 * two labels; RefreshHearts has the heart system refresh itself before that.
 */
#include "lobby/ui/ui_lives_info.h"

#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "base/format.h"
#include "server/time/server_time.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"

namespace Pourwell::Lobby
{
namespace
{
constexpr const char* HeartIconName = "imgIconLives";
} // namespace

UI_LivesInfo& UI_LivesInfo::Create(UiRect& parent, const Kit::Box& box)
{
    const Kit::CounterParts parts = Kit::Counter(parent, "LivesInfo", "common/heart", box);
    parts.icon.Object().SetName(HeartIconName);
    auto& counter = parts.pill.Add<UI_LivesInfo>();
    const float height = box.size.y;
    // The number scales with the box: at a height of 100 it is shifted by 6 and its text size is
    // 64.
    const Kit::Box onHeart{{0.0f, height * 0.06f}, {height, height}};
    counter._txtCount = Kit::Text(parts.icon.GetRect(), "Count", {}, onHeart, height * 0.64f, Tone::Red);
    counter._txtTimer = parts.value;
    counter.BuildButton(parts);
    return counter;
}

void UI_LivesInfo::Set()
{
    PlayerDataEvent::HeartValueChange.Add(this, &UI_LivesInfo::UpdateUI);
    RewardDisplayHold::Changed.Add(this, &UI_LivesInfo::RefreshHearts);
    RefreshHearts();
}

UiRect& UI_LivesInfo::FlyTargetRect() const
{
    const Ref<SceneObject> icon = Object().TryFindDescendant(HeartIconName);
    return icon ? UiRect::Of(*icon) : GetRect();
}

void UI_LivesInfo::UpdateUI()
{
    // Both labels keep their old text while the hold lasts, so the infinity sign does not appear
    // before the reward lands. The test of _txtCount covers an update before Create has assigned
    // the labels.
    if (RewardDisplayHold::HoldsUnlimitedHeart() || !_txtCount)
        return;
    _txtCount->SetText(HeartSystem::IsUnlimited() ? "∞" : ToString(PlayerData::Heart()));
    _txtTimer->SetText(HeartSystem::GetTimeNextHeartString());
}

void UI_LivesInfo::OnEnable()
{
    FlyTargetRegistry::Register(FlyTarget::Heart(), FlyTargetRect());
}

void UI_LivesInfo::OnUpdate()
{
    // On the clock's own second, as the heart refill popup over the counter shows it, and not a second after the
    // counter last looked.
    const std::int64_t now = Server::ServerTime::NowUnix();
    if (now == _shownSecond)
        return;
    _shownSecond = now;
    UpdateUI();
}

void UI_LivesInfo::OnDisable()
{
    PlayerDataEvent::HeartValueChange.Remove(this);
    RewardDisplayHold::Changed.Remove(this);
    FlyTargetRegistry::Unregister(FlyTarget::Heart(), FlyTargetRect());
}

void UI_LivesInfo::RefreshHearts()
{
    // Comes first so that UpdateUI shows the refreshed count.
    HeartSystem::RefreshHeart();
    UpdateUI();
}
} // namespace Pourwell::Lobby
