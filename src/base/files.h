#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// File access. Contents are bytes in a string. Failures throw IoError, and new files are the owner's alone.
namespace Pourwell::Files
{
using Path = std::filesystem::path;

bool Exists(const Path& path);
bool IsFolder(const Path& path);
std::string Read(const Path& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> TryRead(const Path& path);
/// The files directly in a folder, by name; none when the folder is missing.
std::vector<Path> List(const Path& folder);

void Write(const Path& path, std::string_view content);
/// Returns only once the content is on the disk.
void WriteSynced(const Path& path, std::string_view content);
void Append(const Path& path, std::string_view content);
/// Writes beside the file, syncs, and swaps: after a crash there is the old content or the new, never a mix.
void Replace(const Path& path, std::string_view content);
/// Atomically, over a file that is there, and synced.
void Rename(const Path& from, const Path& to);
/// Atomically, over a file that is there, with the folder left unsynced: for a rename that a synced one in the same
/// folder follows, whose sync makes both durable.
void RenameUnsynced(const Path& from, const Path& to);
/// Removes a file, or a folder with all in it. A missing one is no failure.
void Remove(const Path& path);
void CreateFolders(const Path& path);

/// Whether a name from outside stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view name);

/// For tests: called with the step's name ("read", "write", "sync", "rename", "remove") before each step of a file
/// operation, which it can fail by throwing. An empty hook removes it.
void SetFaultHook(std::function<void(std::string_view step, const Path& path)> hook);
} // namespace Pourwell::Files
