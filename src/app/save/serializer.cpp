#include "app/save/serializer.h"

#include "app/save/save_file_format.h"
#include "base/files.h"
#include "base/log.h"

namespace Pourwell
{
namespace
{
constexpr std::string_view TempSuffix = ".tmp";
constexpr std::string_view BackupSuffix = ".bak";
constexpr std::string_view DamagedSuffix = ".bad";
constexpr std::string_view DamagedBackupSuffix = ".bak.bad";
} // namespace

Serializer::Serializer(std::filesystem::path path) : _path(std::move(path)) {}

GlobalSave Serializer::Deserialize()
{
    if (!Files::Exists(_path))
        return DeserializeBackup();
    try
    {
        _loadedBytes = Files::Read(_path);
        _backupBytes = Files::TryRead(Companion(BackupSuffix));
        return SaveFileFormat::Read(*_loadedBytes);
    }
    catch (const Error& error)
    {
        Log::Error("[Serializer] Deserialize 실패: {0}\n경로: {1}", error, _path.string());
        _isFileDamaged = true;
        return DeserializeBackup();
    }
}

GlobalSave Serializer::DeserializeBackup()
{
    const std::filesystem::path backup = Companion(BackupSuffix);
    GlobalSave root;
    if (Files::Exists(backup))
    {
        Log::Warning("[Serializer] .bak에서 복구: {0}", backup.string());
        if (Guarded("[Serializer] .bak 복구도 실패", [&] { root = SaveFileFormat::Read(Files::Read(backup)); }))
            return root;
    }
    if (_isFileDamaged || Files::Exists(backup))
        SetUnreadableAside();
    else
        _wasMissing = true;
    return root;
}

/// Neither file can be read: both go where no later save replaces them, for support to look at.
void Serializer::SetUnreadableAside()
{
    _wasLost = true;
    Log::Warning("[Serializer] Neither the save nor its backup can be read; both are set aside, and the game starts "
                 "afresh.");
    const auto setAside = [this](std::string_view from, std::string_view to) {
        if (Files::Exists(Companion(from)))
            Files::Rename(Companion(from), Companion(to));
    };
    if (_isFileDamaged)
        Guarded("[Serializer] The damaged file stays", [&] { setAside("", DamagedSuffix); }, LogLevel::Warning);
    Guarded(
        "[Serializer] The damaged backup stays", [&] { setAside(BackupSuffix, DamagedBackupSuffix); },
        LogLevel::Warning);
    _isFileDamaged = Files::Exists(_path);
    _loadedBytes.reset();
    _backupBytes.reset();
}

void Serializer::SerializeOrThrow(const GlobalSave& root)
{
    const std::filesystem::path temp = Companion(TempSuffix);
    try
    {
        ReuseBackupAsTemp(temp);
        Files::WriteSynced(temp, SaveFileFormat::Write(root));
        // A damaged file must not replace the backup, which is the only good save until the second rename. Both
        // renames are in one folder, whose one sync after the second makes both durable: a crash before it leaves the
        // old file, or the old one aside and the new one synced in the temp file, or the new one, each readable.
        if (Files::Exists(_path))
            Files::RenameUnsynced(_path, Companion(_isFileDamaged ? DamagedSuffix : BackupSuffix));
        Files::Rename(temp, _path);
        _isFileDamaged = false;
    }
    catch (const std::exception&)
    {
        Guarded("[Serializer] The unfinished file stays", [&] { Files::Remove(temp); }, LogLevel::Warning);
        throw;
    }
}

/// The backup that this write replaces lends its file to the new content, so that no file is made, and none let go, in
/// each write: a file system takes longer to find room for a new file than to write into one it has. A damaged file
/// keeps its backup, the only good save until the write is done; a temporary file left by a write that did not end is
/// written into as it is.
void Serializer::ReuseBackupAsTemp(const std::filesystem::path& temp) const
{
    const std::filesystem::path backup = Companion(BackupSuffix);
    if (!_isFileDamaged && Files::Exists(_path) && Files::Exists(backup) && !Files::Exists(temp))
        Files::RenameUnsynced(backup, temp);
}

bool Serializer::Serialize(const GlobalSave& root)
{
    try
    {
        SerializeOrThrow(root);
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Error("[Serializer] Serialize 실패: {0}\n경로: {1}", error, _path.string());
        return false;
    }
}

void Serializer::Delete()
{
    Files::Remove(Companion(BackupSuffix));
    Files::Remove(_path);
}

std::optional<std::string> Serializer::RecoverRecord(int hash) const
{
    if (const std::optional<std::string>& damaged = _loadedBytes ? _loadedBytes : _backupBytes)
        Guarded("[Serializer] The damaged file was not copied",
                [&] { Files::Write(Companion(DamagedSuffix), *damaged); });
    if (!_backupBytes)
        return std::nullopt;

    GlobalSave backup;
    Guarded("[Serializer] .bak 복구도 실패", [&] { backup = SaveFileFormat::Read(*_backupBytes); });
    const SavedDataContainer* container = backup.Find(hash);
    return container ? std::optional(container->json) : std::nullopt;
}

std::filesystem::path Serializer::Companion(std::string_view suffix) const
{
    return std::filesystem::path(_path).concat(suffix);
}
} // namespace Pourwell
