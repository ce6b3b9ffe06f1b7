/*
 * Publishes a list of navigation bars as one temporary web page, on a worker thread. Setup fills a
 * scratch document's list with copies of the bars; Execute moves them one by one into the
 * document's layer, places a button beside each, exports the page and takes the objects out again.
 * The page being served is reached only through the shared Link, whose lock lets DetachPage cut it
 * off at any time, even with a notice still queued. m_BarLock guards the bar list and m_ResultLock
 * the result path. Setup has to come before the run, since Execute returns at once without a
 * document.
 */
#include "web/navbars/ui/ScriptNavBarPagePreviewThread.h"

#include <QDir>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/ScriptNavBarScratchPage.h"

namespace {
constexpr UINT kSelectText = 7118;
constexpr int kOnClick = 9791;
// The width bars and buttons share, a little inside the page.
constexpr int kAvailableWidth = 498000;
constexpr int kFlashHeight = 135000;
// Height limits for scaled script bars: kTallBarHeight where the bar is at least as tall as it is
// wide, kWideBarHeight where it is wider. A scaled Flash bar takes kFlashHeight outright.
constexpr int kTallBarHeight = 187500;
constexpr int kWideBarHeight = 112500;
constexpr int kGapBelowBar = 37500;

// One hold shared by all threads of this class; while it is empty, Execute starts its work
// directly.
std::function<void(const VCWorkerThread&)>& RunHold()
{
    static std::function<void(const VCWorkerThread&)> hold;
    return hold;
}

VCRect Box(DrawObject& object)
{
    return object.GetBBox(true);
}

} // namespace

// Held by shared_ptr so that a queued notice can still look up the page after the thread object is
// gone.
struct ScriptNavBarPagePreviewThread::Link
{
    std::mutex lock;
    INavBarCatalogueReceiver* page = nullptr;
};

// m_pPoster belongs to the thread that runs this constructor, and that is where the queued notices
// are delivered.
ScriptNavBarPagePreviewThread::ScriptNavBarPagePreviewThread(INavBarCatalogueReceiver* page)
    : m_pLink(std::make_shared<Link>()), m_pPoster(std::make_unique<QObject>())
{
    m_pLink->page = page;
}

// The page is cut off first, then the run is waited out, because Execute uses the bars, the
// document and the folder list. Only bars still in m_Bars are deleted here; those already placed
// were deleted by Execute.
ScriptNavBarPagePreviewThread::~ScriptNavBarPagePreviewThread()
{
    DetachPage();
    Abort();
    WaitUntilFinished();
    {
        std::lock_guard guard(m_BarLock);
        for (ScriptNavBarObject* bar : m_Bars)
            delete bar;
        m_Bars.clear();
    }
    m_pDocument.reset();
    for (const CString& folder : m_Folders)
        QDir(folder.ToQString()).removeRecursively();
}

void ScriptNavBarPagePreviewThread::Setup(const CRect& browserRect, const DrawObjectArray& bars, bool progress)
{
    // A call during a run changes nothing: the running list and its document stay as they are.
    if (IsExecuting())
        return;
    m_BrowserRect = browserRect;
    m_bProgress = progress;
    std::lock_guard guard(m_BarLock);
    for (ScriptNavBarObject* bar : m_Bars)
        delete bar;
    m_Bars.clear();
    // A fresh scratch document for each list: the worker reads and writes
    // it alone until the run ends.
    m_pDocument = MakeNavBarScratchDocument();
    // Entries that are not script bars, or that cannot be copied, are left out of the list.
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        if (auto* bar = dynamic_cast<ScriptNavBarObject*>(bars.GetAt(i)))
            if (ScriptNavBarObject* copy = CopyNavBarInto(*bar, m_pDocument.get()))
                m_Bars.push_back(copy);
}

void ScriptNavBarPagePreviewThread::DetachPage()
{
    // Taking the lock waits out a StepProgress call under way, so the worker makes no call to the
    // page after this returns.
    std::lock_guard guard(m_pLink->lock);
    m_pLink->page = nullptr;
}

CString ScriptNavBarPagePreviewThread::GetResultPath() const
{
    std::lock_guard guard(m_ResultLock);
    return m_strResultPath;
}

int ScriptNavBarPagePreviewThread::GetBarCount() const
{
    std::lock_guard guard(m_BarLock);
    return static_cast<int>(m_Bars.size());
}

// StepProgress runs on the worker with the link's lock held, so the page must not call DetachPage
// from it: the mutex is not recursive.
void ScriptNavBarPagePreviewThread::Step()
{
    if (!m_bProgress)
        return;
    std::lock_guard guard(m_pLink->lock);
    if (m_pLink->page)
        m_pLink->page->StepProgress();
}

void ScriptNavBarPagePreviewThread::PostDone()
{
    std::lock_guard guard(m_pLink->lock);
    if (!m_pLink->page)
        return;
    std::shared_ptr<Link> link = m_pLink;
    // Queued, so the lambda cannot run inside this call, which still holds the lock that the
    // lambda takes.
    QMetaObject::invokeMethod(
        m_pPoster.get(),
        [link] {
            INavBarCatalogueReceiver* page = nullptr;
            {
                // The lock is released before OnPreviewDone, which leaves the page free to detach
                // from within it.
                std::lock_guard guard(link->lock);
                page = link->page;
            }
            if (page)
                page->OnPreviewDone();
        },
        Qt::QueuedConnection);
}

