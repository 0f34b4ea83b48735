#pragma once

#include "base/format.h"
#include "localization/loc_key.h"

#include <memory>

namespace Pourwell
{
/// Where Loc looks first.
class ILocTextSource
{
public:
    virtual ~ILocTextSource() = default;

    /// The key's text in the current language.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

/// The chosen language's column of the text table. It has nothing until localization has started.
class EngineLocTextSource : public ILocTextSource
{
public:
    std::optional<std::string> Find(std::string_view key) const override;
};

/// Looks up what the player reads.
class Loc
{
public:
    /// In the current language; else in English; else the key itself, which is recorded as a failed lookup.
    static std::string Get(std::string_view key);

    /// The same with its holes filled. A translation with broken holes gives way to the English text.
    template <typename First, typename... Rest>
    static std::string Get(std::string_view key, const First& first, const Rest&... rest)
    {
        const std::initializer_list<FormatArg> list{FormatArg(first), FormatArg(rest)...};
        return GetFormatted(key, {list.begin(), list.size()});
    }

    /// Translates a text that a settings asset or a service gives in English. One that is not in the table stays as
    /// it is.
    static std::string FromEnglish(std::string_view english);
    static void SetSource(std::unique_ptr<ILocTextSource> source);

private:
    static std::string GetFormatted(std::string_view key, std::span<const FormatArg> args);
};
} // namespace Pourwell
