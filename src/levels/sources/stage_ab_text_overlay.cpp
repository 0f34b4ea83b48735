/*
 * Supplies B texts for the stages that a manifest lists. The factories give a working overlay only
 * to a player in group B with a valid manifest, and a disabled one otherwise. TryRead then answers
 * by index, and nothing means that the caller should use its usual text.
 */
#include "levels/sources/stage_ab_text_overlay.h"

#include "base/errors.h"
#include "base/format.h"
#include "levels/sources/stage_ab_manifest.h"

namespace Pourwell::Core
{
StageAbTextOverlay::StageAbTextOverlay(const std::vector<int>& indices, TextReader readText, WarningSink warn)
    : _indices(indices.begin(), indices.end()), _readText(std::move(readText)), _warn(std::move(warn))
{
    // Tests the member, since the parameter has already been moved from.
    if (!_readText)
        throw ArgumentError("readText");
}

StageAbTextOverlay StageAbTextOverlay::Create(const StageAbSnapshot& snapshot, std::string_view manifestJson,
                                              TextReader readText, WarningSink warn)
{
    if (snapshot.EffectiveVariant != StageAbVariant::B)
        return Disabled();

    std::string error;
    if (const auto manifest = StageAbManifest::TryParse(manifestJson, error))
        return {manifest->Indices, std::move(readText), std::move(warn)};
    if (warn)
        warn("[StageAB] Overlay disabled: " + error);
    return Disabled();
}

StageAbTextOverlay StageAbTextOverlay::CreateFromReader(const StageAbSnapshot& snapshot,
                                                        const ManifestReader& readManifest, TextReader readText,
                                                        WarningSink warn)
{
    // Create checks this too, but here it spares a player in group A the reading of the manifest.
    if (snapshot.EffectiveVariant != StageAbVariant::B)
        return Disabled();
    // A manifest that cannot be read becomes empty text, which Create reports as a fault.
    return Create(snapshot, ReadIfAvailable(readManifest).value_or(""), std::move(readText), std::move(warn));
}

std::optional<std::string> StageAbTextOverlay::TryRead(int index)
{
    if (!_indices.contains(index))
        return std::nullopt;
    if (auto text = ReadIfAvailable([&] { return _readText(index); }))
        return text;

    // Dropped so that the level is tried and warned about once: with 3 and 8 listed, a failed 8
    // leaves only 3.
    _indices.erase(index);
    if (_warn)
        _warn(Format("[StageAB] Listed B level is missing, empty, or unreadable: AB/{0}.json", index));
    return std::nullopt;
}

std::optional<std::string> ReadIfAvailable(const std::function<std::optional<std::string>()>& read)
{
    try
    {
        std::optional<std::string> text = read();
        if (text && text->empty())
            text.reset();
        return text;
    }
    catch (const IoError&)
    {
        return std::nullopt;
    }
}
} // namespace Pourwell::Core
