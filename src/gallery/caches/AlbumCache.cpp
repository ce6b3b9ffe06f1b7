/*
 * Serves thumbnails and metadata from a container file and has missing or outdated entries built
 * on a background thread. A request looks the path up in the index; without a usable entry it
 * queues the picture, registers the listener and answers a placeholder. The thread later hands its
 * result to StoreThumbnail, which writes the entry and notifies. m_lock guards the index and
 * container and is recursive because locked methods call FlushIndex, which locks again. The
 * listener list has its own lock, and listeners are called with neither lock taken by the
 * notifying code.
 */
#include "gallery/caches/AlbumCache.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <set>

#include "gallery/albums/AlbumPlaceholders.h"
#include "gallery/caches/AlbumCacheThread.h"
#include "gallery/caches/CacheRecordBytes.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "model/resources/IImageCallback.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CBaseBitmap.h"

namespace {

constexpr int kJpegQuality = 50;

// The file's last write, in the seconds the container dates its entries in;
// false when it cannot be read.
bool FileTime(const CString& path, std::int64_t& time)
{
    const QFileInfo info(path.ToQString());
    if (!info.exists())
        return false;
    time = info.lastModified().toSecsSinceEpoch();
    return true;
}

// A null image gives empty bytes, which is how the entry of an unreadable picture is recorded;
// GetThumbnail tests for them.
QByteArray EncodeJpeg(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(kJpegQuality);
    // JPEG has no alpha: a transparent picture is shown on white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the image is written.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    return writer.write(flat) ? jpeg : QByteArray();
}

Kernel::CPtr<VorelGDI::CBitmap> Placeholder(AlbumPlaceholders::Kind kind)
{
    return AlbumPlaceholders::Get(kind);
}

} // namespace

AlbumCache::AlbumCache() : m_pThread(std::make_unique<AlbumCacheThread>(*this)) {}

AlbumCache::~AlbumCache()
{
    // Stopped before the lock is taken, because StoreThumbnail runs on that thread and needs the
    // same lock.
    StopThread();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FlushIndex();
    if (m_container.IsOpen()) {
        // Compacting needs the container open, so it comes before closing. It is done at
        // fragmentation 50 or more, or occupancy 66 or less; levels of 20 and 80 skip it.
        if (m_container.FragmentationLevel() >= 50 || m_container.OccupancyLevel() <= 66)
            m_container.DefragmentFileSystem();
        m_container.CloseFileSystem();
    }
}

void AlbumCache::StopThread()
{
    if (m_pThread)
        m_pThread->Stop();
}

bool AlbumCache::Open(const CString& path)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_container.IsOpen()) {
        // Writes pending index changes before the container moves; if the rename fails, the old
        // path stays in force.
        FlushIndex();
        if (!m_container.RenameFileSystem(path))
            return false;
        m_strPath = path;
        return true;
    }
    if (!m_container.OpenFileSystem(path, true)) {
        QFile::remove(path.ToQString());
        if (!m_container.OpenFileSystem(path, true))
            return false;
    }
    m_strPath = path;
    m_container.SetGrowSize(kGrowSize);
    if (m_container.FileExists(0)) {
        const std::uint32_t length = m_container.GetFileLength(0);
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        // Cut to the bytes really read, so ReadIndex never sees uninitialised ones after a short
        // read.
        bytes.resize(qsizetype(m_container.ReadFile(0, bytes.data(), length)));
        std::vector<std::uint32_t> entries = m_container.GetFileNumbers();
        m_index = ReadIndex(bytes, entries);
    } else {
        m_index.clear();
        // Makes sub-file 0 exist before any entry is stored. Number 0 is reserved: inside the
        // index it marks a folder record.
        m_container.WriteFile(0, nullptr, 0);
    }
    return true;
}

// Empties the cache but keeps its path and thread, so entries can be built again. Before a path is
// set there is only the map to clear.
void AlbumCache::Clear()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_index.clear();
    if (m_strPath.IsEmpty())
        return;
    m_container.CloseFileSystem();
    QFile::remove(m_strPath.ToQString());
    if (m_container.OpenFileSystem(m_strPath, true)) {
        m_container.SetGrowSize(kGrowSize);
        m_container.WriteFile(0, nullptr, 0);
    }
}

void AlbumCache::CloseAndDelete()
{
    StopThread();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_index.clear();
    m_container.CloseFileSystem();
    if (!m_strPath.IsEmpty())
        QFile::remove(m_strPath.ToQString());
    m_strPath = CString();
}

CString AlbumCache::GetContainerPath() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_strPath;
}

std::size_t AlbumCache::GetEntryCount() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_index.size();
}

