#pragma once

#include <QByteArray>

#include <cstdint>
#include <mutex>

#include "platform/common/VCFileSystem.h"
#include "platform/mfc/CString.h"

class CImageTagList;
class IImageTagList;

// The container file of a gallery's (or an album's) cache: one record for
// each cached image, numbered from 1, beside an empty marker sub-file 0 that
// every valid container holds. Every call takes the container's lock; reads
// copy the bytes under it and decode after. The file is closed between uses.
class GalleryCacheContainer
{
public:
    enum class Read
    {
        Found,
        // No record of that number (or the container is closed).
        Missing,
        // The record did not read and is deleted: its image must be cached
        // again.
        Discarded
    };

    void SetFile(const CString& path);
    CString GetFile() const;

    // Opens the container to check it and closes it again, making it when it
    // is missing; a file that is no container is replaced by a new one. True
    // when it already held its marker. False with error set when no
    // container can be made there.
    bool OpenOrCreate(CString* error = nullptr);
    // The same, leaving the container open.
    bool OpenFile(CString* error = nullptr);
    // Compacts first when asked and worthwhile (ShouldCompact).
    void Close(bool compact);
    bool IsOpen() const;
    static bool ShouldCompact(int fragmentation, int occupancy)
    {
        return fragmentation >= 50 || occupancy <= 66;
    }

    // Writes a new record and answers its number; 0 when the container is
    // closed or the write fails.
    std::uint32_t WriteRecord(const QByteArray& icon, IImageTagList* tags);
    // The record's icon bytes and (when asked) its tags; a record that does
    // not read is deleted.
    Read ReadRecord(std::uint32_t number, QByteArray* icon, CImageTagList* tags);
    // Deletes a record (an image's that leaves the set, or one whose icon
    // would not decode); the marker stays.
    void RemoveRecord(std::uint32_t number);

private:
    // Under m_lock: opens (or makes) the container and makes sure it holds
    // its marker; answers whether it did before.
    bool OpenLocked(bool& existed, CString* error);

    mutable std::mutex m_lock;
    VCFileSystem m_store;
    CString m_strFile;
};