void ScriptNavBarPagePreviewThread::SetRunHold(std::function<void(const VCWorkerThread&)> hold)
{
    RunHold() = std::move(hold);
}

void ScriptNavBarPagePreviewThread::Execute()
{
    if (RunHold())
        RunHold()(*this);
    DornelDoc* document = m_pDocument.get();
    if (!document)
        return;
    Spread* spread = document->GetSpread(0);
    Page* page = spread ? spread->GetPage(0) : nullptr;
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    if (!page || !layer)
        return;
    page->SetRect(CRect(0, 0, kPageWidth, kPageHeight));
    std::vector<ScriptNavBarObject*> bars;
    {
        std::lock_guard guard(m_BarLock);
        // The loop walks a copy of the list, because it erases each bar from m_Bars as it goes and
        // should not hold the lock while laying out.
        bars = m_Bars;
    }
    if (m_bProgress) {
        std::lock_guard guard(m_pLink->lock);
        // One step for each bar, one before the export and one after it: 3 bars make a total of 5.
        if (m_pLink->page)
            m_pLink->page->SetProgressTotal(static_cast<int>(bars.size()) + 2);
    }
    std::vector<DrawObject*> placed;
    int y = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (IsStopRequested())
            break;
        ScriptNavBarObject* bar = bars[i];
        auto* button = new WebFormButtonObject;
        button->SetButtonType(WebFormButtonType::Normal);
        button->SetButtonLabel(LoadResString(kSelectText));
        if (NavBarStyle* style = bar->GetNavBarStyle())
            button->GetWebExportInfo(true)->SetTitleText(style->GetName());
        if (!button->GetAnnotationPart().FindAnnotation(kOnClick))
            button->GetAnnotationPart().AddAnnotation(kOnClick);
        // The index counts from 0 in list order, so the first button calls
        // external.SelectNavBar(0);
        if (CString* onClick = button->GetAnnotationPart().FindAnnotation(kOnClick))
            *onClick = CString(QStringLiteral("external.SelectNavBar(%1);").arg(i));
        const CSize buttonSize = button->GetDefaultSize();
        button->FitToRect(CRect(0, 0, buttonSize.cx, buttonSize.cy), true);
        layer->AddObject(button, true);
        placed.push_back(button);
        const int buttonWidth = Box(*button).Width();
        const int buttonHeight = Box(*button).Height();
        const int avail = kAvailableWidth - buttonWidth;

        // The bar leaves the list: the document's layer owns it now.
        {
            std::lock_guard guard(m_BarLock);
            // Without this, Setup or the destructor would delete the bar a second time.
            // GetBarCount therefore falls as the run proceeds.
            std::erase(m_Bars, bar);
        }
        layer->AddObject(bar, true);
        bar->OnReturnedToDocument();
        placed.push_back(bar);
        bar->SetObjectID(CString());
        if (HtmlIdAllocator* ids = document->GetHtmlIds())
            ids->AssignId(bar);
        const bool doesNotScale = GetTreeBoolOption(bar->GetOptionTree(), CString(u"_DoesNotScale"), false);
        const bool flash = bar->IsFlash();
        VCRect box = Box(*bar);
        // At least 1, since both sizes are divisors in the scale below.
        int width = std::max(1, int(box.Width()));
        int height = std::max(1, int(box.Height()));
        if (flash) {
            if (!doesNotScale) {
                width = std::max(1, avail);
                height = kFlashHeight;
            }
            bar->FitToRect(CRect(0, y, width, y + height), false);
        } else {
            if (!doesNotScale) {
                const double limit = width <= height ? kTallBarHeight : kWideBarHeight;
                // The smaller factor keeps the proportions within both limits, and it may enlarge.
                // With avail 450000, a bar of 600000 by 50000 gets min(0.75, 2.25) and becomes
                // 450000 by 37500; one of 100000 by 300000 gets min(4.5, 0.625) and becomes 62500
                // by 187500, with left at 193750.
                const double scale = std::min(double(avail) / width, limit / height);
                width = std::max(1, int(width * scale));
                height = std::max(1, int(height * scale));
            }
            const int left = (avail - width) / 2;
            bar->FitToRect(CRect(left, y, left + width, y + height), false);
        }
        // Read again, because the button's place and the next y follow the size the bar really
        // took.
        box = Box(*bar);
        const int top = y + int(box.Height() - buttonHeight) / 2;
        button->FitToRect(CRect(kPageWidth - buttonWidth, top, kPageWidth, top + buttonHeight), false);
        y += int(box.Height()) + (flash ? 0 : kGapBelowBar);
        Step();
    }
    page->SetRect(CRect(0, 0, kPageWidth, std::max(y, 1)));
    if (!IsStopRequested()) {
        Step();
        const CString path = ExportNavBarScratchPage(document, m_Folders);
        if (!path.IsEmpty()) {
            // Stored only on success, so a failed export leaves the earlier path, whose folder
            // stays on disk until the destructor.
            std::lock_guard guard(m_ResultLock);
            m_strResultPath = path;
        }
        Step();
    }
    // Covers a stopped run too: what was placed is unlinked before it is deleted, and bars not
    // reached remain in m_Bars.
    for (DrawObject* object : placed) {
        object->Unlink();
        object->OnRemovedFromDocument();
        delete object;
    }
    if (!IsStopRequested())
        PostDone();
}
