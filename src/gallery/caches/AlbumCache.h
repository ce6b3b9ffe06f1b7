#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ImageCallbackList.h"
#include "platform/common/VCFileSystem.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class AlbumCacheThread;
class IImageCallback;

// An album's thumbnails (JPEG, at most 100 pixels a side) and metadata
// items, one entry for each picture in a container file beside the album.
// Sub-file 0 is the index from picture paths to entry numbers. Entries are
// made on the cache's thread; whoever asks meanwhile gets a placeholder
// and, with a listener, is told (on that thread) once the entry is there.
class AlbumCache
{
public:
    static constexpr int kThumbnailSize = 100;
    static constexpr int kGrowSize = 8;

    AlbumCache();
    virtual ~AlbumCache();
    // Ends the thread; nothing is built after it.
    virtual void StopThread();
    AlbumCache(const AlbumCache&) = delete;
    AlbumCache& operator=(const AlbumCache&) = delete;

    // Opens or makes the container, or moves the open one to the path. A
    // file that is no container is replaced by an empty one.
    bool Open(const CString& path);
    void Clear();
    void CloseAndDelete();
    CString GetContainerPath() const;

    Kernel::CPtr<VorelGDI::CBitmap> GetThumbnail(const CString& path, IImageCallback* listener);
    // The entry's stored items, empty without one; the same list is refilled
    // by the next call.
    CImageTagList& GetTags(const CString& path);
    // Queues the picture unless its entry is newer than the file.
    void Refresh(const CString& path);
    void DeleteEntry(const CString& path);
    // An empty path removes all of the listener's registrations.
    void RemoveListener(const CString& path, IImageCallback* listener);

    // On the thread: stores the picture (scaled to fit 100 x 100 when it is
    // larger) with the items, then tells the path's listeners.
    void StoreThumbnail(const CString& path, const QImage& image, const CImageTagList& tags);

    // The index's bytes for these paths and entry numbers; and its reading,
    // which ends at the first record that cannot be trusted (a length past
    // the end, a file before any folder, a number of no entry, a number
    // used twice): the pictures not read get new entries.
    static QByteArray WriteIndex(const std::map<CString, std::uint32_t>& index);
    static std::map<CString, std::uint32_t> ReadIndex(const QByteArray& bytes,
                                                      const std::vector<std::uint32_t>& entries);

    // Writes the index when stores changed it: the thread does when its
    // queue runs empty, and so do closing, moving and reading the index.
    void FlushIndex();

    AlbumCacheThread& GetThread() { return *m_pThread; }
    std::size_t GetEntryCount() const;

private:
    bool IsFresh(std::uint32_t id, const CString& path) const;
    void Register(const CString& path, IImageCallback* listener);
    void Notify(const CString& path);
    void WriteIndexLocked();
    void RequestLocked(const CString& path);

    std::map<CString, std::uint32_t> m_index;
    CImageTagList m_tags;
    std::unique_ptr<AlbumCacheThread> m_pThread;
    VCFileSystem m_container;
    CString m_strPath;
    bool m_bIndexDirty = false;
    mutable std::recursive_mutex m_lock;
    std::mutex m_listenerLock;
    ImageCallbackList m_listeners;
};
