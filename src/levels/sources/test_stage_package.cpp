/*
 * Checks a package of test stages twice: as a zip before anything is written, and as a folder
 * before it is used. ArchiveScan admits entries one by one, inflates them in memory within the
 * limits and hands back the files under their installed names; Extract then writes them.
 * ValidateDirectory checks the folder layout, the root levels, the B variants and finally the
 * manifest, since each of the last two is compared with what was gathered before it. A broken rule
 * throws, so a package is taken whole or not at all.
 */
#include "levels/sources/test_stage_package.h"

#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "base/zip.h"
#include "engine/tasks/task.h"
#include "levels/model/level_repository.h"
#include "levels/sources/stage_ab_manifest.h"
#include "levels/sources/test_stage_tables.h"

#include <map>
#include <set>

namespace Pourwell::Core
{
namespace
{
using Files::Path;

constexpr std::string_view VariantPrefix = "AB/";
constexpr std::string_view JsonExtension = ".json";
constexpr std::int64_t Mebibyte = 1024 * 1024;

template <typename... Args>
[[noreturn]] void Refuse(std::string_view format, const Args&... args)
{
    throw InvalidOperationError(Format(format, args...));
}

/// The index of a file name such as "12.json": no sign, no leading zero, at least 1.
std::optional<int> CanonicalIndexOf(const std::string& jsonFileName)
{
    // Callers check the extension first, so the name is long enough for this subtraction.
    const std::string stem = jsonFileName.substr(0, jsonFileName.size() - JsonExtension.size());
    const std::optional<int> index = ParseInt(stem);
    // Writing the number back must give the same text, so "012" cannot pass as 12. An empty
    // optional compares as less than 1, so it is not dereferenced here.
    return index >= 1 && ToString(*index) == stem ? index : std::nullopt;
}

bool IsIgnored(const std::string& name)
{
    // Only the first part of the path decides for the first two tests, so everything under
    // __MACOSX is skipped. The other two names must match the whole path, which means only files
    // at the root.
    const std::string top = Split(name, '/').front();
    return top == "__MACOSX" || top.starts_with("._") || EqualsIgnoreCase(name, ".DS_Store") ||
           EqualsIgnoreCase(name, "StageCatalog.json");
}

/// Goes through an archive and holds the files to install.
class ArchiveScan
{
public:
    ArchiveScan(Bytes archive, const TestStagePackageLimits& limits) : _zip(std::move(archive)), _limits(limits) {}

    std::vector<ZipFile> Run(const std::stop_token& cancel)
    {
        for (const ZipEntry& entry : _zip.Entries())
        {
            ThrowIfCancelled(cancel);
            // Names with backslashes are brought to one form, so that the checks below need to
            // know only "/". The entry keeps its own name for the messages.
            Admit(entry, ReplaceAll(entry.name, "\\", "/"));
        }
        // This has to wait until the loop ends, because the entries can come in any order.
        if (!_levels.contains(1))
            Refuse("Test-stage package must contain 1.json.");
        // The list is moved out, so a scan object is good for one run.
        return std::move(_files);
    }

private:
    void Admit(const ZipEntry& entry, const std::string& name)
    {
        // This comes before the ignore list, so an unsafe path refuses the package even when the
        // entry would have been skipped.
        if (!Files::IsSafeRelativePath(name))
            Refuse("Test-stage package entry escapes staging: {0}", name);
        // The entry for the AB folder itself is allowed, as it holds nothing to install. Any other
        // folder entry that is not ignored is refused below.
        if (IsIgnored(name) || name == VariantPrefix)
            return;
        if (entry.IsFolder())
            Refuse("Test-stage package contains an unexpected directory: {0}", entry.name);

        if (name == StageAbManifest::FileName)
            AdmitManifest(entry);
        else if (const TestStageTable* table = TestStageTables::Find(name))
            AdmitTable(*table, entry);
        else
            AdmitLevel(entry, name);
    }

    void AdmitManifest(const ZipEntry& entry)
    {
        // The exchange marks the manifest as seen and tells whether it was seen before, in one
        // step.
        if (std::exchange(_hasManifest, true))
            Refuse("Test-stage package contains duplicate StageAB.json.");
        _files.push_back({StageAbManifest::FileName, Inflate(entry)});
    }

    void AdmitTable(const TestStageTable& table, const ZipEntry& entry)
    {
        if (table.requiresInstalledName && entry.name != table.installedName)
            Refuse("Test-stage package must name it {0}: {1}", table.installedName, entry.name);
        // try_emplace keeps the name of the first entry, so that the refusal can show both names.
        const auto [first, isFirst] = _tableEntries.try_emplace(table.installedName, entry.name);
        if (table.single && !isFirst)
            Refuse("Test-stage package contains more than one {0}: {1}, {2}", table.description, first->second,
                   entry.name);
        const std::string text = Inflate(entry);
        // A table without a check of its own is accepted as it is.
        const std::vector<std::string> problems = table.problems ? table.problems(text) : std::vector<std::string>{};
        if (!problems.empty())
            Refuse("Test-stage {0}: {1}", entry.name, Join(problems, " / "));
        _files.push_back({table.installedName, text});
    }