// Writes a folder record (number 0 and the folder) whenever the folder changes, then a number and
// file name per picture. "/a/x.jpg" as 3 and "/a/y.jpg" as 5 become (0, "/a"), (3, "x.jpg"), (5,
// "y.jpg"). Since subfolders sort among files, a folder can be written more than once; ReadIndex
// just follows the latest one.
QByteArray AlbumCache::WriteIndex(const std::map<CString, std::uint32_t>& index)
{
    QByteArray out;
    out.reserve(1024);
    QString folder;
    bool first = true;
    // The map is in case-sensitive path order already.
    for (const auto& [path, id] : index) {
        const QFileInfo info(path.ToQString());
        const QString pathFolder = info.path();
        if (first || pathFolder != folder) {
            CacheRecordBytes::PutCount(out, 0);
            CacheRecordBytes::PutText(out, pathFolder);
            folder = pathFolder;
            first = false;
        }
        CacheRecordBytes::PutCount(out, id);
        CacheRecordBytes::PutText(out, info.fileName());
    }
    return out;
}

std::map<CString, std::uint32_t> AlbumCache::ReadIndex(const QByteArray& bytes,
                                                       const std::vector<std::uint32_t>& entries)
{
    std::map<CString, std::uint32_t> index;
    const std::set<std::uint32_t> present(entries.begin(), entries.end());
    std::set<std::uint32_t> used;
    QString folder;
    bool haveFolder = false;
    CacheRecordBytes::Reader reader(bytes);
    while (reader.Left() >= 8) {
        std::uint32_t id = 0;
        QString text;
        reader.Count(id);
        if (!reader.Text(text))
            break;
        if (id == 0) {
            folder = text;
            haveFolder = true;
            continue;
        }
        // Stops instead of skipping, as later records may depend on the damaged one. What was read
        // before it is kept.
        if (!haveFolder || !present.count(id) || !used.insert(id).second)
            break;
        // The root folder already ends in a slash: "/" and "x.jpg" give "/x.jpg", not "//x.jpg".
        index[CString(folder.endsWith(u'/') ? folder + text : folder + u'/' + text)] = id;
    }
    return index;
}

void AlbumCache::WriteIndexLocked()
{
    // Rewriting the whole index with every entry made building a cache
    // quadratic; a cache closed before the flush rebuilds what it lost.
    m_bIndexDirty = true;
}

void AlbumCache::FlushIndex()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_bIndexDirty || !m_container.IsOpen())
        return;
    const QByteArray bytes = WriteIndex(m_index);
    // The flag is cleared only after a successful write, so a failed one is tried again at the
    // next flush.
    if (m_container.WriteFile(0, bytes.constData(), std::uint32_t(bytes.size())))
        m_bIndexDirty = false;
}

bool AlbumCache::IsFresh(std::uint32_t id, const CString& path) const
{
    std::int64_t time = 0;
    if (!FileTime(path, time))
        return true;
    return m_container.GetFileDate(id) >= time;
}

void AlbumCache::RequestLocked(const CString& path)
{
    m_pThread->Request(path);
}

// Answers at once, with the stored picture or a placeholder, and never decodes the original file
// here.
Kernel::CPtr<VorelGDI::CBitmap> AlbumCache::GetThumbnail(const CString& path, IImageCallback* listener)
{
    std::unique_lock<std::recursive_mutex> guard(m_lock);
    const auto it = m_index.find(path);
    const bool exists = QFileInfo::exists(path.ToQString());
    if (it == m_index.end()) {
        m_pThread->Prioritise(path);
        // m_lock is still held, and StoreThumbnail needs it before it can notify, so the listener
        // is registered before the new entry is announced.
        Register(path, listener);
        return Placeholder(exists ? AlbumPlaceholders::Loading : AlbumPlaceholders::Missing);
    }
    const std::uint32_t id = it->second;
    std::int64_t time = 0;
    // An entry stays usable when its file is gone. Otherwise it must be at least as new as the
    // file: for a file dated 1000, an entry dated 1000 will do and one dated 999 will not.
    const bool usable = !FileTime(path, time) || m_container.GetFileDate(id) >= time;
    const std::uint32_t length = m_container.GetFileLength(id);
    if (usable && length > 0) {
        QByteArray record(qsizetype(length), Qt::Uninitialized);
        record.resize(qsizetype(m_container.ReadFile(id, record.data(), length)));
        // The record is a private copy, so decoding it need not hold up the cache thread.
        guard.unlock();
        QByteArray jpeg;
        QImage image;
        const bool read = GalleryCacheRecord::Read(record, &jpeg, nullptr) == GalleryCacheRecord::Result::Ok;
        if (read && !jpeg.isEmpty() && image.loadFromData(jpeg))
            return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image));
        if (read && jpeg.isEmpty() && !exists)
            return Placeholder(AlbumPlaceholders::Missing);
        // The index may have changed while unlocked, so the iterator is not used again and the
        // path is looked up anew.
        guard.lock();
        // A damaged entry is built again.
        if (m_index.count(path) && m_index[path] == id) {
            m_container.DeleteFile(id);
            m_index.erase(path);
        }
        RequestLocked(path);
        Register(path, listener);
        return Placeholder(AlbumPlaceholders::Loading);
    }
    if (usable && length == 0 && !exists)
        return Placeholder(AlbumPlaceholders::Missing);
    // The outdated entry stays in place until StoreThumbnail overwrites it under the same number.
    RequestLocked(path);
    Register(path, listener);
    return Placeholder(AlbumPlaceholders::Loading);
}

