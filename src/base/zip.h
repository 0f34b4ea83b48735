#pragma once

#include "base/bytes.h"
#include "base/errors.h"

#include <memory>

namespace Pourwell
{
/// An archive that is damaged, too large, or names a path outside itself.
class ZipError : public FormatError
{
public:
    using FormatError::FormatError;
};

/// An entry really inflates to more than its reader allowed.
class ZipLimitError : public ZipError
{
public:
    using ZipError::ZipError;
};

struct ZipEntry
{
    int index = 0;
    std::string name;
    /// What the archive claims; only reading tells the truth.
    std::uint64_t declaredSize = 0;

    bool IsFolder() const { return name.ends_with('/') || name.ends_with('\\'); }
};

/// Reads a zip archive held in memory. Everything throws ZipError.
class ZipReader
{
public:
    explicit ZipReader(Bytes archive);
    ~ZipReader();

    const std::vector<ZipEntry>& Entries() const { return _entries; }
    /// Stops with ZipLimitError as soon as the inflated bytes pass maxBytes.
    std::string Read(const ZipEntry& entry, std::size_t maxBytes) const;

private:
    struct Archive;

    std::unique_ptr<Archive> _archive;
    std::vector<ZipEntry> _entries;
};

struct ZipFile
{
    std::string name;
    std::string content;
};

/// An archive of these files. The same files always give the same bytes.
Bytes WriteZip(const std::vector<ZipFile>& files);
} // namespace Pourwell
