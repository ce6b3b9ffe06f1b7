#pragma once

#include <QImage>
#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/mfc/CString.h"

class CExportCacheVisitorThread;
class CObject;
class DornelDoc;
class QTimer;
class Spread;
class VCWorkerThread;
namespace VorelGDI {
class CExportCacheData;
}

// The cache of the document's exported bitmaps, kept in a folder of its
// own (stored as "ExportCachePath"). Objects handed over are drawn into it
// in the background by a worker of the kind installed at start-up (none
// without one: the export then draws them itself). With a worker, a timer
// on the UI thread also has the document's pictures looked over now and
// then (every 78 seconds, 5 while held) and soon after a change asks for
// it, and those whose copies no longer serve are handed over again.
class CExportCache
{
public:
    using WorkerFactory = std::function<std::unique_ptr<VCWorkerThread>(CExportCache& cache)>;

    // keepFolder: the folder was named by a saved document, and outlives
    // the cache.
    CExportCache(DornelDoc* document, const CString& folder, bool keepFolder = false);
    // Stops the worker and waits for it; deletes the folder with its files
    // unless the document was saved with it or named it.
    ~CExportCache();
    CExportCache(const CExportCache&) = delete;
    CExportCache& operator=(const CExportCache&) = delete;

    static void SetWorkerFactory(WorkerFactory factory);
    // Starts the worker when there is pending work and nothing holds it.
    void StartWorker();
    VCWorkerThread* GetWorker() const { return m_pWorker.get(); }

    DornelDoc* GetDocument() const { return m_pDocument; }
    const CString& GetFolder() const { return m_strFolder; }
    // The cache keeps a second path beside its folder; empty until set.
    const CString& GetSecondPath() const { return m_strSecondPath; }
    void SetSecondPath(const CString& path) { m_strSecondPath = path; }

    // Work held back while the document is busy: the look-overs and the
    // worker end at their next step.
    void Suspend();
    void Resume();
    // Suspends and gives up the work under way: what it took goes back to
    // the queue.
    void AbortAll();
    // Work stopped by AbortAll starts again (still held while suspensions
    // remain).
    void RestartExport();
    bool IsHeld() const { return m_bHeld; }
    bool IsStopped() const { return m_bStopped; }

    // Something the cached bitmaps depend on changed on a spread, or
    // everywhere without one: 1 an object, 2 what every picture is drawn
    // from (page size, scheme, background, picture options). The pictures
    // concerned are looked over soon (RequestVisit with the notice).
    void Notify(int notice, CObject* object);
    // Kind 1 and 2 look over at levels 1 and 2, any other kind at level 0
    // (CExportCacheVisitorThread).
    void RequestVisit(int kind, const Spread* spread);
    CExportCacheVisitorThread& GetVisitor() { return *m_pVisitor; }
    // Any thread: the timer fires after this many milliseconds, then again
    // at the same interval (no timer without a worker).
    void SetTimerInterval(int milliseconds);
    int GetTimerInterval() const { return m_nTimerInterval.load(); }
    // The timer's work: a pass of the visitor when none runs and the
    // document is not being read in; one at the idle interval walks the
    // whole document.
    void OnTimer();
    int GetLastNotice() const { return m_nLastNotice; }
    CObject* GetLastNoticeObject() const { return m_pLastNoticeObject; }

    // Objects whose export copies are to be made again, each once, in the
    // order they were handed over.
    struct Pending
    {
        CObject* object = nullptr;
        Spread* spread = nullptr;
        // A bitmap's record: when it goes, so does the bitmap's entry.
        const VorelGDI::CExportCacheData* data = nullptr;
        // The record's file name as it was queued: names are checked
        // without reaching into objects that may have gone since.
        QString name;
    };
    // Any thread may hand work over or take it. A bitmap handed over no
    // longer counts its cached copy current. With a visit, the object's
    // spread (every page, for a master's) is looked over soon after.
    void AddObject(CObject* object, Spread* spread, bool requestVisit = false);
    void AddObjects(const std::vector<CObject*>& objects);
    std::vector<Pending> GetPending() const;
    // Takes the oldest pending object; false when there is none.
    bool TakeNext(Pending& next);
    // Puts work taken but not done back in front.
    void PutBack(const Pending& pending);
    // Forgets a pending object (it is going away).
    // Drops the entry of the bitmap whose record goes.
    void RemoveQueuedRecord(const VorelGDI::CExportCacheData* record);
    void RemoveQueued(CObject* object);

    // The document was saved with this folder (not by an autosave).
    void MarkSaved() { m_bSaved = true; }
    bool IsSaved() const { return m_bSaved; }
    bool IsFolderKept() const { return m_bKeepFolder; }

    // Gives the data a file name of the cache's own making (MakeUniqueName
    // from a random seed) when it has none or one no cache could have
    // made, and points it at the cache's folder. Names stored by earlier
    // versions ("pic3") stay.
    void AssignFileName(VorelGDI::CExportCacheData& data);
    // The seed as eight lower-case hexadecimal digits, counted up past
    // every name a file in the folder has (with any extension), a queued
    // picture has or was given before.
    CString MakeUniqueName(std::uint32_t seed);
    // Writes the export copy (format "png" or "jpg") as the data's file in
    // the folder and records its checksum, quality and that it is current.
    // False, with the data reset, when the file cannot be written there.
    bool StoreImage(VorelGDI::CExportCacheData& data, const QImage& image, const char* format, int quality);

private:
    DornelDoc* m_pDocument;
    mutable std::mutex m_queueLock;
    std::vector<Pending> m_pending;
    // Page writers of an export hand work over from threads of their own.
    std::mutex m_workerLock;
    std::unique_ptr<VCWorkerThread> m_pWorker;
    std::unique_ptr<CExportCacheVisitorThread> m_pVisitor;
    QTimer* m_pTimer = nullptr;
    std::atomic<int> m_nTimerInterval{0};
    // The names in use: the folder's files, read once (the folder is the
    // cache's own), and every name given since.
    std::mutex m_namesLock;
    bool m_bNamesRead = false;
    QSet<QString> m_takenNames;
    CString m_strFolder;
    CString m_strSecondPath;
    std::atomic<bool> m_bHeld{false};
    std::atomic<bool> m_bStopped{false};
    bool m_bKeepFolder = false;
    bool m_bSaved = false;
    int m_nLastNotice = -1;
    CObject* m_pLastNoticeObject = nullptr;
};
