/*
 * Finds the text for a key and degrades in steps: first the current source, then the built-in
 * English, and last the key itself, which is also recorded as a failed lookup. The source lives in
 * the engine's state and can be replaced through SetSource; GetFormatted and FromEnglish build on
 * Get.
 */
#include "localization/loc.h"

#include "base/errors.h"
#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "localization/localize_provider.h"
#include "localization/text_table.h"

namespace Pourwell
{
namespace
{
struct LocState
{
    std::unique_ptr<ILocTextSource> source = std::make_unique<EngineLocTextSource>();
};
} // namespace

std::optional<std::string> EngineLocTextSource::Find(std::string_view key) const
{
    // Until a language is set up there is no answer, and Get goes on to English.
    if (!LocalizeInitializer::IsInitialized())
        return std::nullopt;
    const std::string* text = TextTable::BuiltIn().Find(key, LocalizeProvider::CurrentLanguage());
    return text ? std::optional(*text) : std::nullopt;
}

std::string Loc::Get(std::string_view key)
{
    if (key.empty())
        return {};
    // An empty text counts as missing.
    if (std::optional<std::string> text = EngineState<LocState>().source->Find(key); text && !text->empty())
        return std::move(*text);
    if (const std::string* english = LocEnglish::Find(key))
        return *english;
    FailedLookups::Record("text", key);
    return std::string(key);
}

std::string Loc::GetFormatted(std::string_view key, std::span<const FormatArg> args)
{
    const std::string text = Get(key);
    try
    {
        return FormatList(text, args);
    }
    catch (const FormatError&)
    {
        // Placeholders that do not fit the arguments fall back to the English text. If that fails
        // too, its exception reaches the caller; without an English text the unformatted one is
        // returned.
        const std::string* english = LocEnglish::Find(key);
        return english ? FormatList(*english, args) : text;
    }
}

std::string Loc::FromEnglish(std::string_view english)
{
    const std::string* key = TextTable::BuiltIn().KeyOfEnglish(english);
    return key ? Get(*key) : std::string(english);
}

void Loc::SetSource(std::unique_ptr<ILocTextSource> source)
{
    if (!source)
        throw ArgumentError("source is required.");
    EngineState<LocState>().source = std::move(source);
}
} // namespace Pourwell
