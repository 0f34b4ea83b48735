/*
 * Holds the current language and answers text lookups in it. Start-up marks itself as done, loads
 * the list of locales from a settings asset and applies the resolved one, which is stored as the
 * player's preference and then announced to the listeners. Lookups read the language from the same
 * engine state, so they answer in English until a locale has been applied.
 */
#include "localization/localize_provider.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/device.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "localization/text_table.h"

namespace Pourwell
{
namespace
{
constexpr std::string_view ProviderPath = "SettingSO/LocalizeProvider";

struct ProviderAsset
{
    std::vector<std::string> locales;

    POURWELL_JSON_FIELDS(locales)
};

struct LanguageState
{
    std::vector<std::string> locales;
    std::string current{LocEnglish::LanguageCode};
    int currentIndex = 0;
    bool isInitialized = false;
};

LanguageState& State()
{
    return EngineState<LanguageState>();
}

// Gives -1 for a code that is not listed, which callers have to handle before using it as an
// index.
int IndexOfLocale(std::string_view code)
{
    const std::vector<std::string>& locales = State().locales;
    const auto found = std::ranges::find(locales, code);
    return found == locales.end() ? -1 : static_cast<int>(found - locales.begin());
}
} // namespace

std::string LocalizeProvider::ResolveLanguageCode()
{
    // A stored code is returned as it stands, even if it is no longer listed. InitProvider is what
    // checks it against the locales.
    if (std::string stored = Preferences::GetString(LangPrefKey); !stored.empty())
        return stored;
    const std::string& device = Device::Facts().languageCode;
    return device == "ko" || device == "ja" ? device : std::string(LocEnglish::LanguageCode);
}

void LocalizeProvider::InitProvider(std::vector<std::string> locales)
{
    State().locales = std::move(locales);
    const int resolved = IndexOfLocale(ResolveLanguageCode());
    // With the locales "en", "ko", "ja" and a resolved "ja" this applies index 2. If English is
    // not listed either, its -1 is raised to 0. For an empty list 0 is out of range too, so
    // nothing is applied, stored or announced.
    ChangeLocale(resolved >= 0 ? resolved : std::max(0, IndexOfLocale(LocEnglish::LanguageCode)));
}

const std::vector<std::string>& LocalizeProvider::AvailableLocales()
{
    return State().locales;
}

void LocalizeProvider::ApplyLocale(const std::string& locale)
{
    // The state has to change before the event is raised, because the listeners fetch their texts
    // in the new language during that call.
    State().current = locale;
    State().currentIndex = IndexOfLocale(locale);
    Preferences::SetString(LangPrefKey, locale);
    Preferences::Save();
    OnLanguageChanged.Raise();
}

void LocalizeProvider::ChangeLocale(int index)
{
    if (index >= 0 && index < CountOf(State().locales))
        ApplyLocale(State().locales[index]);
}

const std::string& LocalizeProvider::CurrentLanguage()
{
    return State().current;
}

int LocalizeProvider::CurrentLangIndex()
{
    return State().currentIndex;
}

std::string LocalizeProvider::GetString(std::string_view key)
{
    if (key.empty())
        return {};
    const std::string* text = TextTable::BuiltIn().Find(key, CurrentLanguage());
    // An empty text counts as a missing one, so an untranslated cell shows up as this message
    // instead of a blank label.
    if (!text || text->empty())
        return "Doesn't have Key : " + std::string(key);
    return ReplaceAll(*text, R"(\\)", "\n");
}

std::string LocalizeProvider::GetString(std::string_view key, int value)
{
    return Format(GetString(key), value);
}

std::string LocalizeProvider::GetString(std::string_view key, int value1, int value2)
{
    return Format(GetString(key), value1, value2);
}

void LocalizeInitializer::Initialized()
{
    // Set first, so that the labels which hear of the language below already get their texts in it.
    if (std::exchange(State().isInitialized, true))
        return;

    Guarded("[Localized] Start-up failed", [] {
        std::optional<ProviderAsset> asset = Resources::LoadSettings<ProviderAsset>(ProviderPath);
        if (!asset)
            return Log::Error("[Localized] LocalizeProvider Resources Load Fail!");
        LocalizeProvider::InitProvider(std::move(asset->locales));
        Log::Info("[Localized] Initialized");
    });
}

bool LocalizeInitializer::IsInitialized()
{
    return State().isInitialized;
}
} // namespace Pourwell
