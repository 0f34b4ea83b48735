#pragma once

#include "app/static_event.h"

#include <string>
#include <vector>

namespace Pourwell
{
/// Chooses, stores and changes the language. A locale is its code, such as "ko".
class LocalizeProvider
{
public:
    static constexpr std::string_view LangPrefKey = "LocalizeLang";

    /// After every applied language, the one at start-up included.
    static inline StaticEvent<> OnLanguageChanged;

    /// The stored code; else "ko", "ja" or "en" by the device's language.
    static std::string ResolveLanguageCode();
    /// Takes the available locales and applies the resolved one; else English; else the first.
    static void InitProvider(std::vector<std::string> locales);
    static const std::vector<std::string>& AvailableLocales();

    static void ApplyLocale(const std::string& locale);
    /// Does nothing for an index outside the available locales.
    static void ChangeLocale(int index);
    static const std::string& CurrentLanguage();
    static int CurrentLangIndex();

    /// The current language's text without any fallback, two backslashes being a line break. Game code uses Loc.
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, int value);
    static std::string GetString(std::string_view key, int value1, int value2);
};

/// Starts localization at boot. Until then all texts are English.
class LocalizeInitializer
{
public:
    /// Runs once. A failure is logged and counts as done, which leaves the game in English.
    static void Initialized();
    static bool IsInitialized();
};
} // namespace Pourwell
