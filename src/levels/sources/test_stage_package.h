#pragma once

// What a package of test stages may hold, as a zip and as an installed folder.

#include "base/bytes.h"

#include <filesystem>
#include <stop_token>

namespace Pourwell::Core
{
class LevelRepository;

/// The sizes are those of the inflated files.
class TestStagePackageLimits
{
public:
    /// Throws RangeError for a limit below 1.
    TestStagePackageLimits(int maxPayloadEntries, std::int64_t maxEntryUncompressedBytes,
                           std::int64_t maxTotalUncompressedBytes);

    static TestStagePackageLimits Conservative();

    int MaxPayloadEntries() const { return _maxPayloadEntries; }
    std::int64_t MaxEntryUncompressedBytes() const { return _maxEntryUncompressedBytes; }
    std::int64_t MaxTotalUncompressedBytes() const { return _maxTotalUncompressedBytes; }

private:
    int _maxPayloadEntries;
    std::int64_t _maxEntryUncompressedBytes;
    std::int64_t _maxTotalUncompressedBytes;
};

/// The levels of a package, and those of them that have a B variant, each ascending.
class TestStageCatalog
{
public:
    explicit TestStageCatalog(std::vector<int> indices, std::vector<int> alternativeIndices = {});

    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<int>& AlternativeIndices() const { return _alternativeIndices; }
    bool Contains(int index) const;
    bool ContainsAlternative(int index) const;

private:
    std::vector<int> _indices;
    std::vector<int> _alternativeIndices;
};

namespace TestStagePackage
{
/// Checks every entry, and only then writes the files into the folder.
void Extract(Bytes archive, const std::filesystem::path& folder, const TestStagePackageLimits& limits,
             const std::stop_token& cancel);
/// Checks every file of an extracted package, and validates every level.
TestStageCatalog ValidateDirectory(const std::filesystem::path& folder, const LevelRepository& validator,
                                   const std::stop_token& cancel = {});
} // namespace TestStagePackage
} // namespace Pourwell::Core
