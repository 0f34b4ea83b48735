/*
 * Builds the new pack in a ".new" sibling of the live folder, then swaps it in with two renames
 * that park the old pack as ".old". RecoverPack settles those siblings after an installation and
 * should also run before one, as Fetch does, so that no leftover ".old" is in the way.
 */
#include "server/resources/pack_installer.h"

#include "base/files.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/zip.h"

namespace Pourwell::Server
{
namespace
{
constexpr std::size_t MaxUnpackedBytes = 1024 * 1024 * 1024;

Files::Path StagingOf(const Files::Path& folder)
{
    return folder.string() + ".new";
}

Files::Path BackupOf(const Files::Path& folder)
{
    return folder.string() + ".old";
}

bool IsJunk(const std::string& full)
{
    const std::string name = Split(TrimEnd(full, "/"), '/').back();
    return full.starts_with("__MACOSX/") || name == ".DS_Store" || name.starts_with("._");
}

/// With its "/"; empty unless all entries lie in one folder.
std::string CommonRoot(const ZipReader& zip)
{
    // Empty at first, so the first entry sets it and later ones must begin with it: "Stage/a.json"
    // and "Stage/img/b.png" give "Stage/", while a top-level "readme.txt" gives an empty result.
    std::string root;
    for (const ZipEntry& entry : zip.Entries())
    {
        if (IsJunk(entry.name))
            continue;
        const std::size_t slash = entry.name.find('/');
        if (slash == std::string::npos || !entry.name.starts_with(root))
            return {};
        root = entry.name.substr(0, slash + 1);
    }
    return root;
}

void Unpack(const ZipReader& zip, const Files::Path& folder)
{
    const std::string root = CommonRoot(zip);
    // One budget for the whole archive: a first file of 300 MiB leaves 724 MiB for the rest.
    std::size_t room = MaxUnpackedBytes;
    for (const ZipEntry& entry : zip.Entries())
    {
        if (IsJunk(entry.name) || entry.IsFolder())
            continue;
        const std::string relative = entry.name.substr(root.size());
        if (!Files::IsSafeRelativePath(relative))
            continue;
        const std::string content = zip.Read(entry, room);
        room -= content.size();
        Files::CreateFolders((folder / relative).parent_path());
        Files::Write(folder / relative, content);
    }
}
} // namespace

void InstallPack(Bytes archive, const std::filesystem::path& folder)
{
    const ZipReader zip(std::move(archive));
    const Files::Path staging = StagingOf(folder);
    // Runs on success and on a throw alike. If the second rename fails, this moves ".old" back;
    // after a success it just removes the leftovers.
    const ScopeExit tidy([&] { Guarded("[ServerResource] cleanup", [&] { RecoverPack(folder); }, LogLevel::Warning); });

    Files::Remove(staging);
    Files::CreateFolders(staging);
    const bool hadPack = Files::Exists(folder);
    // Starting from the old files keeps those that the archive does not contain.
    if (hadPack)
        std::filesystem::copy(folder, staging, std::filesystem::copy_options::recursive);
    Unpack(zip, staging);

    if (hadPack)
        Files::Rename(folder, BackupOf(folder));
    Files::Rename(staging, folder);
}

void RecoverPack(const std::filesystem::path& folder)
{
    // Restoring must come first, because the next step deletes ".old", which may be the one
    // complete pack left.
    if (!Files::Exists(folder) && Files::Exists(BackupOf(folder)))
        Files::Rename(BackupOf(folder), folder);
    Files::Remove(BackupOf(folder));
    Files::Remove(StagingOf(folder));
}
} // namespace Pourwell::Server
