#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class GallertLoadPreviewInterface;
class GalleryDesignReader;
class QTimer;
class VCFontMap;

// Reads the designs of queued gallery files in the background, category by
// category, and reports each with its name and preview. Designs are read
// into a scratch document the thread keeps for itself, and every report is
// handed to the thread that made the loader (the listener's), so that the
// listener changes its windows there alone; reports of a run that was
// aborted are dropped.
class GalleryLoadPreviewThread : public VCWorkerThread
{
public:
    // The listener is not owned; the font map (not owned, may be null) is
    // the one the designs' text is drawn with.
    GalleryLoadPreviewThread(GallertLoadPreviewInterface* listener, VCFontMap* fontMap);
    ~GalleryLoadPreviewThread() override;

    // Queues a file for the category, once.
    void AddArchive(int category, const CString& path);
    void SetFilter(const CString& text);
    const CString& GetFilter() const { return m_strFilter; }
    const std::map<int, std::vector<CString>>& GetQueue() const { return m_Queue; }

    // On the listener's thread: hands the listener what the thread has
    // reported so far. The loader's own timer calls it while a run lasts.
    void DeliverReports();

protected:
    void Execute() override;
    void OnAbort() override;
    void OnExit() override;

private:
    using Report = std::function<void(GallertLoadPreviewInterface&)>;
    void LoadArchive(int category, const CString& path);
    void Post(Report report);

    GallertLoadPreviewInterface* m_pListener;
    std::unique_ptr<DornelDoc> m_pDocument;
    std::map<int, std::vector<CString>> m_Queue;
    CString m_strFilter;
    int m_nItem = 0;
    // What the thread reported, handed over under the lock: everything the
    // thread made for a report is the listener's once taken out. The thread
    // calls nothing of Qt's across threads, whose hand-overs
    // ThreadSanitizer cannot see.
    std::mutex m_reportLock;
    std::deque<Report> m_reports;
    bool m_bLive = true;
    bool m_bEnded = false;
    // Lives on the listener's thread and looks for reports there.
    std::unique_ptr<QTimer> m_pPoll;
    // Gone with the loader: reports stop being delivered.
    std::shared_ptr<bool> m_pAlive;
};
