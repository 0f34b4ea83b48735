/*
 * Wraps POSIX calls and std::filesystem for work on whole files. Reading and writing go through an
 * OpenFile, which holds the descriptor for one call, while Replace builds on WriteSynced and then
 * Rename, in that order, so the new content is on disk before the name points to it. Operations
 * that change files report failure through Fail as an IoError, whereas queries such as Exists
 * answer false. The one shared state is faultHook, which BeginStep calls ahead of the steps.
 */
#include "base/files.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace Pourwell::Files
{
namespace
{
constexpr std::size_t ChunkSize = 65536;

// Empty unless SetFaultHook fills it. It is read without a lock, so set it while no other thread
// does file work.
std::function<void(std::string_view, const Path&)> faultHook;

void BeginStep(std::string_view step, const Path& path)
{
    if (faultHook)
        faultHook(step, path);
}

// The default code is evaluated at the call, so errno is captured before formatting the message
// can change it. Callers holding a std::error_code must pass it, as errno may then say something
// else.
[[noreturn]] void Fail(std::string_view verb, const Path& path, std::error_code code = {errno, std::system_category()})
{
    throw IoError(Format("Could not {0} '{1}': {2}", verb, path.string(), code.message()));
}

class OpenFile
{
public:
    // The mode counts only when O_CREAT makes a new file; an existing one keeps its permissions.
    // When opening fails the constructor throws, so the destructor never closes a negative
    // descriptor.
    OpenFile(const Path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        if (_descriptor < 0)
            Fail("open", path);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const
    {
        BeginStep("read", _path);
        std::string content;
        std::array<char, ChunkSize> chunk;
        // Zero means end of file and ends the loop. A failure is -1, which still enters the body,
        // where an interrupted read is simply tried again.
        while (const ssize_t length = read(_descriptor, chunk.data(), chunk.size()))
        {
            if (length > 0)
                content.append(chunk.data(), static_cast<std::size_t>(length));
            else if (errno != EINTR)
                Fail("read", _path);
        }
        return content;
    }

    void WriteAll(std::string_view content) const
    {
        BeginStep("write", _path);
        while (!content.empty())
        {
            // A write may take fewer bytes than offered, so the loop drops what was taken and
            // offers the rest.
            const ssize_t length = write(_descriptor, content.data(), content.size());
            if (length >= 0)
                content.remove_prefix(static_cast<std::size_t>(length));
            else if (errno != EINTR)
                Fail("write", _path);
        }
    }

    bool TrySync() const { return fsync(_descriptor) == 0; }

private:
    Path _path;
    int _descriptor;
};

/// The rename has happened by now, so a folder that cannot be synced is no failure of it.
void SyncFolderOf(const Path& path)
{
    const int folder = open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}
} // namespace

bool Exists(const Path& path)
{
    // With an error code the query doesn't throw: a path that cannot be examined counts as absent.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool IsFolder(const Path& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::string Read(const Path& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryRead(const Path& path)
{
    try
    {
        // The file can vanish or prove unreadable after the check, so the catch is needed as well.
        return Exists(path) ? std::optional(Read(path)) : std::nullopt;
    }
    catch (const IoError&)
    {
        return std::nullopt;
    }
}

std::vector<Path> List(const Path& folder)
{
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    {
        if (entry.is_regular_file(ignored))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void Write(const Path& path, std::string_view content)
{
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(content);
}

void WriteSynced(const Path& path, std::string_view content)
{
    // Named, so that the descriptor stays open until the sync is done.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(content);
    BeginStep("sync", path);
    if (!file.TrySync())
        Fail("sync", path);
}

void Append(const Path& path, std::string_view content)
{
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void Replace(const Path& path, std::string_view content)
{
    // "a.cfg" is written as "a.cfg.tmp" in the same folder, because rename cannot cross file
    // systems. If writing fails, the target is still untouched.
    const Path aside = path.string() + ".tmp";
    WriteSynced(aside, content);
    Rename(aside, path);
}

void Rename(const Path& from, const Path& to)
{
    RenameUnsynced(from, to);
    SyncFolderOf(to);
}

void RenameUnsynced(const Path& from, const Path& to)
{
    BeginStep("rename", from);
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

void Remove(const Path& path)
{
    BeginStep("remove", path);
    std::error_code code;
    std::filesystem::remove_all(path, code);
    if (code)
        Fail("remove", path, code);
}

void CreateFolders(const Path& path)
{
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code)
        Fail("create", path, code);
}

bool IsSafeRelativePath(std::string_view name)
{
    // Backslashes become slashes first, so "a\..\b" splits into "a", ".." and "b" and is refused.
    // Only a whole ".." segment counts: "a..b" passes.
    const std::string path = ReplaceAll(name, "\\", "/");
    if (path.empty() || path.starts_with('/') || Contains(path, ":") || path.find('\0') != std::string::npos)
        return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

void SetFaultHook(std::function<void(std::string_view step, const Path& path)> hook)
{
    faultHook = std::move(hook);
}
} // namespace Pourwell::Files
