#include "wizard/CPreviewDialogBase.h"

#include <QHideEvent>

#include "platform/mfc/MessageClock.h"
#include "platform/ui/AlbumWnd.h"
#include "wizard/CFileThread.h"
#include "wizard/CPreviewPopulatorThread.h"
#include "wizard/DornelAlbumFactory.h"
#include "wizard/DornelAlbumItem.h"

namespace {
constexpr int kAlbumNumber = 1000;
// How often the dialog looks for what its thread posted.
constexpr int kPostedPoll = 15;
} // namespace

CPreviewDialogBase::CPreviewDialogBase(UINT templateId, QWidget* parent) : VCResourceDialog(templateId, parent)
{
    m_postedTimer.setInterval(kPostedPoll);
    connect(&m_postedTimer, &QTimer::timeout, this, &CPreviewDialogBase::HandlePosted);
}

CPreviewDialogBase::~CPreviewDialogBase()
{
    StopThreads();
}

VorelUiGdi::Album::AlbumWnd* CPreviewDialogBase::CreateAlbum(QWidget* parent)
{
    m_pAlbum = new VorelUiGdi::Album::AlbumWnd(
        Kernel::CPtr<VorelUiGdi::Album::AlbumFactory>(new DornelAlbumFactory(kAlbumNumber)), parent);
    return m_pAlbum;
}

void CPreviewDialogBase::AddAlbumItem(VorelUiGdi::Album::AlbumItem* item)
{
    m_pAlbum->AddItem(item);
    update();
}

void CPreviewDialogBase::ClearAlbum()
{
    m_pAlbum->DeleteAll();
    update();
    OnSelectionChanged();
}

void CPreviewDialogBase::StartPopulating()
{
    auto populator = std::make_unique<CPreviewPopulatorThread>(m_pAlbum);
    if (m_pFileThread) {
        // The new pass starts once the running thread has told it ended.
        AskToStop();
        m_pPending = std::move(populator);
        return;
    }
    StartFileThread(std::move(populator));
}

void CPreviewDialogBase::StartFileThread(std::unique_ptr<CPreviewPopulatorThread> populator)
{
    m_events.Reset();
    // The album is read here, on its own thread; the pass keeps its items.
    populator->TakeSnapshot();
    m_pFileThread = std::make_unique<CFileThread>(std::move(populator), this, &m_events);
    ++m_nPasses;
    m_pFileThread->start(QThread::NormalPriority);
    m_postedTimer.start();
}

void CPreviewDialogBase::AskToStop()
{
    m_pFileThread->RequestStop();
    m_events.SetStop();
}

void CPreviewDialogBase::StopThreads()
{
    if (m_pFileThread) {
        AskToStop();
        m_pFileThread->wait();
    }
    {
        // The thread's last act was a post under this lock: taking it makes
        // all the thread wrote ours before its populator goes. What is still
        // posted names items that go with it.
        const std::lock_guard lock(m_postedLock);
        m_posted.clear();
    }
    m_pFileThread.reset();
    m_pPending.reset();
    m_postedTimer.stop();
}

void CPreviewDialogBase::hideEvent(QHideEvent* event)
{
    VCResourceDialog::hideEvent(event);
    if (!event->spontaneous())
        StopThreads();
}

void CPreviewDialogBase::PostFromFileThread(unsigned message, DornelAlbumItem* loaded,
                                            VorelUiGdi::Album::PhotowellItem* albumItem)
{
    const std::lock_guard lock(m_postedLock);
    m_posted.push_back({message, loaded, albumItem});
}

void CPreviewDialogBase::HandlePosted()
{
    for (;;) {
        Posted posted;
        {
            const std::lock_guard lock(m_postedLock);
            if (m_posted.empty())
                return;
            posted = m_posted.front();
            m_posted.pop_front();
        }
        switch (posted.message) {
        case kPreviewReady:
            OnPreviewReady(posted.loaded, posted.albumItem);
            break;
        case kFileThreadGo:
            m_events.SetGo();
            break;
        case kFileThreadDone:
            OnFileThreadDone();
            break;
        default:
            break;
        }
    }
}

void CPreviewDialogBase::OnPreviewReady(DornelAlbumItem* loaded, VorelUiGdi::Album::PhotowellItem* albumItem)
{
    if (!m_pFileThread || !m_pFileThread->IsRunning() || !loaded || !loaded->GetHasPreview() || !albumItem)
        return;
    {
        // An item held elsewhere too long keeps no preview until the next pass.
        if (!MessageClock::Get().TryLockFor(albumItem->GetLock(), kItemLockWait))
            return;
        const std::unique_lock held(albumItem->GetLock(), std::adopt_lock);
        // The summary's dates and pages; the type and size the album item
        // read from the disc stay.
        const VorelUiGdi::Album::PhotowellItem::Summary& summary = loaded->GetSummary();
        if (summary.pages > 0)
            albumItem->Details().pages = summary.pages;
        if (summary.created.isValid())
            albumItem->Details().created = summary.created;
        if (summary.modified.isValid())
            albumItem->Details().modified = summary.modified;
        albumItem->SetPreview(loaded->GetPreview(), true);
        albumItem->SetHasPreview(!loaded->GetPreview().isNull());
    }
    // The summary may move the file in the album's order.
    m_pAlbum->Sort();
    m_pAlbum->UpdateItem(albumItem);
    update();
}

void CPreviewDialogBase::OnFileThreadDone()
{
    if (!m_pFileThread)
        return;
    m_pFileThread->wait();
    m_pFileThread.reset();
    if (m_pPending)
        StartFileThread(std::move(m_pPending));
    else
        m_postedTimer.stop();
}
