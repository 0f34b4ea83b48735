#pragma once

#include "app/save/global_save.h"

#include <filesystem>
#include <optional>

namespace Pourwell
{
/// Reads and writes one save file with its companions: ".tmp" (a write in progress), ".bak" (the save before),
/// ".bad" (the last file found damaged) and ".bak.bad" (a backup that was found damaged as well). Whenever a write
/// stops, the file or its backup holds a whole save.
class Serializer
{
public:
    explicit Serializer(std::filesystem::path path);

    /// The file; else its backup; else an empty root. When neither of the two that are there can be read, both are
    /// set aside, and WasLost tells it.
    GlobalSave Deserialize();
    /// A save was there at the last Deserialize, and nothing of it could be read.
    bool WasLost() const { return _wasLost; }
    /// Neither the file nor its backup was there at the last Deserialize.
    bool WasMissing() const { return _wasMissing; }
    /// Throws what went wrong, after removing the unfinished file.
    void SerializeOrThrow(const GlobalSave& root);
    /// Logs what went wrong and answers false.
    bool Serialize(const GlobalSave& root);
    /// Deletes the backup too, which would otherwise bring the save back.
    void Delete();

    /// For a record whose text cannot be read: keeps a copy of the file as it was loaded, and gives the text that the
    /// backup had for the record then.
    std::optional<std::string> RecoverRecord(int hash) const;

private:
    GlobalSave DeserializeBackup();
    void SetUnreadableAside();
    void ReuseBackupAsTemp(const std::filesystem::path& temp) const;
    std::filesystem::path Companion(std::string_view suffix) const;

    std::filesystem::path _path;
    // Both as found at load: a record may be fetched only after later saves have replaced the files.
    std::optional<std::string> _loadedBytes;
    std::optional<std::string> _backupBytes;
    bool _isFileDamaged = false;
    bool _wasLost = false;
    bool _wasMissing = false;
};
} // namespace Pourwell
