#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class DrawObjectArray;
class INavBarCatalogueReceiver;
class ScriptNavBarObject;

// Lays a list of bars out one below the other, each with a "Select" button
// that calls external.SelectNavBar with its index, and writes the page as
// a temporary web page. The thread works only in a scratch document of its
// own: Setup copies the bars and their assets into it on the page's
// thread, so that the user's document is never touched from the worker
// while the program goes on editing, saving and previewing it. A pick
// takes the page's own bar by its index.
class ScriptNavBarPagePreviewThread : public VCWorkerThread
{
public:
    static constexpr int kPageWidth = 505500;
    static constexpr int kPageHeight = 600000;

    explicit ScriptNavBarPagePreviewThread(INavBarCatalogueReceiver* page);
    // Waits for the run; the pages written go with their folders.
    ~ScriptNavBarPagePreviewThread() override;

    // Before Start, on the page's thread: the browser's screen rectangle
    // (kept, not used), copies of the bars, and whether to count progress.
    void Setup(const CRect& browserRect, const DrawObjectArray& bars, bool progress);
    void DetachPage();
    // The page written by the last run that got that far; empty when none.
    CString GetResultPath() const;
    int GetBarCount() const;

    // Called as each run begins, on the worker; a test holds runs with it
    // (until released or aborted) so that a time limit runs out first.
    static void SetRunHold(std::function<void(const VCWorkerThread&)> hold);

protected:
    void Execute() override;

private:
    struct Link;
    void Step();
    void PostDone();

    std::shared_ptr<Link> m_pLink;
    std::unique_ptr<DornelDoc> m_pDocument;
    std::vector<ScriptNavBarObject*> m_Bars;
    CString m_strResultPath;
    std::vector<CString> m_Folders;
    CRect m_BrowserRect;
    bool m_bProgress = false;
    mutable std::mutex m_BarLock;
    mutable std::mutex m_ResultLock;
    std::unique_ptr<QObject> m_pPoster;
};
