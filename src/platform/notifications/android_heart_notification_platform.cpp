/*
 * Carries out what the heart notification coordinator asks for on Android. Schedule replaces the
 * pending notification when posting is allowed, and otherwise may start the permission request. A
 * routine on the owner waits for the player's answer, clears the in-flight flag and calls back, so
 * that scheduling can be tried again. InitializeChannels has to come first, since Send posts to
 * the channels registered there.
 */
#include "platform/notifications/android_heart_notification_platform.h"

#include "base/format.h"
#include "engine/system/device.h"
#include "engine/tasks/wait.h"
#include "server/time/server_time.h"

namespace Pourwell::Platform
{
using Media = NotificationMediaSettings;

AndroidHeartNotificationPlatform::AndroidHeartNotificationPlatform(Component& owner, Media settings,
                                                                   std::function<void()> permissionCompleted)
    : _service(Sdk<INotificationSdk>::Get()), _owner(owner), _settings(std::move(settings)),
      _permissionCompleted(std::move(permissionCompleted))
{
}

LocalNotification AndroidHeartNotificationPlatform::CreateNotification(DateTime fireLocal, bool image)
{
    const Media::Content content = Media::HeartContent(Device::Language());
    LocalNotification notification{.title = content.title, .text = content.text, .fireLocal = fireLocal};
    if (image)
    {
        notification.largeIcon = Media::ImageResource;
        notification.bigPicture = Media::ImageResource;
        notification.bigPictureDescription = content.title;
    }
    return notification;
}

void AndroidHeartNotificationPlatform::InitializeChannels()
{
    if (!_service.Initialize())
        throw InvalidOperationError("Android notification initialization failed.");
    _service.RegisterChannel({Media::HeartChannel, "Lives", "Notifications when your lives are full."});
    _service.RegisterChannel({Media::RemoteChannel, "News & Events", "Game news and events."});

    const auto registerCustom = [this](const char* id, const char* name, const char* sound) {
        _service.RegisterChannel({id, name, name, sound});
    };
    // Send chooses the custom channel by this same test, so the two must change together. The
    // sound has a channel of its own because Android fixes a channel's sound once it is created.
    if (!_settings.LocalSound.empty())
        registerCustom(Media::HeartCustomChannel, "Lives — Test sound", Media::HeartSoundResource);
    if (!_settings.RemoteSound.empty())
        registerCustom(Media::RemoteCustomChannel, "News & Events — Test sound", Media::RemoteSoundResource);
}

void AndroidHeartNotificationPlatform::RequestPermissionIfNeeded()
{
    if (_requestInFlight || _service.Permission() != NotificationPermission::NotRequested)
        return;
    _service.RequestPermission();
    // Set before the routine starts, as the routine clears it and could finish at once if the
    // answer is already there.
    _requestInFlight = true;
    _owner.StartRoutine(AwaitPermission());
}

bool AndroidHeartNotificationPlatform::Schedule(std::int64_t target)
{
    const NotificationPermission permission = _service.Permission();
    // False leaves the target unapplied in the coordinator, which then asks again.
    if (_requestInFlight || permission == NotificationPermission::RequestPending)
        return false;

    // Comes before the checks, so that no outdated notification stays behind when posting is
    // denied or the target has passed.
    Cancel();
    // Taken on the server's clock and added to the local one in Send, so a wrong device clock does
    // not shift the wait: a target 600 seconds ahead fires in 600 seconds.
    const std::int64_t delay = target - Server::ServerTime::NowUnix();
    if (permission == NotificationPermission::Allowed && delay >= 1)
        Send(Media::NotificationId, delay);
    RequestPermissionIfNeeded();
    // Uses the permission read before the request. A denied one answers true, as asking again
    // would change nothing.
    return permission != NotificationPermission::NotRequested;
}

void AndroidHeartNotificationPlatform::Cancel()
{
    _service.Cancel(Media::NotificationId);
}

NotificationTestResult AndroidHeartNotificationPlatform::ScheduleTest(int seconds)
{
    if (_requestInFlight)
        return {false, "권한 요청 진행 중입니다."};
    switch (_service.Permission())
    {
    case NotificationPermission::Allowed:
        // Has an id of its own, so a test does not replace the real heart notification.
        Send(Media::TestNotificationId, seconds);
        return {true, Format("{0}초 뒤 테스트 알림을 예약했습니다. 홈으로 나가 기다려 주세요.", seconds)};
    case NotificationPermission::NotRequested:
        RequestPermissionIfNeeded();
        return {false, "알림 권한을 요청했습니다. 허용 후 다시 눌러 주세요."};
    default:
        return {false, "알림 권한이 거부됐습니다. 설정 > 알림에서 켜 주세요."};
    }
}

Routine AndroidHeartNotificationPlatform::AwaitPermission()
{
    while (_service.Permission() == NotificationPermission::RequestPending)
        co_await Wait::NextFrame();
    // Cleared before the callback, because a Schedule call made from there would otherwise be
    // turned away.
    _requestInFlight = false;
    _permissionCompleted();
}

void AndroidHeartNotificationPlatform::Send(int id, std::int64_t delaySeconds)
{
    const char* channel = _settings.LocalSound.empty() ? Media::HeartChannel : Media::HeartCustomChannel;
    const DateTime fireLocal = WallClock::LocalNow().AddSeconds(delaySeconds);
    _service.Send(id, channel, CreateNotification(fireLocal, !_settings.LocalImage.empty()));
}
} // namespace Pourwell::Platform
