#pragma once

#include <QImage>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/mfc/CString.h"

class CObject;
class DornelDoc;
class Spread;
class VCWorkerThread;
namespace VorelGDI {
class CExportCacheData;
}

// The cache of the document's exported bitmaps, kept in a folder of its
// own (stored as "ExportCachePath"). Objects handed over are drawn into it
// in the background by a worker of the kind installed at start-up (none
// without one: the export then draws them itself).
class CExportCache
{
public:
    using WorkerFactory = std::function<std::unique_ptr<VCWorkerThread>(CExportCache& cache)>;

    CExportCache(DornelDoc* document, const CString& folder);
    // Stops the worker and waits for it.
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

    // Work held back while the document is busy; with stop, work under way
    // is abandoned too.
    void Hold(bool stop);
    void Release();
    // Work stopped for a suspension starts again (still held while
    // suspensions remain).
    void Restart();
    bool IsHeld() const { return m_bHeld; }
    bool IsStopped() const { return m_bStopped; }

    // Something the cached bitmaps depend on changed (2: the web picture
    // options); the last notice is kept for the worker.
    void Notify(int notice, CObject* object)
    {
        m_nLastNotice = notice;
        m_pLastNoticeObject = object;
    }
    int GetLastNotice() const { return m_nLastNotice; }
    CObject* GetLastNoticeObject() const { return m_pLastNoticeObject; }

    // Objects whose export copies are to be made again, each once, in the
    // order they were handed over.
    struct Pending
    {
        CObject* object = nullptr;
        Spread* spread = nullptr;
    };
    // Any thread may hand work over or take it.
    void Queue(CObject* object, Spread* spread);
    std::vector<Pending> GetPending() const;
    // Takes the oldest pending object; false when there is none.
    bool TakeNext(Pending& next);
    // Puts work taken but not done back in front.
    void PutBack(const Pending& pending);
    // Forgets a pending object (it is going away).
    void Forget(CObject* object);

    // Gives the data a file name of the cache's own making ("pic<n>", one
    // no file in the folder starts with) when it has none, and points it at
    // the cache's folder.
    void AssignFileName(VorelGDI::CExportCacheData& data);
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
    int m_nNextName = 1;
    CString m_strFolder;
    CString m_strSecondPath;
    std::atomic<bool> m_bHeld{false};
    std::atomic<bool> m_bStopped{false};
    int m_nLastNotice = -1;
    CObject* m_pLastNoticeObject = nullptr;
};
