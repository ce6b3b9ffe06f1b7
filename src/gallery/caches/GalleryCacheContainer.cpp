/*
 * Keeps cache records as numbered sub-files of one container file, which is opened on demand and
 * replaced when it cannot be opened. Records can be written only between OpenFile and Close; the
 * number WriteRecord returns is the key for reading or removing the record later. Encoding and
 * decoding are left to GalleryCacheRecord and happen outside the lock.
 */
#include "gallery/caches/GalleryCacheContainer.h"

#include <QFile>

#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheRecord.h"

namespace {

// Sub-file 0 marks a container as a cache.
constexpr std::uint32_t kMarkerFile = 0;
constexpr int kGrowKiB = 8;

} // namespace

void GalleryCacheContainer::SetFile(const CString& path)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_strFile = path;
}

CString GalleryCacheContainer::GetFile() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_strFile;
}

// Expects m_lock to be held. The return value tells whether the container is open; existed tells
// whether it already had its marker.
bool GalleryCacheContainer::OpenLocked(bool& existed, CString* error)
{
    existed = false;
    if (!m_store.IsOpen() && !m_store.OpenFileSystem(m_strFile, true)) {
        // Not a container of ours (or a damaged one): it is only a cache, so
        // it starts again empty.
        QFile::remove(m_strFile.ToQString());
        if (!m_store.OpenFileSystem(m_strFile, true)) {
            if (error)
                *error = CString(u"Verify failed");
            return false;
        }
    }
    m_store.SetGrowSize(kGrowKiB);
    existed = m_store.FileExists(kMarkerFile);
    if (!existed)
        m_store.WriteFile(kMarkerFile, nullptr, 0);
    return true;
}

// A container made just now also gives false, but with error untouched, so false alone does not
// mean failure. A container that was open beforehand stays open.
bool GalleryCacheContainer::OpenOrCreate(CString* error)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const bool wasOpen = m_store.IsOpen();
    bool existed = false;
    if (!OpenLocked(existed, error))
        return false;
    if (!wasOpen)
        m_store.CloseFileSystem();
    return existed;
}

// Unlike OpenOrCreate, this also answers true for a container it has just made.
bool GalleryCacheContainer::OpenFile(CString* error)
{
    std::lock_guard<std::mutex> hold(m_lock);
    bool existed = false;
    return OpenLocked(existed, error);
}

void GalleryCacheContainer::Close(bool compact)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_store.IsOpen())
        return;
    // Either measure is enough: a fragmentation of 10 with an occupancy of 60 compacts, since 60
    // is not above 66.
    if (compact && ShouldCompact(m_store.FragmentationLevel(), m_store.OccupancyLevel()))
        m_store.DefragmentFileSystem();
    m_store.CloseFileSystem();
}

bool GalleryCacheContainer::IsOpen() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_store.IsOpen();
}

std::uint32_t GalleryCacheContainer::WriteRecord(const QByteArray& icon, IImageTagList* tags)
{
    const QByteArray record = GalleryCacheRecord::Write(icon, tags);
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_store.IsOpen())
        return 0;
    // Picked and written under one hold of the lock, so that two writers cannot get the same
    // number.
    const std::uint32_t number = m_store.GetUnusedFile();
    if (!m_store.WriteFile(number, record.constData(), std::uint32_t(record.size())))
        return 0;
    m_store.SetFileDate(number, 0);
    return number;
}

GalleryCacheContainer::Read GalleryCacheContainer::ReadRecord(std::uint32_t number, QByteArray* icon,
                                                              CImageTagList* tags)
{
    if (number == kMarkerFile)
        return Read::Missing;
    QByteArray record;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const std::uint32_t length = m_store.GetFileLength(number);
        if (length == 0)
            return Read::Missing;
        record.resize(qsizetype(length));
        // Cut to the bytes actually read, so that a short read is not parsed with filler at its
        // end.
        record.truncate(qsizetype(m_store.ReadFile(number, record.data(), length)));
    }
    // The record adds its tags only when it reads whole.
    if (GalleryCacheRecord::Read(record, icon, tags) != GalleryCacheRecord::Result::Ok) {
        // RemoveRecord takes m_lock itself, which is why the lock was released after the bytes
        // were copied.
        RemoveRecord(number);
        return Read::Discarded;
    }
    return Read::Found;
}

void GalleryCacheContainer::RemoveRecord(std::uint32_t number)
{
    if (number == kMarkerFile)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_store.DeleteFile(number);
}
