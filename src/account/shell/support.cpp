/*
 * Opens the policy pages and composes the support mail, both by handing an address to the device.
 * The base addresses come from the settings, which are loaded again for each use, and the device's
 * language picks the page. The mail's subject and body are built from facts about the app, the
 * device and the account.
 */
#include "account/shell/support.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "server/game_server.h"

namespace Pourwell::Account
{
namespace
{
// What a device answers when it cannot tell, and this one cannot.
constexpr int UnknownBatteryLevel = -1;
constexpr int UnknownGraphicsMemory = 0;
constexpr std::size_t RuleLength = 50;
} // namespace

SupportSettings SupportSettings::Load()
{
    // Settings that cannot be loaded give the defaults of the struct instead of an error.
    return Resources::LoadSettings<SupportSettings>("Settings/Support").value_or(SupportSettings{});
}

SupportLinkLanguage SupportLinkPolicy::CurrentLanguage()
{
    // The device's language has to match the name of an enumerator; one that does not is treated
    // as English.
    return ParseEnum<SupportLinkLanguage>(Device::Language()).value_or(SupportLinkLanguage::English);
}

std::string SupportLinkPolicy::LanguagePath(SupportLinkLanguage language)
{
    // English and both Chinese variants share the page at the base address. The path brings its
    // own closing slash and relies on the base address ending in one.
    if (language == SupportLinkLanguage::Korean)
        return "ko/";
    return language == SupportLinkLanguage::Japanese ? "ja/" : "";
}

std::string SupportLinkPolicy::PrivacyUrl(SupportLinkLanguage language)
{
    return SupportSettings::Load().privacyBaseUrl + LanguagePath(language);
}

std::string SupportLinkPolicy::TermsUrl(SupportLinkLanguage language)
{
    return SupportSettings::Load().termsBaseUrl + LanguagePath(language);
}

void SupportLinkPolicy::OpenPrivacy()
{
    Device::OpenUrl(PrivacyUrl(CurrentLanguage()));
}

void SupportLinkPolicy::OpenTerms()
{
    Device::OpenUrl(TermsUrl(CurrentLanguage()));
}

void SupportMail::Contact(std::string_view context)
{
    // The context stands after a blank line below the body.
    const std::string body = context.empty() ? GetBody() : Format("{0}\n\n{1}", GetBody(), context);
    // The subject and body are escaped because they hold spaces, brackets and line breaks, and a
    // plain "&" in the context would cut the body short. The address goes in as it is.
    Device::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", SupportSettings::Load().mailAddress,
                           EscapeUri(GetSubject()), EscapeUri(body)));
}

std::string SupportMail::GetSubject()
{
    return Format("[Game Support][{0}] ({1})", Application::ProductName(), Device::Language());
}

std::string SupportMail::GetBody()
{
    const DeviceFacts& device = Device::Facts();
    const std::string userId = Server::GameServer::UserId();
    // The order here is the order in the mail. The battery and GPU lines carry fixed values, not
    // measurements.
    const std::vector<std::string> lines{
        "User ID : " + (userId.empty() ? "(not signed in)" : userId),
        "",
        "Device Model : " + device.model,
        "Device OS : " + device.operatingSystem,
        "Device Battery Level : " + ToString(UnknownBatteryLevel),
        "Device Memory Size : " + ToString(device.memoryMegabytes),
        "Device GPU Memory Size : " + ToString(UnknownGraphicsMemory),
        "",
        "Game Name : " + Application::ProductName(),
        "Game Version : " + Application::Version(),
        "Game Platform : " + device.platform,
        std::string(RuleLength, '-'),
        "",
        "",
        "Please describe your issue or question here.",
    };
    // The last line break lets the player's text, or the context, begin below the prompt.
    return Join(lines, "\n") + "\n";
}
} // namespace Pourwell::Account
