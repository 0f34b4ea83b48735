/*
 * Plays the parts of a phone that a desktop lacks: device ids, notifications, the review sheet and
 * the motor. The outcome of a service call comes from StandInScript, while ids and the permission
 * are kept in the Phone document and so outlast a restart. Registered channels live in memory, so
 * each run has to register them before it sends a notification.
 */
#include "app/settings/haptic.h"
#include "base/log.h"
#include "base/uuid.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "platform/sdk/device_sdks.h"

#include <set>

namespace Pourwell::Desktop
{
using namespace Platform;

namespace
{
// Gives the id kept under the key, or makes one on the first call and stores it. Later calls set
// the value that is already there, which leaves the file untouched.
std::string StoredId(std::string_view key)
{
    const std::string id = StandInFiles::Phone.Read()[key].StringOr(NewUuid());
    StandInFiles::Phone.Set(key, id);
    return id;
}

// Takes both parameters by value, since they must live in the coroutine while it waits. The caller
// works out the text before the wait begins, so a new id is in the file before the answer arrives.
Task<std::string> TextAfter(Task<> answer, std::string text)
{
    co_await answer;
    co_return text;
}

class DeviceIdStandIn final : public IDeviceIdSdk
{
public:
    Task<std::string> ReadAppSetId() override
    {
        return TextAfter(StandInScript::AnswerAsync(StandInCall::AppSetId), StoredId("app_set_id"));
    }

    Task<std::string> ReadAdvertisingId() override
    {
        return TextAfter(StandInScript::AnswerAsync(StandInCall::AdvertisingId), AdvertisingId());
    }
};

/// Keeps the schedule in a file, by id. Nothing is ever posted.
class NotificationStandIn final : public INotificationSdk
{
public:
    bool Initialize() override
    {
        const std::string stored = StandInFiles::Phone.Read()[PermissionKey].StringOr();
        // A stored text that names no permission counts as NotRequested.
        _permission = ParseEnum<NotificationPermission>(stored).value_or(NotificationPermission::NotRequested);
        return StandInScript::Take(StandInCall::NotificationStart) == Outcome::Succeed;
    }

    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    NotificationPermission Permission() const override { return _permission; }

    void RequestPermission() override
    {
        StandInScript::Answer(StandInCall::NotificationPermission, [this](bool ok) {
            _permission = ok ? NotificationPermission::Allowed : NotificationPermission::Denied;
            StandInFiles::Phone.Set(PermissionKey, EnumName(_permission));
        });
        // The pending state is not stored. The file changes with the answer, so a restart before
        // it brings back the permission stored earlier.
        _permission = NotificationPermission::RequestPending;
    }

    void Send(int id, const std::string& channelId, const LocalNotification& notification) override
    {
        StandInScript::Accept(StandInCall::NotificationSend);
        // An unknown channel throws before the schedule is touched.
        if (!_channels.contains(channelId))
            throw ArgumentError("The channel " + channelId + " is not registered.");
        // The id is the key, so sending id 7 twice leaves one entry, the later one.
        StandInFiles::Notifications.Set(ToString(id), Json::Object({{"channel", channelId},
                                                                    {"due", notification.fireLocal.ToString()},
                                                                    {"title", notification.title},
                                                                    {"text", notification.text},
                                                                    {"picture", notification.bigPicture}}));
    }

    void Cancel(int id) override { StandInFiles::Notifications.Remove(ToString(id)); }

private:
    static constexpr std::string_view PermissionKey = "notification_permission";

    std::set<std::string> _channels;
    NotificationPermission _permission = NotificationPermission::NotRequested;
};

/// Shows no sheet, as the real service may also choose not to.
class ReviewStandIn final : public IReviewSdk
{
public:
    Task<std::string> RequestReviewFlow() override
    {
        return TextAfter(StandInScript::AnswerAsync(StandInCall::ReviewRequest), NewCompactUuid());
    }

    Task<> LaunchReviewFlow(std::string) override
    {
        // The journal gets its line after the wait, so a launch that is still unanswered has left
        // no trace there.
        co_await StandInScript::AnswerAsync(StandInCall::ReviewLaunch);
        EventJournal("phone").Record("review_launched");
    }
};

/// A desktop has no motor: a pattern becomes a line of the log, as milliseconds@amplitude.
class VibratorStandIn final : public IVibrator
{
public:
    void Play(std::span<const Segment> pattern) override
    {
        // Spares the work of building the text when the log would drop it.
        if (Log::Filter() > LogLevel::Info)
            return;
        // Each part brings its own leading space: 20 ms at 128 and then 40 ms at 255 give
        // "[Vibrator] 20@128 40@255", and an empty pattern gives "[Vibrator] stop".
        std::string text = pattern.empty() ? " stop" : "";
        for (const Segment& segment : pattern)
            text += Format(" {0}@{1}", segment.milliseconds, segment.amplitude);
        Log::Info("[Vibrator]{0}", text);
    }
};
} // namespace

void InstallPhoneStandIns()
{
    // Static because Haptic is handed a bare pointer, which must stay valid after this function
    // returns.
    static VibratorStandIn vibrator;
    Haptic::SetVibrator(&vibrator);
    Sdk<IDeviceIdSdk>::Install(std::make_shared<DeviceIdStandIn>());
    Sdk<INotificationSdk>::Install(std::make_shared<NotificationStandIn>());
    Sdk<IReviewSdk>::Install(std::make_shared<ReviewStandIn>());
}

// Shares its key with ReadAdvertisingId, so both report the same id.
std::string AdvertisingId()
{
    return StoredId("advertising_id");
}
} // namespace Pourwell::Desktop
