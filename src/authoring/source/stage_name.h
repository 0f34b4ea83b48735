#pragma once

#include <compare>
#include <optional>
#include <string>

namespace Pourwell::Authoring
{
/// Names a shipped stage and its files: "12", or "12b" for the B variant.
struct StageName
{
    static constexpr int FirstFallbackIndex = 8001;
    static constexpr int LastFallbackIndex = 8999;

    int Index = 0;
    bool IsVariantB = false;

    /// Throws FormatError.
    static StageName Parse(std::string_view text);

    auto operator<=>(const StageName&) const = default;
    std::string ToString() const;

    bool IsMain() const { return Index < FirstFallbackIndex; }
    bool IsFallback() const { return Index >= FirstFallbackIndex && Index <= LastFallbackIndex; }

    /// Paths below the assets folder.
    std::string SourcePath() const;
    std::string SolutionPath() const;
};
} // namespace Pourwell::Authoring