    void AdmitLevel(const ZipEntry& entry, const std::string& name)
    {
        const bool isVariant = name.starts_with(VariantPrefix);
        const std::string fileName = name.substr(isVariant ? VariantPrefix.size() : 0);
        // The prefix is already cut off, so a slash that is left means a deeper folder, such as
        // "AB/old/3.json".
        if (Contains(fileName, "/"))
            Refuse("Test-stage package contains a nested payload: {0}", entry.name);
        if (!EndsWithIgnoreCase(fileName, JsonExtension))
            Refuse("Test-stage package contains unexpected file: {0}", entry.name);
        const std::optional<int> index = CanonicalIndexOf(fileName);
        if (!index)
            Refuse("Test-stage package has an invalid level filename: {0}", entry.name);
        // A and B levels have separate sets, so "3.json" and "AB/3.json" can stand together.
        // "3.json" and "3.JSON" share an index, and the second is refused.
        if (!(isVariant ? _variants : _levels).insert(*index).second)
            Refuse("Test-stage package contains duplicate {0}level {1}.", isVariant ? "B " : "", *index);

        // Levels are read back as "<index>.json", whatever the case of their extension in the archive.
        _files.push_back({Format("{0}{1}{2}", isVariant ? VariantPrefix : "", *index, JsonExtension), Inflate(entry)});
    }

    /// The limits hold for the size that an entry declares and for the bytes that it really has.
    std::string Inflate(const ZipEntry& entry)
    {
        // The count is taken before this file is added, so with a limit of 1024 the 1025th is
        // refused. Ignored entries do not reach this point and do not count.
        if (CountOf(_files) >= _limits.MaxPayloadEntries())
            Refuse("Test-stage package exceeds {0} payload entries.", _limits.MaxPayloadEntries());
        // The declared size can refuse an entry before any of it is inflated. It is only a claim,
        // so the real size is checked again after the read.
        CheckSize(entry, entry.declaredSize);

        std::string content;
        try
        {
            content = _zip.Read(entry, _limits.MaxEntryUncompressedBytes());
        }
        catch (const ZipLimitError&)
        {
            RefuseEntrySize(entry);
        }
        CheckSize(entry, content.size());
        // Added only after both checks have passed, so the total never goes over its limit and the
        // remainder in CheckSize never becomes negative.
        _totalBytes += std::ssize(content);
        return content;
    }

    void CheckSize(const ZipEntry& entry, std::uint64_t size) const
    {
        if (std::cmp_greater(size, _limits.MaxEntryUncompressedBytes()))
            RefuseEntrySize(entry);
        // Comparing with what is left avoids a sum that could overflow. With 125 MiB of 128 taken,
        // 3 MiB are left and a 4 MiB entry is refused. cmp_greater compares the unsigned size with
        // the signed limit correctly.
        if (std::cmp_greater(size, _limits.MaxTotalUncompressedBytes() - _totalBytes))
            Refuse("Test-stage package exceeds the total uncompressed size limit.");
    }

    [[noreturn]] static void RefuseEntrySize(const ZipEntry& entry)
    {
        Refuse("Test-stage entry {0} exceeds the uncompressed size limit.", entry.name);
    }

    ZipReader _zip;
    TestStagePackageLimits _limits;
    std::vector<ZipFile> _files;
    std::int64_t _totalBytes = 0;
    std::set<int> _levels;
    std::set<int> _variants;
    bool _hasManifest = false;
    /// The name in the archive of the first entry of each table, by its installed name.
    std::map<std::string, std::string> _tableEntries;
};

void ValidateFolders(const Path& folder)
{
    if (!Files::IsFolder(folder))
        Refuse("Test-stage cache does not exist.");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        // The walk is recursive, so a folder inside AB is refused as well; only AB directly under
        // the root may exist.
        if (entry.is_directory() && entry.path() != folder / StageAbManifest::VariantFolder)
            Refuse("Test-stage cache contains an unexpected nested directory.");
    }
}

/// Enters the index of a level file into the set. The kind is "B " for a variant.
int AdmitLevelFile(const std::string& shownName, std::string_view kind, std::set<int>& indices)
{
    if (!EndsWithIgnoreCase(shownName, JsonExtension))
        Refuse("Test-stage cache contains unexpected {0}file: {1}", kind, shownName);
    // A variant is shown with its "AB/" prefix, so only the last part of the path is parsed.
    const std::optional<int> index = CanonicalIndexOf(Path(shownName).filename().string());
    if (!index || !indices.insert(*index).second)
        Refuse("Test-stage cache has an invalid {0}level filename: {1}", kind, shownName);
    return *index;
}

void ValidateLevelFile(const Path& file, const std::string& shownName, int index, const LevelRepository& validator)
{
    const LevelData level = validator.Parse(Files::Read(file), shownName);
    // The index inside the file must agree with its name: a "7.json" that holds level 8 is
    // refused.
    if (level.Index != index)
        Refuse("Test-stage file {0} contains level index {1}.", shownName, level.Index);
}

void ValidateManifest(const Path& file, const std::vector<int>& variants)
{
    if (!Files::Exists(file))
    {
        // A package without B levels needs no manifest, but B levels without one are refused.
        if (!variants.empty())
            Refuse("Test-stage package has B levels but no StageAB.json.");
        return;
    }

    std::string error;
    const auto manifest = StageAbManifest::TryParse(Files::Read(file), error);
    if (!manifest)
        throw InvalidOperationError(error);
    // The lists are compared element by element. The variants come from the catalog in ascending
    // order, so a missing, extra or differently placed index is a mismatch.
    if (manifest->Indices != variants)
        Refuse("Test-stage StageAB.json does not match the AB folder.");
}
} // namespace

