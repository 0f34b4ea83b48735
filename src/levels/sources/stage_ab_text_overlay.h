#pragma once

#include "levels/sources/stage_ab_session.h"

#include <functional>
#include <set>

namespace Pourwell::Core
{
/// Serves a group B player the B version of the stages that have one. A manifest or a text that is missing or
/// unreadable gives one warning, and the normal text is used.
class StageAbTextOverlay
{
public:
    using ManifestReader = std::function<std::optional<std::string>()>;
    using TextReader = std::function<std::optional<std::string>(int index)>;
    using WarningSink = std::function<void(const std::string& text)>;

    StageAbTextOverlay() = default;
    StageAbTextOverlay(const std::vector<int>& indices, TextReader readText, WarningSink warn);

    static StageAbTextOverlay Disabled() { return {}; }
    static StageAbTextOverlay Create(const StageAbSnapshot& snapshot, std::string_view manifestJson,
                                     TextReader readText, WarningSink warn);
    /// Reads the manifest only for group B.
    static StageAbTextOverlay CreateFromReader(const StageAbSnapshot& snapshot, const ManifestReader& readManifest,
                                               TextReader readText, WarningSink warn);

    std::optional<std::string> TryRead(int index);

private:
    /// A stage whose text turned out to be missing leaves the set.
    std::set<int> _indices;
    TextReader _readText;
    WarningSink _warn;
};

/// What the reader gives; nothing for an empty text or a file that cannot be read.
std::optional<std::string> ReadIfAvailable(const std::function<std::optional<std::string>()>& read);
} // namespace Pourwell::Core
