#pragma once

#include "engine/scene/component.h"
#include "platform/notifications/heart_notification_coordinator.h"
#include "platform/notifications/notification_media_settings.h"
#include "platform/sdk/device_sdks.h"

namespace Pourwell::Platform
{
/// What the developer menu shows after asking for a test notification.
struct NotificationTestResult
{
    bool ok = false;
    std::string message;
};

/// Registers the channels, asks for the permission to post, and builds and schedules the heart notification.
class AndroidHeartNotificationPlatform final : public IHeartNotificationPlatform
{
public:
    /// The owner runs the permission request, and must own this object.
    AndroidHeartNotificationPlatform(Component& owner, NotificationMediaSettings settings,
                                     std::function<void()> permissionCompleted);

    static LocalNotification CreateNotification(DateTime fireLocal, bool image);

    void InitializeChannels();
    void RequestPermissionIfNeeded();
    bool PermissionRequestInFlight() const { return _requestInFlight; }

    bool Schedule(std::int64_t target) override;
    void Cancel() override;
    NotificationTestResult ScheduleTest(int seconds);

private:
    Routine AwaitPermission();
    void Send(int id, std::int64_t delaySeconds);

    INotificationSdk& _service;
    Component& _owner;
    NotificationMediaSettings _settings;
    std::function<void()> _permissionCompleted;
    bool _requestInFlight = false;
};
} // namespace Pourwell::Platform
