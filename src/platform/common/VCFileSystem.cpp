/*
 * Keeps numbered blocks of bytes in one container file made of a header, the data and a directory
 * that the header points at. OpenFileSystem checks the directory and loads it into m_entries;
 * reads, writes and deletes then go through that map, and m_bDirty tells that it differs from the
 * directory on disk. WriteFile appends at m_end, so the saved directory stays valid until
 * CloseFileSystem has WriteDirectory store a new one. With no container open the map is empty,
 * which makes lookups fail without a test of their own.
 */
#include "platform/common/VCFileSystem.h"

#include <cstdio>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCCRC32.h"

namespace {

// Header: magic, version, directory offset, entry count, directory CRC-32,
// then zeros. Entry: number, length, offset, date. All little-endian.
constexpr char kMagic[4] = {'T', 'Z', 'F', 'S'};
constexpr std::uint32_t kVersion = 1;

// Appends exactly sizeof(T) bytes, so the type named at each call fixes the layout on disk.
template <typename T> void Put(QByteArray& bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

// Checks no bounds: ReadDirectory makes sure of the header's and the directory's size before it
// calls this.
template <typename T> T Get(const char* data)
{
    return qFromLittleEndian<T>(data);
}

} // namespace

VCFileSystem::~VCFileSystem()
{
    CloseFileSystem();
}

// Leaves m_nGrowKiB alone, so a grow size set once also holds for containers opened later.
void VCFileSystem::Reset()
{
    m_entries.clear();
    m_directoryOffset = kHeaderSize;
    m_end = kHeaderSize;
    m_allocated = kHeaderSize;
    m_bDirty = false;
}

bool VCFileSystem::OpenFileSystem(const CString& path, bool create)
{
    CloseFileSystem();
    Reset();
    m_file.setFileName(path.ToQString());
    const bool exists = m_file.exists();
    if (!exists && !create)
        return false;
    if (!m_file.open(QIODevice::ReadWrite))
        return false;
    // Opening a missing file for writing leaves an empty one, so a new container and an existing
    // empty file both arrive here.
    if (m_file.size() == 0) {
        if (create && CreateEmpty())
            return true;
        m_file.close();
        return false;
    }
    if (!ReadDirectory()) {
        m_file.close();
        // ReadDirectory may have filled part of m_entries before it failed.
        Reset();
        return false;
    }
    return true;
}

bool VCFileSystem::CreateEmpty()
{
    // Describes a directory of zero entries starting at offset 32, straight behind the header.
    const QByteArray header = EncodeHeader(kHeaderSize, 0, VCCRC32::DataCRC32(nullptr, 0));
    if (m_file.write(header) != header.size() || !m_file.flush())
        return false;
    return true;
}

// Fills m_entries as it checks, but sets the offsets only after every check has passed. On failure
// the caller has to call Reset.
bool VCFileSystem::ReadDirectory()
{
    const std::uint64_t size = std::uint64_t(m_file.size());
    if (size < std::uint64_t(kHeaderSize))
        return false;
    m_file.seek(0);
    const QByteArray header = m_file.read(kHeaderSize);
    if (header.size() != kHeaderSize || std::memcmp(header.constData(), kMagic, 4) != 0 ||
        Get<std::uint32_t>(header.constData() + 4) != kVersion)
        return false;
    const std::uint64_t directoryOffset = Get<std::uint64_t>(header.constData() + 8);
    const std::uint32_t count = Get<std::uint32_t>(header.constData() + 16);
    const std::uint32_t crc = Get<std::uint32_t>(header.constData() + 20);
    const std::uint64_t directorySize = std::uint64_t(count) * kEntrySize;
    // The offset is compared with size first, so the subtraction cannot wrap. With a size of 80
    // and an offset of 32, two entries need 48 bytes and just fit; three need 72 and are refused.
    if (directoryOffset < std::uint64_t(kHeaderSize) || directoryOffset > size ||
        directorySize > size - directoryOffset)
        return false;
    m_file.seek(qint64(directoryOffset));
    const QByteArray directory = m_file.read(qint64(directorySize));
    if (std::uint64_t(directory.size()) != directorySize ||
        VCCRC32::DataCRC32(directory.constData(), std::size_t(directory.size())) != crc)
        return false;

    // Every piece lies behind the header inside the file, and no two
    // overlap (the directory is one of them).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;
    pieces.emplace_back(directoryOffset, directoryOffset + directorySize);
    for (std::uint32_t i = 0; i < count; ++i) {
        const char* row = directory.constData() + std::size_t(i) * kEntrySize;
        const std::uint32_t number = Get<std::uint32_t>(row);
        Entry entry;
        entry.length = Get<std::uint32_t>(row + 4);
        entry.offset = Get<std::uint64_t>(row + 8);
        entry.date = Get<std::int64_t>(row + 16);
        if (entry.offset < std::uint64_t(kHeaderSize) || entry.offset > size ||
            entry.length > size - entry.offset)
            return false;
        // A number listed twice makes the whole container invalid, since the map could hold only
        // one of the two entries.
        if (!m_entries.emplace(number, entry).second)
            return false;
        if (entry.length > 0)
            pieces.emplace_back(entry.offset, entry.offset + entry.length);
    }
    std::sort(pieces.begin(), pieces.end());
    // After sorting by start, comparing neighbours is enough. Pieces may touch: 32 to 132 followed
    // by 132 to 200 passes, while a second piece starting at 131 fails.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].first < pieces[i - 1].second)
            return false;

    m_directoryOffset = directoryOffset;
    // A process killed before it closed may have left data behind the
    // directory; new data goes after all of it.
    m_end = size;
    m_allocated = size;
    return true;
}

bool VCFileSystem::CloseFileSystem()
{
    if (!m_file.isOpen())
        return true;
    // A container without changes is closed without a write. When the directory cannot be written,
    // the changes are dropped with the map by Reset.
    bool ok = true;
    if (m_bDirty)
        ok = WriteDirectory();
    m_file.close();
    Reset();
    return ok;
}

QByteArray VCFileSystem::EncodeHeader(std::uint64_t directoryOffset, std::uint32_t count, std::uint32_t crc)
{
    QByteArray header(kMagic, 4);
    Put<std::uint32_t>(header, kVersion);
    Put<std::uint64_t>(header, directoryOffset);
    Put<std::uint32_t>(header, count);
    Put<std::uint32_t>(header, crc);
    // The fields take 4 + 4 + 8 + 4 + 4 = 24 bytes, so 8 zeros fill the header up to 32.
    // ReadDirectory reads the same fields at 4, 8, 16 and 20.
    header.append(kHeaderSize - header.size(), '\0');
    return header;
}

QByteArray VCFileSystem::EncodeDirectory() const
{
    QByteArray directory;
    directory.reserve(int(m_entries.size()) * kEntrySize);
    // Each row is 4 + 4 + 8 + 8 = 24 bytes, which must equal kEntrySize and match the positions
    // ReadDirectory reads from. The map puts the rows in ascending order of number.
    for (const auto& [number, entry] : m_entries) {
        Put<std::uint32_t>(directory, number);
        Put<std::uint32_t>(directory, entry.length);
        Put<std::uint64_t>(directory, entry.offset);
        Put<std::int64_t>(directory, entry.date);
    }
    return directory;
}

bool VCFileSystem::WriteDirectory()
{
    // The directory goes behind all data, is synced, and only then does the
    // header point at it.
    const QByteArray directory = EncodeDirectory();
    const std::uint64_t offset = m_end;
    if (!m_file.seek(qint64(offset)) || m_file.write(directory) != directory.size() || !m_file.flush())
        return false;
    const QByteArray header =
        EncodeHeader(offset, std::uint32_t(m_entries.size()),
                     VCCRC32::DataCRC32(directory.constData(), std::size_t(directory.size())));
    if (!m_file.seek(0) || m_file.write(header) != header.size() || !m_file.flush())
        return false;
    m_directoryOffset = offset;
    m_end = offset + std::uint64_t(directory.size());
    // Cuts off the space WriteFile grew ahead. Left in place, it would count as used at the next
    // open, because ReadDirectory takes the file size as m_end.
    m_file.resize(qint64(m_end));
    m_allocated = m_end;
    m_bDirty = false;
    return true;
}

// Stores the data first and changes the entry last, so after a failure the number still leads to
// its earlier data and m_end has not moved. The bytes of a replaced sub-file stay behind as a gap.
bool VCFileSystem::WriteFile(std::uint32_t number, const void* data, std::uint32_t length)
{
    if (!m_file.isOpen() || (data == nullptr && length != 0))
        return false;
    Entry entry;
    entry.offset = m_end;
    entry.length = length;
    if (length > 0) {
        const std::uint64_t newEnd = m_end + length;
        if (newEnd > m_allocated) {
            // Growing ahead saves a resize on later writes. With m_end at 32, 100 bytes to write
            // and a grow size of 64, the file is resized to 132 + 65536 = 65668 bytes, and writes
            // ending within that need no further resize.
            const std::uint64_t grown = newEnd + std::uint64_t(m_nGrowKiB) * 1024;
            if (!m_file.resize(qint64(grown)))
                return false;
            m_allocated = grown;
        }
        if (!m_file.seek(qint64(m_end)) ||
            m_file.write(static_cast<const char*>(data), length) != qint64(length))
            return false;
        m_end = newEnd;
    }
    // A replaced sub-file keeps its date; a new one starts with 0 until SetFileDate is called.
    const auto found = m_entries.find(number);
    if (found != m_entries.end())
        entry.date = found->second.date;
    m_entries[number] = entry;
    m_bDirty = true;
    return true;
}

std::vector<std::uint32_t> VCFileSystem::GetFileNumbers() const
{
    std::vector<std::uint32_t> numbers;
    numbers.reserve(m_entries.size());
    for (const auto& [number, entry] : m_entries)
        numbers.push_back(number);
    return numbers;
}

std::uint32_t VCFileSystem::GetUnusedFile() const
{
    std::uint32_t number = 1;
    // Walks the ascending numbers for as long as they have no gap: 1, 2, 4 gives 3. Starting at 1
    // passes over a sub-file numbered 0.
    for (auto it = m_entries.lower_bound(1); it != m_entries.end() && it->first == number; ++it)
        ++number;
    return number;
}

bool VCFileSystem::SetFileDate(std::uint32_t number, std::int64_t time)
{
    const auto found = m_entries.find(number);
    if (found == m_entries.end())
        return false;
    found->second.date = time;
    m_bDirty = true;
    return true;
}

std::int64_t VCFileSystem::GetFileDate(std::uint32_t number) const
{
    const auto found = m_entries.find(number);
    // The result 0 can also mean a sub-file whose date was never set.
    return found == m_entries.end() ? 0 : found->second.date;
}

std::uint32_t VCFileSystem::GetFileLength(std::uint32_t number) const
{
    const auto found = m_entries.find(number);
    return found == m_entries.end() ? 0 : found->second.length;
}

std::uint32_t VCFileSystem::ReadFile(std::uint32_t number, void* buffer, std::uint32_t length)
{
    const auto found = m_entries.find(number);
    if (!m_file.isOpen() || found == m_entries.end() || buffer == nullptr)
        return 0;
    // A buffer longer than the sub-file must not draw in the bytes of whatever lies behind it.
    const std::uint32_t wanted = std::min(length, found->second.length);
    if (wanted == 0 || !m_file.seek(qint64(found->second.offset)))
        return 0;
    const qint64 read = m_file.read(static_cast<char*>(buffer), wanted);
    return read < 0 ? 0 : std::uint32_t(read);
}

// Removes only the entry; the data stays in the file, unused, until DefragmentFileSystem rewrites
// it.
bool VCFileSystem::DeleteFile(std::uint32_t number)
{
    if (m_entries.erase(number) == 0)
        return false;
    m_bDirty = true;
    return true;
}

// Sorts the pieces by position and counts those that don't start where the one before ended.
// Sub-files at 32 to 132 and 232 to 332 with the directory at 332 give one of three apart, so 33.
int VCFileSystem::FragmentationLevel() const
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;
    for (const auto& [number, entry] : m_entries)
        if (entry.length > 0)
            pieces.emplace_back(entry.offset, entry.offset + entry.length);
    // Unsaved changes put the directory at the end when it is written.
    const std::uint64_t directorySize = std::uint64_t(m_entries.size()) * kEntrySize;
    if (m_bDirty)
        pieces.emplace_back(m_end, m_end + directorySize);
    else
        pieces.emplace_back(m_directoryOffset, m_directoryOffset + directorySize);
    std::sort(pieces.begin(), pieces.end());
    int apart = 0;
    std::uint64_t previousEnd = kHeaderSize;
    for (const auto& [start, end] : pieces) {
        if (start != previousEnd)
            ++apart;
        previousEnd = end;
    }
    // The directory is a piece even when it has no entries, so the divisor is at least 1.
    return int(std::uint64_t(apart) * 100 / pieces.size());
}