// The entry's date is not checked, so an outdated entry still gives its items. A damaged one is
// dropped and queued, and the list comes back empty for now.
CImageTagList& AlbumCache::GetTags(const CString& path)
{
    m_tags.Clear();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const auto it = m_index.find(path);
    if (it == m_index.end())
        return m_tags;
    const std::uint32_t length = m_container.GetFileLength(it->second);
    QByteArray record(qsizetype(length), Qt::Uninitialized);
    record.resize(qsizetype(m_container.ReadFile(it->second, record.data(), length)));
    if (GalleryCacheRecord::Read(record, nullptr, &m_tags) != GalleryCacheRecord::Result::Ok) {
        m_tags.Clear();
        m_container.DeleteFile(it->second);
        m_index.erase(it);
        RequestLocked(path);
    }
    return m_tags;
}

// Also queues a path that has no entry or whose file time cannot be read. No listener is
// registered here, but those already waiting for the path are told.
void AlbumCache::Refresh(const CString& path)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const auto it = m_index.find(path);
    std::int64_t time = 0;
    if (it != m_index.end() && FileTime(path, time) && m_container.GetFileDate(it->second) >= time)
        return;
    RequestLocked(path);
}

void AlbumCache::DeleteEntry(const CString& path)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const auto it = m_index.find(path);
    if (it == m_index.end())
        return;
    m_container.DeleteFile(it->second);
    m_index.erase(it);
}

void AlbumCache::StoreThumbnail(const CString& path, const QImage& image, const CImageTagList& tags)
{
    QImage thumbnail = image;
    if (!image.isNull() && (image.width() > kThumbnailSize || image.height() > kThumbnailSize)) {
        const CSize size = Kernel::CBaseBitmap::GetThumbnailSize(CSize(image.width(), image.height()),
                                                                 CSize(kThumbnailSize, kThumbnailSize));
        // The size is already final, so the aspect ratio is not applied a second time.
        thumbnail = image.scaled(size.cx, size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    CImageTagList copy(tags);
    // Scaling and encoding are done before locking, so callers on other threads wait only for the
    // write.
    const QByteArray record = GalleryCacheRecord::Write(EncodeJpeg(thumbnail), &copy);
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (!m_container.IsOpen())
            return;
        const auto it = m_index.find(path);
        // An existing entry keeps its number. The date set below is 0 for a null image, so the
        // picture is queued again at the next request while its file exists.
        const std::uint32_t id = it != m_index.end() ? it->second : m_container.GetUnusedFile();
        if (!m_container.WriteFile(id, record.constData(), std::uint32_t(record.size())))
            return;
        // An unreadable picture's entry counts as outdated.
        m_container.SetFileDate(id, image.isNull() ? 0 : QDateTime::currentSecsSinceEpoch());
        m_index[path] = id;
        WriteIndexLocked();
    }
    Notify(path);
}

void AlbumCache::Register(const CString& path, IImageCallback* listener)
{
    std::lock_guard<std::mutex> guard(m_listenerLock);
    // Registered once per path and listener, so repeated requests while the picture is pending
    // lead to a single call.
    m_listeners.Register(path, listener, true);
}

void AlbumCache::Notify(const CString& path)
{
    std::vector<IImageCallback*> called;
    {
        std::lock_guard<std::mutex> guard(m_listenerLock);
        called = m_listeners.Take(path);
    }
    // Called outside the listener lock, so a listener may ask for or cancel thumbnails from its
    // callback.
    for (IImageCallback* listener : called)
        listener->OnImageReady(path);
}

// Only the listener is forgotten; a queued picture stays queued and its entry is still made.
void AlbumCache::RemoveListener(const CString& path, IImageCallback* listener)
{
    std::lock_guard<std::mutex> guard(m_listenerLock);
    m_listeners.Cancel(path, listener);
}
