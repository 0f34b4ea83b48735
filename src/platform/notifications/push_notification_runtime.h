#pragma once

#include "platform/notifications/android_heart_notification_platform.h"

namespace Pourwell::Platform
{
/// Keeps one notification scheduled for the moment when the logged-in player's hearts will be full.
class PushNotificationRuntime final : public Component
{
public:
    static constexpr double CheckIntervalSeconds = 0.5;

    static void StartForCurrentPlayer();
    /// Also cancels the notification.
    static void StopForCurrentPlayer();
    static NotificationTestResult ScheduleTest(int seconds);

protected:
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    /// All that the notification's time depends on.
    struct HeartState
    {
        int hearts = 0;
        int maximum = 0;
        std::int64_t lastHeartUsedTime = 0;
        bool unlimited = false;
        std::int64_t offsetSeconds = 0;

        bool operator==(const HeartState&) const = default;
    };

    void Begin(NotificationMediaSettings settings);
    void Reconcile();

    std::optional<AndroidHeartNotificationPlatform> _platform;
    std::optional<HeartNotificationCoordinator> _coordinator;
    /// The state that was last applied.
    std::optional<HeartState> _snapshot;
    /// The next check reaches the platform even if nothing has changed.
    bool _force = true;
    bool _suspended = false;
    double _nextCheck = 0.0;
};
} // namespace Pourwell::Platform
