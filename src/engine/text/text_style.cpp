/*
 * Finds text styles by name in a library kept as engine state and first filled from the settings.
 * Lookups and definitions shorten their names in the same way, so a long material name and its
 * last part reach the same style. Results are copies, which a later definition does not change.
 */
#include "engine/text/text_style.h"

#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"

#include <map>

namespace Pourwell
{
namespace
{
constexpr std::string_view OutlineWord = "Outline ";
/// How far the lip hangs below the outline, in outline widths.
constexpr float LipDrop = 0.55f;

struct StyleLibrary
{
    StyleLibrary()
    {
        using Outlines = std::map<std::string, Color>;
        // Without settings the library starts empty. Keys are stored as written, so one containing
        // the outline word would never match a shortened name.
        for (const auto& [name, color] : Resources::LoadSettings<Outlines>("Settings/TextStyles").value_or(Outlines()))
            styles[name] = TextStyle::Outlined(color);
    }

    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, TextStyle, std::less<>> styles;
};

std::string_view ShortName(std::string_view name)
{
    // "Title Outline Blue" becomes "Blue"; a name without the word stays whole.
    const std::size_t word = name.rfind(OutlineWord);
    return word == std::string_view::npos ? name : name.substr(word + OutlineWord.size());
}
} // namespace

TextStyle TextStyle::Outlined(Color color, float width)
{
    return {
        .outlineColor = color, .outlineWidth = width, .shadowColor = color, .shadowOffset = {0.0f, -width * LipDrop}};
}

std::optional<TextStyle> TextStyle::TryFind(std::string_view name)
{
    const auto& styles = EngineState<StyleLibrary>().styles;
    const std::string_view shortName = ShortName(name);
    if (const auto found = styles.find(shortName); found != styles.end())
        return found->second;
    // An unknown name with a slash gives the plain style instead of a failure.
    const bool isPlainFontPath = shortName.find('/') != std::string_view::npos;
    return isPlainFontPath ? std::optional(TextStyle()) : std::nullopt;
}

TextStyle TextStyle::Named(std::string_view name)
{
    const std::optional<TextStyle> style = TryFind(name);
    if (!style)
        FailedLookups::Record("text style", name);
    return style.value_or(TextStyle());
}

void TextStyle::Define(std::string_view name, const TextStyle& style)
{
    EngineState<StyleLibrary>().styles[std::string(ShortName(name))] = style;
}
} // namespace Pourwell
