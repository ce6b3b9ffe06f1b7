#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class DrawObjectArray;
class INavBarCatalogueReceiver;
class QTimer;
class ScriptNavBarObject;

// Reads every type file of the types folder into background documents of
// its own, the preferred category's file first, collects their script bars
// and orders the categories by their priority texts. The bars stay owned
// by those documents until the thread is deleted.
class ScriptNavBarPageLoadThread : public VCWorkerThread
{
public:
    // The page is not owned; a separator is added to the folder when it
    // has none.
    ScriptNavBarPageLoadThread(INavBarCatalogueReceiver* page, const CString& typesFolder, int preferredCategory);
    ~ScriptNavBarPageLoadThread() override;

    // From here on the thread posts nothing and counts no progress, and
    // reports already posted are dropped.
    void DetachPage();
    // On the page's thread: hands the page what the thread has reported so
    // far. The thread's own timer calls it while a run lasts.
    void DeliverReports();

    // Complete once OnAllLoaded has been posted.
    int GetCategoryCount() const;
    int GetCategory(int index) const;
    // The bars of the category in reading order; a Flash bar is listed only
    // for a category of 1 or more.
    void GetBarsOfCategory(DrawObjectArray& bars, int category) const;
    const CString& GetTypesFolder() const { return m_strTypesFolder; }

protected:
    void Execute() override;
    void OnExit() override;

private:
    struct Link;
    void Step();
    void Post(bool first, int category);

    std::shared_ptr<Link> m_pLink;
    CString m_strTypesFolder;
    std::vector<std::unique_ptr<DornelDoc>> m_Documents;
    std::vector<int> m_Categories;
    std::vector<ScriptNavBarObject*> m_Bars;
    bool m_bFirstPosted = false;
    bool m_bHasRun = false;
    int m_nPreferredCategory;
    mutable std::mutex m_CategoryLock;
    mutable std::mutex m_BarLock;
    // Lives on the page's thread and looks for reports there.
    std::unique_ptr<QTimer> m_pPoll;
};
