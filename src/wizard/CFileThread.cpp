/*
 * Runs one populator between two waits on the pass events, telling the owner of each stage by
 * posted messages. A stop at the first wait skips the populator, but the done message is posted on
 * either path.
 */
#include "wizard/CFileThread.h"

#include "wizard/CPreviewDialogBase.h"
#include "wizard/CPreviewPopulatorThread.h"
#include "wizard/PreviewPassEvents.h"

CFileThread::CFileThread(std::unique_ptr<CPreviewPopulatorThread> populator, CPreviewDialogBase* owner,
                         PreviewPassEvents* events)
    : m_pPopulator(std::move(populator)), m_pOwner(owner), m_pEvents(events)
{
    setObjectName(QStringLiteral("CFileThread"));
    m_pPopulator->SetFileThread(this);
}

CFileThread::~CFileThread()
{
    // Waits without asking for a stop, so both waits in run() must be able to end, or the deleting
    // thread blocks here.
    wait();
}

void CFileThread::PostPreviewReady(DornelAlbumItem* loaded, VorelUiGdi::Album::PhotowellItem* albumItem)
{
    if (IsRunning())
        m_pOwner->PostFromFileThread(CPreviewDialogBase::kPreviewReady, loaded, albumItem);
}

bool CFileThread::IsRunning() const
{
    // Unlike QThread::isRunning(), this is also true before start() and after a pass that ended
    // without a stop.
    return !m_pEvents->IsStopSet();
}

void CFileThread::RequestStop()
{
    m_pPopulator->Cancel();
}

void CFileThread::run()
{
    // The pass starts once the dialog answers, and the thread ends only after
    // the dialog has answered again, so every preview was handled first.
    m_pOwner->PostFromFileThread(CPreviewDialogBase::kFileThreadGo);
    if (m_pEvents->WaitForStopOrGo() == PreviewPassEvents::Signal::Go) {
        m_pPopulator->Run();
        m_pOwner->PostFromFileThread(CPreviewDialogBase::kFileThreadGo);
        m_pEvents->WaitForStopOrGo();
    }
    m_pOwner->PostFromFileThread(CPreviewDialogBase::kFileThreadDone);
}
