#pragma once

#include "base/enum.h"
#include "base/json.h"

namespace Pourwell::Account
{
/// The publisher's addresses.
struct SupportSettings
{
    static SupportSettings Load();

    /// Both end in a slash.
    std::string privacyBaseUrl;
    std::string termsBaseUrl;
    std::string mailAddress;
    /// The app's identifier is added to it.
    std::string storePageUrl;

    POURWELL_JSON_FIELDS(privacyBaseUrl, termsBaseUrl, mailAddress, storePageUrl)
};

POURWELL_ENUM(SupportLinkLanguage, English, Korean, Japanese, ChineseTraditional, ChineseSimplified);

/// The policy pages, in the device's language where they have it.
namespace SupportLinkPolicy
{
SupportLinkLanguage CurrentLanguage();
std::string LanguagePath(SupportLinkLanguage language);
std::string PrivacyUrl(SupportLinkLanguage language);
std::string TermsUrl(SupportLinkLanguage language);
void OpenPrivacy();
void OpenTerms();
} // namespace SupportLinkPolicy

/// A mail to the support, with the facts of the device and the account filled in.
namespace SupportMail
{
/// Opens it in the mail app. The context goes at its end.
void Contact(std::string_view context = {});
std::string GetSubject();
std::string GetBody();
} // namespace SupportMail
} // namespace Pourwell::Account
