/*
 * Loads the notification settings from the game's resources and supplies the heart notification's
 * texts in the player's language.
 */
#include "platform/notifications/notification_media_settings.h"

#include "engine/system/resources.h"

namespace Pourwell::Platform
{
NotificationMediaSettings NotificationMediaSettings::Load()
{
    if (const auto settings = Resources::LoadSettings<NotificationMediaSettings>(ResourcePath))
        return *settings;
    throw InvalidOperationError("Missing notification settings: " + std::string(ResourcePath));
}

NotificationMediaSettings::Content NotificationMediaSettings::HeartContent(std::string_view systemLanguage)
{
    if (systemLanguage == "Japanese")
        return {"❤️ハートが満タン！❤️", "🦦もう一度挑戦しませんか？🏖️"};
    if (systemLanguage == "Korean")
        return {"❤️하트가 가득 찼어요!❤️", "🦦다시 도전해보시겠어요?🏖️"};
    // Any other name ends up here, a code such as "ja" included, since the names above must match
    // exactly.
    return {"❤️Your hearts are full!❤️", "🦦Ready for another try?🏖️"};
}
} // namespace Pourwell::Platform
