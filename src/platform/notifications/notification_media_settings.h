#pragma once

#include "base/json.h"

namespace Pourwell::Platform
{
/// The ids, texts and media of the game's notifications.
struct NotificationMediaSettings
{
    static constexpr std::string_view ResourcePath = "Settings/NotificationMediaSettings";
    static constexpr int NotificationId = 41001;
    static constexpr int TestNotificationId = 41002;
    static constexpr const char* HeartChannel = "heart_refill_v1";
    static constexpr const char* RemoteChannel = "marketing_v1";
    static constexpr const char* HeartCustomChannel = "heart_refill_custom_v1";
    static constexpr const char* RemoteCustomChannel = "marketing_custom_v1";
    static constexpr const char* ImageResource = "pourwell_notification_heart";
    static constexpr const char* HeartSoundResource = "pourwell_heart_test";
    static constexpr const char* RemoteSoundResource = "pourwell_remote_test";

    struct Content
    {
        std::string title;
        std::string text;
    };

    /// What the app's package makes those resources from; empty where it has none.
    std::string LocalImage;
    std::string LocalSound;
    std::string RemoteSound;

    POURWELL_JSON_FIELDS(LocalImage, LocalSound, RemoteSound)

    /// Throws InvalidOperationError while the asset is missing.
    static NotificationMediaSettings Load();
    /// The language is named as Device::Language does.
    static Content HeartContent(std::string_view systemLanguage);
};
} // namespace Pourwell::Platform
