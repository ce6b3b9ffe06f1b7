/*
 * Keeps a first-come, first-served list of script bars whose pictures need making and feeds them
 * to the installed renderer. OnIdle starts the front entry, while RenderNow and RenderStatic go
 * straight to the renderer without waiting for a turn. The list has no lock; instead Queue, Remove
 * and IsQueued turn back callers from other threads. Entries are plain pointers, so a bar has to
 * be removed before it is destroyed.
 */
#include "web/navbars/NavBarPreviewQueue.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "web/navbars/ScriptNavBarObject.h"

namespace {
INavBarPreviewRenderer* g_pRenderer = nullptr;

// The queue belongs to the application's thread. Bars read by the type
// catalogue's workers are never queued, and must not touch the queue
// while the application's thread works on it.
bool OnQueueThread()
{
    // Without an application object there is no thread to compare with, and the caller passes.
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}
} // namespace

NavBarPreviewQueue& NavBarPreviewQueue::Get()
{
    static NavBarPreviewQueue queue;
    return queue;
}

void NavBarPreviewQueue::InstallRenderer(INavBarPreviewRenderer* renderer)
{
    g_pRenderer = renderer;
}

INavBarPreviewRenderer* NavBarPreviewQueue::GetRenderer()
{
    return g_pRenderer;
}

void NavBarPreviewQueue::Queue(ScriptNavBarObject* bar, DrawObject* page)
{
    if (!bar || !OnQueueThread() || IsQueued(bar))
        return;
    m_Entries.push_back({bar, page});
}

void NavBarPreviewQueue::Remove(ScriptNavBarObject* bar)
{
    if (!OnQueueThread())
        return;
    std::erase_if(m_Entries, [bar](const Entry& entry) { return entry.bar == bar; });
    // A bar whose preview has started is no longer in the list, so its busy flag is what shows
    // that there is something to cancel.
    if (bar && bar->IsPreviewBusy() && g_pRenderer) {
        g_pRenderer->CancelPreview(*bar);
        bar->SetPreviewBusy(false);
    }
}

bool NavBarPreviewQueue::IsQueued(const ScriptNavBarObject* bar) const
{
    if (!OnQueueThread())
        return false;
    return std::any_of(m_Entries.begin(), m_Entries.end(), [bar](const Entry& entry) { return entry.bar == bar; });
}

bool NavBarPreviewQueue::OnIdle()
{
    if (m_Entries.empty() || !g_pRenderer || g_pRenderer->IsBusy() || WebObjectPreviewDrawing::IsCurrentToolBusy())
        return false;
    const Entry entry = m_Entries.front();
    // The entry leaves before the start is tried, so a bar that fails is not tried again at every
    // idle call.
    m_Entries.erase(m_Entries.begin());
    // The flag goes up before StartPreview because the renderer clears it when done; set
    // afterwards, it could stay on after a preview that finished at once.
    entry.bar->SetPreviewBusy(true);
    if (g_pRenderer->StartPreview(*entry.bar, entry.page))
        return true;
    entry.bar->SetPreviewBusy(false);
    entry.bar->SetPreview(nullptr);
    return false;
}

bool NavBarPreviewQueue::RenderNow(ScriptNavBarObject* bar)
{
    if (!bar || !g_pRenderer || !OnQueueThread() || bar->IsPreviewBusy())
        return false;
    DrawObject* page = bar->GetSpread();
    // The bar loses its place even when the next check finds no document or page and nothing is
    // rendered.
    std::erase_if(m_Entries, [bar](const Entry& entry) { return entry.bar == bar; });
    if (!bar->GetDocument() || !page)
        return false;
    return g_pRenderer->RenderNow(*bar, page);
}

bool NavBarPreviewQueue::RenderStatic(IDornelDoc* document, ScriptNavBarObject* bar, DrawObject* page,
                                      CString& markup, bool noScript)
{
    if (!document || !bar || !page || !bar->GetDocument() || !g_pRenderer || !OnQueueThread())
        return false;
    return g_pRenderer->RenderStatic(document, *bar, page, markup, noScript);
}
