/*
 * Spawns icons on a canvas and flies each one to a target in a routine of its own. Initialized has
 * to run first, since it turns the configured list into the map that ProvideItem looks kinds up
 * in. A flight pops out, pauses, glides to its end, then plays its feedback, runs the callback and
 * destroys the icon. Hearts are granted separately through OnChangeUserData, so a flight by itself
 * grants nothing.
 */
#include "ui/plugin/provider_manager.h"

#include "app/economy/heart_refill.h"
#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "app/settings/setting.h"
#include "base/log.h"
#include "base/seeded_random.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
namespace
{
constexpr float Stagger = 0.05f;
constexpr float PopRadius = 30.0f;
constexpr float PoppedScale = 0.8f;
constexpr float PopSeconds = 0.1f;
constexpr int FramesPerPopStep = 2;
constexpr float PauseSeconds = 0.4f;
constexpr float FlySeconds = 0.2f;
constexpr float LingerSeconds = 0.1f;
constexpr float ArrivalVolume = 0.25f;

struct IconFlight
{
    Vec2 end;
    float scale = 1.0f;
    AudioLibrarySounds clip{};
    std::function<void()> callback;
};

Routine Glide(SceneObject* icon, Vec2 to, float toScale, float seconds, int framesPerStep)
{
    // Read at the start of each glide, so the second one carries on from where the pop left the
    // icon. Only the x scale is read, as the icon is scaled evenly.
    const Vec2 from = icon->LocalPosition();
    const float fromScale = icon->LocalScale().x;
    for (float clock = 0.0f; clock < seconds;)
    {
        // The clock gains one frame's delta per step, so at two frames per step the pop of 0.1 s
        // lasts about 0.2 s.
        clock += Time::Delta();
        icon->SetLocalPosition(Lerp(from, to, clock / seconds));
        icon->SetLocalScale(Lerp(fromScale, toScale, clock / seconds));
        co_await Wait::Frames(framesPerStep);
    }
}

/// Runs on the icon, and so ends with it.
Routine Fly(SceneObject* icon, IconFlight flight, float delay)
{
    co_await Wait::RealSeconds(delay);
    // The square root spreads the icons evenly over the disc instead of crowding its middle: a
    // random value of 0.25 gives a radius of 15, not 7.5.
    const Vec2 bounce = DirectionOf(Random::Range(0.0f, 360.0f)) * std::sqrt(Random::Value()) * PopRadius;
    icon->SetLocalScale(0.0f);
    co_await Glide(icon, icon->LocalPosition() + bounce, PoppedScale * flight.scale, PopSeconds, FramesPerPopStep);
    co_await Wait::RealSeconds(PauseSeconds);
    co_await Glide(icon, flight.end, flight.scale, FlySeconds, 1);

    Setting::HapticWeak();
    Setting::PlaySFX(flight.clip, ArrivalVolume);
    if (flight.callback)
        flight.callback();
    co_await Wait::Seconds(LingerSeconds);
    icon->Destroy();
}
} // namespace

ProviderManager::ProviderManager(Template icon, Ref<UiRect> canvasRoot, std::vector<ProviderTypeInfo> providerList)
    : _icon(std::move(icon)), _canvasRoot(std::move(canvasRoot)), _providerList(std::move(providerList))
{
}

void ProviderManager::Initialized()
{
    // If a kind is listed twice, emplace keeps the first entry.
    for (const ProviderTypeInfo& info : _providerList)
        _provider.emplace(info.type, info);
    _isInitialized = true;
}

void ProviderManager::ProvideItem(ProviderType type, int value, const std::function<void()>& callback,
                                  const Ref<UiRect>& targetUI, std::optional<Vec2> startPos, float scale)
{
    if (!_provider.contains(type))
    {
        Log::Warning("ProviderType {0} not found.", type);
        return;
    }
    const ProviderTypeInfo& info = _provider.at(type);
    // Both ends are worked out once per call, so icons under way do not follow a target that
    // moves.
    const Vec2 start = _canvasRoot->ScreenToLocal(startPos.value_or(Screen::Size() * 0.5f));
    const Vec2 end = _canvasRoot->ScreenToLocal((targetUI ? targetUI : info.endPos)->ScreenRect().Center());
    // Three icons start at 0, 0.05 and 0.1 s. A value of zero or less spawns none, and the
    // callback then never runs.
    for (int index = 0; index < value; ++index)
    {
        SceneObject& icon = _icon.Instantiate(_canvasRoot->Object());
        UiRect& rect = UiRect::Of(icon);
        icon.SetLocalPosition(start);
        if (const Ref<Image> image = icon.Get<Image>())
            image->SetSprite(info.sprite);
        rect.StartRoutine(Fly(&icon, {end, scale, info.clip, callback}, static_cast<float>(index) * Stagger));
    }
}

void ProviderManager::OnChangeUserData(ProviderType type, int value)
{
    // The grant is the heart service's own transaction; the screen only asks for it.
    if (type == ProviderType::Heart)
        HeartRefill::GrantHearts(value);
    else if (type == ProviderType::UnLimitHeart)
        HeartRefill::GrantUnlimitedMinutes(value);
}

void ProviderManager::ClearAllProviderItems()
{
    // Takes every child of the root, not only icons. Flights end with their icons, so callbacks
    // still pending do not run.
    _canvasRoot->Object().DestroyChildren();
}
} // namespace Pourwell
