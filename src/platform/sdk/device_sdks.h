#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "engine/tasks/task.h"
#include "platform/sdk/sdk.h"

// The services of the phone's own system.
namespace Pourwell::Platform
{
/// A read may block on another thread, but its task ends on the frame loop.
class IDeviceIdSdk
{
public:
    virtual ~IDeviceIdSdk() = default;

    virtual Task<std::string> ReadAppSetId() = 0;
    virtual Task<std::string> ReadAdvertisingId() = 0;
};

POURWELL_ENUM(NotificationPermission, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, BlockedForApp);

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    /// A raw sound of the app; empty for the system's own.
    std::string soundResource;
};

struct LocalNotification
{
    std::string title;
    std::string text;
    /// In the device's zone.
    DateTime fireLocal;
    bool autoCancel = true;
    bool showInForeground = false;
    std::string largeIcon;
    /// Shown also while the notification is collapsed.
    std::string bigPicture;
    std::string bigPictureDescription;
};

class INotificationSdk
{
public:
    virtual ~INotificationSdk() = default;

    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermission Permission() const = 0;
    /// The permission reads RequestPending until the player has answered.
    virtual void RequestPermission() = 0;
    virtual void Send(int id, const std::string& channelId, const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

/// The store's in-app review sheet. A task fails with the service's error code as its message.
class IReviewSdk
{
public:
    virtual ~IReviewSdk() = default;

    /// A token that serves for one launch.
    virtual Task<std::string> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(std::string token) = 0;
};
} // namespace Pourwell::Platform