TestStagePackageLimits::TestStagePackageLimits(int maxPayloadEntries, std::int64_t maxEntryUncompressedBytes,
                                               std::int64_t maxTotalUncompressedBytes)
    : _maxPayloadEntries(maxPayloadEntries), _maxEntryUncompressedBytes(maxEntryUncompressedBytes),
      _maxTotalUncompressedBytes(maxTotalUncompressedBytes)
{
    if (maxPayloadEntries < 1)
        throw RangeError("maxPayloadEntries");
    if (maxEntryUncompressedBytes < 1)
        throw RangeError("maxEntryUncompressedBytes");
    if (maxTotalUncompressedBytes < 1)
        throw RangeError("maxTotalUncompressedBytes");
}

TestStagePackageLimits TestStagePackageLimits::Conservative()
{
    // At most 1024 files, 8 MiB for each and 128 MiB together, so sixteen files of the largest
    // size use up the total.
    return {1024, 8 * Mebibyte, 128 * Mebibyte};
}

TestStageCatalog::TestStageCatalog(std::vector<int> indices, std::vector<int> alternativeIndices)
    : _indices(std::move(indices)), _alternativeIndices(std::move(alternativeIndices))
{
    // Contains and ContainsAlternative use a binary search, which needs sorted lists.
    std::ranges::sort(_indices);
    std::ranges::sort(_alternativeIndices);
}

bool TestStageCatalog::Contains(int index) const
{
    return std::ranges::binary_search(_indices, index);
}

bool TestStageCatalog::ContainsAlternative(int index) const
{
    return std::ranges::binary_search(_alternativeIndices, index);
}

void TestStagePackage::Extract(Bytes archive, const Path& folder, const TestStagePackageLimits& limits,
                               const std::stop_token& cancel)
{
    // Run finishes before the first pass of the loop, so a refused entry leaves nothing written.
    // It returns the list by value, so the list outlives the temporary scan.
    for (const ZipFile& file : ArchiveScan(std::move(archive), limits).Run(cancel))
    {
        ThrowIfCancelled(cancel);
        const Path path = folder / file.name;
        // Creates the target folder for the first file, and the AB folder when a variant needs it.
        Files::CreateFolders(path.parent_path());
        Files::Write(path, file.content);
    }
}

TestStageCatalog TestStagePackage::ValidateDirectory(const Path& folder, const LevelRepository& validator,
                                                     const std::stop_token& cancel)
{
    ValidateFolders(folder);

    std::set<int> levels;
    for (const Path& file : Files::List(folder))
    {
        ThrowIfCancelled(cancel);
        const std::string name = file.filename().string();
        // The name is checked and its index entered before the file is read, because the arguments
        // are evaluated before the call. The manifest and the tables are not levels and are left
        // out.
        if (name != StageAbManifest::FileName && !TestStageTables::IsInstalledTable(name))
            ValidateLevelFile(file, name, AdmitLevelFile(name, "", levels), validator);
    }
    if (!levels.contains(1))
        Refuse("Test-stage cache must contain 1.json.");

    std::set<int> variants;
    for (const Path& file : Files::List(folder / StageAbManifest::VariantFolder))
    {
        ThrowIfCancelled(cancel);
        const std::string name = std::string(VariantPrefix) + file.filename().string();
        const int index = AdmitLevelFile(name, "B ", variants);
        // The root levels are all gathered by now, so the order of the files does not matter here.
        if (!levels.contains(index))
            Refuse("Test-stage B level {0} has no matching root A level.", index);
        ValidateLevelFile(file, name, index, validator);
    }

    TestStageCatalog catalog({levels.begin(), levels.end()}, {variants.begin(), variants.end()});
    ValidateManifest(folder / StageAbManifest::FileName, catalog.AlternativeIndices());
    return catalog;
}
} // namespace Pourwell::Core
