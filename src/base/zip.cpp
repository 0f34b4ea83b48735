/*
 * Reads zip archives through libzip and writes them by hand, byte by byte. The reader keeps the
 * archive's bytes beside the libzip handle, lists the entries once in its constructor, and
 * inflates one on request by its index. The writer deflates each file and grows two buffers side
 * by side, the file data and the directory, then joins them and adds the closing record. Time and
 * date are constants, so the output does not depend on the clock.
 */
#include "base/zip.h"

#include "base/compression.h"
#include "base/hashes.h"
#include "base/numbers.h"

#include <zip.h>

#include <array>

namespace Pourwell
{
namespace
{
constexpr std::size_t ChunkSize = 16384;
constexpr std::uint32_t LocalHeaderMark = 0x04034b50;
constexpr std::uint32_t DirectoryEntryMark = 0x02014b50;
constexpr std::uint32_t DirectoryEndMark = 0x06054b50;
constexpr int FormatVersion = 20;
constexpr int Utf8NamesFlag = 0x800;
constexpr int EarliestDate = 0x21;

// Appends a number as exactly sizeof(Width) bytes, lowest byte first as the zip format demands:
// 0x800 in 16 bits becomes 00 08. Callers name the width because it fixes the layout, whatever
// type the value has.
template <typename Width>
void Put(Bytes& bytes, std::integral auto value)
{
    const auto field = CheckedCast<Width>(value);
    for (std::size_t byte = 0; byte < sizeof(Width); ++byte)
        bytes.push_back(static_cast<std::uint8_t>(field >> (8 * byte)));
}

void Put(Bytes& bytes, ByteView more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// The fields that a file's own header and its directory entry share.
Bytes DescribeFile(const ZipFile& file, std::size_t packedSize)
{
    Bytes fields;
    for (const int field : {FormatVersion, Utf8NamesFlag, ZIP_CM_DEFLATE, /*time*/ 0, EarliestDate})
        Put<std::uint16_t>(fields, field);
    // The checksum covers the unpacked content, and the packed size goes before the unpacked one.
    Put<std::uint32_t>(fields, Crc32(AsBytes(file.content)));
    Put<std::uint32_t>(fields, packedSize);
    Put<std::uint32_t>(fields, file.content.size());
    Put<std::uint16_t>(fields, file.name.size());
    Put<std::uint16_t>(fields, /*extra field*/ 0);
    return fields;
}
} // namespace

// The order of the members matters: the handle reads from bytes, so it is declared last and
// destroyed first.
struct ZipReader::Archive
{
    Bytes bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> handle{nullptr, &zip_discard};
};

ZipReader::ZipReader(Bytes archive) : _archive(std::make_unique<Archive>(std::move(archive)))
{
    if (_archive->bytes.empty())
        throw ZipError("The archive is empty.");
    // The 0 tells libzip not to free the buffer, which stays ours. It must neither move nor change
    // while the handle is open.
    zip_source_t* source = zip_source_buffer_create(_archive->bytes.data(), _archive->bytes.size(), 0, nullptr);
    _archive->handle.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!_archive->handle)
    {
        // A successful open hands the source over to the handle; after a failed one it is still
        // ours to free.
        zip_source_free(source);
        throw ZipError("The archive is not a zip file.");
    }

    const auto count = CheckedCast<int>(zip_get_num_entries(_archive->handle.get(), 0));
    for (int index = 0; index < count; ++index)
    {
        zip_stat_t facts;
        if (zip_stat_index(_archive->handle.get(), static_cast<zip_uint64_t>(index), 0, &facts) != 0)
            throw ZipError("The archive's directory is damaged.");
        _entries.push_back({index, facts.name, facts.size});
    }
}

// Defined here because destroying the unique_ptr needs the complete Archive.
ZipReader::~ZipReader() = default;

std::string ZipReader::Read(const ZipEntry& entry, std::size_t maxBytes) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(_archive->handle.get(), static_cast<zip_uint64_t>(entry.index), 0), &zip_fclose);
    if (!file)
        throw ZipError("The entry cannot be opened: " + entry.name);

    std::string content;
    std::array<char, ChunkSize> chunk;
    while (const zip_int64_t length = zip_fread(file.get(), chunk.data(), chunk.size()))
    {
        if (length < 0)
            throw ZipError("The entry is damaged: " + entry.name);
        content.append(chunk.data(), static_cast<std::size_t>(length));
        // Counts the bytes really inflated, after each chunk, so memory passes the limit by at
        // most one chunk. With a limit of 20000, the first 16384 bytes pass and a full second
        // chunk throws; exactly 20000 bytes are accepted.
        if (content.size() > maxBytes)
            throw ZipLimitError("The entry is larger than allowed: " + entry.name);
    }
    return content;
}

Bytes WriteZip(const std::vector<ZipFile>& files)
{
    Bytes archive;
    Bytes directory;
    for (const ZipFile& file : files)
    {
        // An entry marked as deflated holds a raw deflate stream, without a zlib header or
        // trailer.
        const Bytes packed = Deflate(AsBytes(file.content));
        const Bytes description = DescribeFile(file, packed.size());

        Put<std::uint32_t>(directory, DirectoryEntryMark);
        Put<std::uint16_t>(directory, FormatVersion);
        Put(directory, description);
        Put<std::uint32_t>(directory, /*comment and disk*/ 0);
        Put<std::uint16_t>(directory, /*internal attributes*/ 0);
        Put<std::uint32_t>(directory, /*external attributes*/ 0);
        // This is where the file's local header will begin, so it must be read before the header
        // is appended below. After a first file with a 5-byte name and 100 packed bytes, the next
        // one starts at 4 + 26 + 5 + 100 = 135.
        Put<std::uint32_t>(directory, archive.size());
        Put(directory, AsBytes(file.name));

        Put<std::uint32_t>(archive, LocalHeaderMark);
        Put(archive, description);
        Put(archive, AsBytes(file.name));
        Put(archive, packed);
    }

    // Noted before the directory is appended, since that changes the archive's size.
    const std::size_t directoryStart = archive.size();
    Put(archive, directory);
    Put<std::uint32_t>(archive, DirectoryEndMark);
    Put<std::uint32_t>(archive, /*disks*/ 0);
    // The count appears twice, for this disk and for the whole archive, which are the same here.
    Put<std::uint16_t>(archive, files.size());
    Put<std::uint16_t>(archive, files.size());
    Put<std::uint32_t>(archive, directory.size());
    Put<std::uint32_t>(archive, directoryStart);
    Put<std::uint16_t>(archive, /*comment*/ 0);
    return archive;
}
} // namespace Pourwell
