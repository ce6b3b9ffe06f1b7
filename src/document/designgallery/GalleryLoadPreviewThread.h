#pragma once

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

#include "platform/common/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class GallertLoadPreviewInterface;
class GalleryDesignReader;
class QObject;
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

protected:
    void Execute() override;
    void OnAbort() override;

private:
    struct Run;
    void LoadArchive(int category, const CString& path);
    void Post(std::function<void(GallertLoadPreviewInterface&)> report);

    GallertLoadPreviewInterface* m_pListener;
    std::unique_ptr<DornelDoc> m_pDocument;
    std::map<int, std::vector<CString>> m_Queue;
    CString m_strFilter;
    int m_nItem = 0;
    // Lives on the listener's thread: reports are delivered through it.
    std::unique_ptr<QObject> m_pPoster;
    std::shared_ptr<Run> m_pRun;
};
