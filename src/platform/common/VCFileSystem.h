#pragma once

#include <QFile>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/mfc/CString.h"

// One file that holds numbered sub-files (the gallery and album caches).
// New data is always appended and the directory written behind it, then the
// header pointed at it, so a process killed before CloseFileSystem leaves
// the container as it was last closed. Space of replaced or deleted
// sub-files is won back by DefragmentFileSystem, which rewrites the whole
// file and puts it in place atomically. Not thread-safe: callers hold one
// lock around every call.
class VCFileSystem
{
public:
    VCFileSystem() = default;
    ~VCFileSystem();
    VCFileSystem(const VCFileSystem&) = delete;
    VCFileSystem& operator=(const VCFileSystem&) = delete;

    // Opens the container, making an empty one when the file is missing or
    // empty and create is set. False, with the file untouched, for a file
    // that is not a whole container of ours.
    bool OpenFileSystem(const CString& path, bool create = true);
    bool IsOpen() const { return m_file.isOpen(); }
    // Writes the directory when anything changed and closes; false when
    // that write failed (the container then reads as it was last closed).
    bool CloseFileSystem();

    // How far (in KiB) the file grows ahead of the data appended to it.
    void SetGrowSize(int kilobytes) { m_nGrowKiB = kilobytes < 0 ? 0 : kilobytes; }

    bool FileExists(std::uint32_t number) const { return m_entries.count(number) != 0; }
    // Replaces or makes the sub-file; a null data pointer with length 0
    // makes an empty one.
    bool WriteFile(std::uint32_t number, const void* data, std::uint32_t length);
    // The lowest number of 1 or more that no sub-file has.
    std::uint32_t GetUnusedFile() const;
    bool SetFileDate(std::uint32_t number, std::int64_t time);
    // 0 for a sub-file that does not exist.
    std::int64_t GetFileDate(std::uint32_t number) const;
    // 0 for a sub-file that does not exist.
    std::uint32_t GetFileLength(std::uint32_t number) const;
    // Reads at most length bytes of the sub-file; the number read (0 when it
    // is missing or cannot be read).
    std::uint32_t ReadFile(std::uint32_t number, void* buffer, std::uint32_t length);
    bool DeleteFile(std::uint32_t number);
    int GetFileCount() const { return int(m_entries.size()); }
    // The numbers of the sub-files, in ascending order.
    std::vector<std::uint32_t> GetFileNumbers() const;

    // Percentage of the stored pieces (sub-files with data and the
    // directory) that do not follow straight on the piece before them.
    int FragmentationLevel() const;
    // Percentage of the file behind its header that live data and the
    // directory fill once closed.
    int OccupancyLevel() const;
    // Rewrites the container with its sub-files side by side and puts it in
    // place of the old file, then reopens it. False, with the old container
    // still open and unchanged, when that fails.
    bool DefragmentFileSystem();
    // Closes the container (writing its directory), moves its file to the
    // path, replacing whatever is there, and opens it there. False, with
    // the container open where it was, when the move fails.
    bool RenameFileSystem(const CString& path);
    CString GetPath() const { return CString(m_file.fileName()); }

    static constexpr int kHeaderSize = 32;
    static constexpr int kEntrySize = 24;

private:
    struct Entry
    {
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
        std::int64_t date = 0;
    };

    bool ReadDirectory();
    bool CreateEmpty();
    bool WriteDirectory();
    QByteArray EncodeDirectory() const;
    static QByteArray EncodeHeader(std::uint64_t directoryOffset, std::uint32_t count, std::uint32_t crc);
    void Reset();

    QFile m_file;
    std::map<std::uint32_t, Entry> m_entries;
    // Where the directory on disk starts, where the next data goes and how
    // far the file reaches (it grows ahead of the data).
    std::uint64_t m_directoryOffset = kHeaderSize;
    std::uint64_t m_end = kHeaderSize;
    std::uint64_t m_allocated = kHeaderSize;
    bool m_bDirty = false;
    int m_nGrowKiB = 0;
};
