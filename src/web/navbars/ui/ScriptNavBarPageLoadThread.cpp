#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFindFiles.h"
#include "platform/common/VCStringArray.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/NavBarCatalogueCategories.h"

namespace {
// The scratch mode: its bars make no previews.
constexpr int kScratchDocumentMode = 5;
constexpr UINT kTypeFileExtension = 6909;
} // namespace

// The page, shared with the reports in flight so that a detached page
// receives none of them.
struct ScriptNavBarPageLoadThread::Link
{
    std::mutex lock;
    INavBarCatalogueReceiver* page = nullptr;
};

ScriptNavBarPageLoadThread::ScriptNavBarPageLoadThread(INavBarCatalogueReceiver* page, const CString& typesFolder,
                                                       int preferredCategory)
    : m_pLink(std::make_shared<Link>()), m_strTypesFolder(typesFolder), m_nPreferredCategory(preferredCategory),
      m_pPoster(std::make_unique<QObject>())
{
    m_pLink->page = page;
    const QString folder = m_strTypesFolder.ToQString();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        m_strTypesFolder = CString(folder + QLatin1Char('/'));
}

ScriptNavBarPageLoadThread::~ScriptNavBarPageLoadThread()
{
    DetachPage();
    Abort();
    WaitUntilFinished();
    {
        std::lock_guard guard(m_BarLock);
        m_Bars.clear();
    }
    m_Documents.clear();
}

void ScriptNavBarPageLoadThread::DetachPage()
{
    std::lock_guard guard(m_pLink->lock);
    m_pLink->page = nullptr;
}

int ScriptNavBarPageLoadThread::GetCategoryCount() const
{
    std::lock_guard guard(m_CategoryLock);
    return static_cast<int>(m_Categories.size());
}

int ScriptNavBarPageLoadThread::GetCategory(int index) const
{
    std::lock_guard guard(m_CategoryLock);
    return index >= 0 && index < static_cast<int>(m_Categories.size()) ? m_Categories[std::size_t(index)] : -1;
}

void ScriptNavBarPageLoadThread::GetBarsOfCategory(DrawObjectArray& bars, int category) const
{
    bars.RemoveAll();
    std::lock_guard guard(m_BarLock);
    for (ScriptNavBarObject* bar : m_Bars) {
        if (bar->GetCategoryId() != category)
            continue;
        if (bar->IsFlash() && bar->GetCategoryId() < 1)
            continue;
        bars.Add(bar);
    }
}

void ScriptNavBarPageLoadThread::Step()
{
    std::lock_guard guard(m_pLink->lock);
    if (m_pLink->page)
        m_pLink->page->StepProgress();
}

void ScriptNavBarPageLoadThread::Post(bool first, int category)
{
    std::lock_guard guard(m_pLink->lock);
    if (!m_pLink->page)
        return;
    std::shared_ptr<Link> link = m_pLink;
    QMetaObject::invokeMethod(
        m_pPoster.get(),
        [link, first, category] {
            // Delivered on the page's thread; the page may have been
            // detached since the report was posted.
            INavBarCatalogueReceiver* page = nullptr;
            {
                std::lock_guard guard(link->lock);
                page = link->page;
            }
            if (!page)
                return;
            if (first)
                page->OnFirstCategoryLoaded(category);
            else
                page->OnAllLoaded();
        },
        Qt::QueuedConnection);
}

void ScriptNavBarPageLoadThread::Execute()
{
    if (m_bHasRun)
        return;
    m_bHasRun = true;
    {
        std::lock_guard guard(m_BarLock);
        m_Bars.clear();
    }
    const QString folder = m_strTypesFolder.ToQString();
    VCStringArray files;
    VCFindFiles::Find(CString(folder + QStringLiteral("*.") + LoadResString(kTypeFileExtension).ToQString()), files,
                      true, false, true, true);
    files.Sort(0);
    {
        std::lock_guard guard(m_pLink->lock);
        if (m_pLink->page)
            m_pLink->page->SetProgressTotal(3 * static_cast<int>(files.GetSize()) + 1);
    }
    // The preferred category's file goes first, so that its bars are ready
    // while the others are still being read.
    auto position = [&files](const QString& path) {
        for (INT_PTR i = 0; i < files.GetSize(); ++i)
            if (files[i].ToQString() == path)
                return i;
        return INT_PTR(-1);
    };
    INT_PTR preferred =
        position(folder + NavBarCatalogueCategories::GetCategoryFileName(m_nPreferredCategory).ToQString());
    if (preferred < 0)
        preferred = position(folder + NavBarCatalogueCategories::GetCategoryFileName(0).ToQString());
    if (preferred > 0) {
        const CString path = files[preferred];
        files.RemoveAt(preferred);
        files.InsertAt(0, path);
    }
    Step();

    bool foundAny = false;
    for (INT_PTR i = 0; i < files.GetSize(); ++i) {
        if (IsStopRequested())
            break;
        Step();
        auto document = std::make_unique<DornelDoc>(nullptr, kScratchDocumentMode);
        document->SetQuiet(true);
        Step();
        if (!document->OnOpenDocument(files[i]))
            continue;
        DrawObjectListVisitor objects;
        objects.VisitDocument(document.get());
        Step();
        {
            std::lock_guard guard(m_BarLock);
            for (INT_PTR k = 0; k < objects.Objects.GetSize(); ++k) {
                auto* bar = dynamic_cast<ScriptNavBarObject*>(objects.Objects.GetAt(k));
                if (!bar)
                    continue;
                if (!foundAny)
                    m_nPreferredCategory = bar->GetCategoryId();
                foundAny = true;
                m_Bars.push_back(bar);
            }
        }
        m_Documents.push_back(std::move(document));
        if (foundAny && !m_bFirstPosted) {
            m_bFirstPosted = true;
            if (IsStopRequested())
                return;
            Post(true, m_nPreferredCategory);
        }
    }
    if (IsStopRequested())
        return;

    struct Pair
    {
        int id;
        QString priority;
    };
    std::vector<Pair> pairs;
    {
        std::lock_guard guard(m_BarLock);
        for (ScriptNavBarObject* bar : m_Bars) {
            if (IsStopRequested())
                return;
            const QString priority = bar->GetCategoryPriority().ToQString();
            auto it = std::find_if(pairs.begin(), pairs.end(),
                                   [bar](const Pair& pair) { return pair.id == bar->GetCategoryId(); });
            if (it == pairs.end())
                pairs.push_back({bar->GetCategoryId(), priority});
            else if (!priority.isEmpty() && priority > it->priority)
                it->priority = priority;
        }
    }
    Step();
    // Text order, highest first: "9" before "10".
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.priority > b.priority; });
    {
        std::lock_guard guard(m_CategoryLock);
        m_Categories.clear();
        for (const Pair& pair : pairs)
            m_Categories.push_back(pair.id);
    }
    if (!IsStopRequested())
        Post(false, 0);
}
