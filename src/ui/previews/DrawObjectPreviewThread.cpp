/*
 * Walks the object list in order, and the index reported with each bitmap is the object's place in
 * that list. The list is read without a lock, so it must not change while the thread runs.
 */
#include "ui/previews/DrawObjectPreviewThread.h"

#include "document/designgallery/RenderObjectsThumbnail.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "ui/previews/DrawObjectPreviewInterface.h"

DrawObjectPreviewThread::DrawObjectPreviewThread(DornelDoc* document, DrawObjectPreviewInterface* receiver)
    : m_pDocument(document), m_pReceiver(receiver)
{
}

DrawObjectPreviewThread::~DrawObjectPreviewThread()
{
    Abort();
    WaitUntilFinished();
}

void DrawObjectPreviewThread::OnAbort()
{
    m_bAbort.store(true);
}

void DrawObjectPreviewThread::Execute()
{
    m_bAbort.store(false);
    for (std::size_t i = 0; i < m_Objects.size() && !m_bAbort.load(); ++i) {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = RenderObjectsThumbnail(m_pDocument, {m_Objects[i]});
        // An abort during the drawing drops the finished picture, and the return skips OnAllDone
        // as well.
        if (m_bAbort.load() || IsStopRequested())
            return;
        if (m_pReceiver)
            m_pReceiver->OnObjectRendered(int(i), bitmap.get());
    }
    if (!m_bAbort.load() && m_pReceiver)
        m_pReceiver->OnAllDone();
}
