/*
 * Reads the navigation bar type files of a folder in a worker run and reports to a page as the
 * bars become available. Execute opens each file as a scratch document, collects its bars, and
 * queues a report after the first file that has any and another once the categories are ordered. A
 * timer started by the constructor takes the reports from the queue and calls the page outside the
 * lock. Progress steps are the exception, since they reach the page straight from the run. Bars,
 * categories and the link to the page each have their own lock.
 */
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"

#include <algorithm>
#include <deque>
#include <utility>

#include <QTimer>

#include "document/DornelDoc.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFindFiles.h"
#include "platform/common/strings/VCStringArray.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/NavBarCatalogueCategories.h"

namespace {
// The scratch mode: its bars make no previews.
constexpr int kScratchDocumentMode = 5;
constexpr UINT kTypeFileExtension = 6909;
} // namespace

// The page and what the thread reported to it, handed over under the lock:
// the thread calls nothing of Qt's across threads, whose hand-overs
// ThreadSanitizer cannot see. A detached page receives nothing more.
struct ScriptNavBarPageLoadThread::Link
{
    // Guards all the fields below, and is also held during progress calls, so DetachPage waits for
    // one in flight.
    std::mutex lock;
    INavBarCatalogueReceiver* page = nullptr;
    // Whether a report is the first category's, and the category.
    std::deque<std::pair<bool, int>> reports;
    bool ended = false;
};

namespace {
// How often the page's thread looks for reports while a run lasts.
constexpr int kReportPoll = 15;
} // namespace

ScriptNavBarPageLoadThread::ScriptNavBarPageLoadThread(INavBarCatalogueReceiver* page, const CString& typesFolder,
                                                       int preferredCategory)
    : m_pLink(std::make_shared<Link>()), m_strTypesFolder(typesFolder), m_nPreferredCategory(preferredCategory),
      m_pPoll(std::make_unique<QTimer>())
{
    m_pLink->page = page;
    m_pPoll->setInterval(kReportPoll);
    QObject::connect(m_pPoll.get(), &QTimer::timeout, [this] { DeliverReports(); });
    m_pPoll->start();
    const QString folder = m_strTypesFolder.ToQString();
    // Execute appends file names directly to the folder, so it must end in a separator: "types"
    // becomes "types/", while "types\" stays as it is.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        m_strTypesFolder = CString(folder + QLatin1Char('/'));
}

// The order matters: detaching ends calls to the page, the wait ends use of the members by the
// run, and the bare pointers in m_Bars go before the documents they were found in.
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
    m_pLink->reports.clear();
}

void ScriptNavBarPageLoadThread::OnExit()
{
    std::lock_guard guard(m_pLink->lock);
    m_pLink->ended = true;
}

void ScriptNavBarPageLoadThread::DeliverReports()
{
    {
        std::lock_guard guard(m_pLink->lock);
        // Stopping the timer doesn't skip the loop below, so reports still queued when the run
        // ended are delivered. It is done here because this object may be gone after a report.
        if (m_pLink->ended || !m_pLink->page)
            m_pPoll->stop();
    }
    // One at a time, each taken under the lock: the page may detach itself,
    // or delete the thread, from a report.
    const std::shared_ptr<Link> link = m_pLink;
    // The local link keeps the lock and queue alive if a report deletes this object. The page is
    // called with the lock released, since DetachPage takes the same non-recursive mutex.
    for (;;) {
        INavBarCatalogueReceiver* page = nullptr;
        std::pair<bool, int> report;
        {
            std::lock_guard guard(link->lock);
            if (!link->page || link->reports.empty())
                return;
            page = link->page;
            report = link->reports.front();
            link->reports.pop_front();
        }
        if (report.first)
            page->OnFirstCategoryLoaded(report.second);
        else
            page->OnAllLoaded();
    }
}

int ScriptNavBarPageLoadThread::GetCategoryCount() const
{
    std::lock_guard guard(m_CategoryLock);
    return static_cast<int>(m_Categories.size());
}

// Gives -1 for an index out of range. The list is filled just before the final report, so at the
// first report only the category passed with it is known.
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
        // Flash bars are listed only under categories from 1 up.
        if (bar->IsFlash() && bar->GetCategoryId() < 1)
            continue;
        bars.Add(bar);
    }
}

// StepProgress runs with the link's lock held, so it must not call DetachPage.
void ScriptNavBarPageLoadThread::Step()
{
    std::lock_guard guard(m_pLink->lock);
    if (m_pLink->page)
        m_pLink->page->StepProgress();
}

void ScriptNavBarPageLoadThread::Post(bool first, int category)
{
    std::lock_guard guard(m_pLink->lock);
    if (m_pLink->page)
        m_pLink->reports.emplace_back(first, category);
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
    // Index 0 is already in place and -1 means neither file exists. With index 2, the order a, b,
    // c, d becomes c, a, b, d.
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
                // The first bar found decides which category is reported, even if another was
                // asked for.
                if (!foundAny)
                    m_nPreferredCategory = bar->GetCategoryId();
                foundAny = true;
                m_Bars.push_back(bar);
            }
        }
        // Keeping the document keeps its bars usable after this pass of the loop.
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
            // Each category keeps its highest priority in text order, and an empty one never
            // replaces another: "", "3", "12" leave "3".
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
        // Categories of equal priority stay in the order their bars were read. The list must be
        // complete before the final report is queued.
        std::lock_guard guard(m_CategoryLock);
        m_Categories.clear();
        for (const Pair& pair : pairs)
            m_Categories.push_back(pair.id);
    }
    if (!IsStopRequested())
        Post(false, 0);
}