// If a 100-byte sub-file in a new container is replaced by another of 100 bytes, m_end is 232 and
// the directory adds 24. Live are 124 of the 224 bytes behind the header, which gives 55. An empty
// container counts as 100.
int VCFileSystem::OccupancyLevel() const
{
    std::uint64_t live = std::uint64_t(m_entries.size()) * kEntrySize;
    for (const auto& [number, entry] : m_entries)
        live += entry.length;
    // The file as it stands once closed: unsaved changes add a directory
    // behind the data; a closed file may hold data behind its directory
    // that a process killed before closing left.
    const std::uint64_t total = m_bDirty ? m_end + std::uint64_t(m_entries.size()) * kEntrySize : m_end;
    const std::uint64_t area = total - kHeaderSize;
    return area == 0 ? 100 : int(live * 100 / area);
}

// Builds the whole new container in memory, in ascending order of number, so it needs room for all
// live data at once. Unsaved changes are included, as the entries come from the map and not from
// the directory on disk.
bool VCFileSystem::DefragmentFileSystem()
{
    if (!m_file.isOpen())
        return false;
    QByteArray data;
    std::map<std::uint32_t, Entry> packed;
    std::uint64_t offset = kHeaderSize;
    for (const auto& [number, entry] : m_entries) {
        Entry moved = entry;
        moved.offset = offset;
        if (entry.length > 0) {
            // A failure in this loop may simply return, because m_entries is not replaced until
            // all data has been read.
            if (!m_file.seek(qint64(entry.offset)))
                return false;
            const QByteArray bytes = m_file.read(entry.length);
            if (std::uint32_t(bytes.size()) != entry.length)
                return false;
            data.append(bytes);
            offset += entry.length;
        }
        packed[number] = moved;
    }
    // EncodeDirectory reads m_entries, so the packed entries have to be in place before it is
    // called; the earlier ones are held back in case the replacement fails.
    const std::map<std::uint32_t, Entry> before = std::move(m_entries);
    m_entries = std::move(packed);
    const QByteArray directory = EncodeDirectory();
    QByteArray whole = EncodeHeader(offset, std::uint32_t(m_entries.size()),
                                    VCCRC32::DataCRC32(directory.constData(), std::size_t(directory.size())));
    whole.append(data);
    whole.append(directory);

    const CString path(m_file.fileName());
    // The old container stays open and as it was until the new one is in
    // place.
    if (!AtomicReplace::Write(path.ToQString(), whole)) {
        m_entries = before;
        return false;
    }
    // Closed directly, since CloseFileSystem would write a changed directory through a handle
    // opened on the earlier file. The new file already holds every change, and Reset clears
    // m_bDirty before the reopening.
    m_file.close();
    Reset();
    return OpenFileSystem(path, false);
}

bool VCFileSystem::RenameFileSystem(const CString& path)
{
    if (!m_file.isOpen())
        return false;
    const QString from = m_file.fileName();
    const QString to = path.ToQString();
    // Renaming to the same name leaves the container open, with its unsaved changes still pending.
    if (from == to)
        return true;
    // The directory must be written before the move, so that the file arrives complete. If that
    // fails, the container is reopened as it was last saved.
    if (!CloseFileSystem()) {
        OpenFileSystem(CString(from), false);
        return false;
    }
    // QFile::rename refuses to replace a file; rename(2) replaces it in one
    // step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        OpenFileSystem(CString(from), false);
        return false;
    }
    return OpenFileSystem(path, false);
}
