/*
 * Renders spreads to bitmaps on a worker thread, from one of three sources that the constructors
 * select: an open document, a spread in memory, or a file. Documents shared with the UI thread are
 * drawn under the work lock, while a file is loaded into a document of the thread's own and needs
 * none. m_bAbort is tested between the steps and while waiting for the lock; once it is seen,
 * nothing more is stored or reported.
 */
#include "ui/previews/DocumentSpreadPreviewThread.h"

#include <algorithm>
#include <memory>

#include "document/DocumentWorkLock.h"
#include "document/DornelDoc.h"
#include "document/ThumbnailCreator.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "ui/previews/DocumentSpreadPreviewThreadInterface.h"

DocumentSpreadPreviewThread::DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver,
                                                         Kernel::CPtr<VorelGDI::CLtBitmap>* result, int index,
                                                         int size, const CString& path)
    : m_nIndex(index), m_nSize(size), m_strPath(path), m_pResult(result), m_pReceiver(receiver)
{
}

DocumentSpreadPreviewThread::DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver,
                                                         Kernel::CPtr<VorelGDI::CLtBitmap>* result, int size,
                                                         Spread* spread)
    : m_nSize(size), m_pSpread(spread), m_pResult(result), m_pReceiver(receiver)
{
}

// The larger side becomes the one size used: 200 by 150 renders at 200. There is no result pointer
// here, as the bitmaps go to the receiver.
DocumentSpreadPreviewThread::DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver,
                                                         DornelDoc* document, int width, int height)
    : m_nSize(std::max(width, height)), m_pDocument(document), m_pReceiver(receiver)
{
}

// Stops the thread while the members it uses still exist. The receiver and the result pointer must
// stay valid until then.
DocumentSpreadPreviewThread::~DocumentSpreadPreviewThread()
{
    Abort();
    WaitUntilFinished();
}

void DocumentSpreadPreviewThread::OnAbort()
{
    m_bAbort.store(true);
}

// Empty for a null spread or after an abort, so callers must expect a null bitmap.
Kernel::CPtr<VorelGDI::CLtBitmap> DocumentSpreadPreviewThread::Render(DornelDoc& document, Spread* spread) const
{
    if (!spread || m_bAbort.load())
        return {};
    ThumbnailCreator creator(document);
    return creator.CreateThumbnail(spread, m_nSize, m_bDrawBackgrounds, false);
}

// The wait gives up on an abort and then returns a hold that does not own the lock. Callers must
// test owns_lock before touching the document.
DocumentWorkLock::Hold DocumentSpreadPreviewThread::LockDocuments() const
{
    // A document others have open is drawn only while the UI thread leaves
    // it alone: drawing moves its masters to the spread's heights.
    return DocumentWorkLock::AcquireForWorker([this] { return m_bAbort.load(); });
}

void DocumentSpreadPreviewThread::Execute()
{
    if (m_pDocument) {
        for (int i = 0; !m_bAbort.load(); ++i) {
            Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
            {
                // Taken anew for each spread and released before the receiver is called, so the UI
                // thread can work in between and the receiver is not run under the lock. The
                // document may change meanwhile, which is why the spread count is read again each
                // time: with three spreads, i = 3 ends the loop.
                const DocumentWorkLock::Hold documents = LockDocuments();
                if (!documents.owns_lock())
                    break;
                SpreadArray& spreads = m_pDocument->GetSpreads();
                if (i >= spreads.GetSize())
                    break;
                bitmap = Render(*m_pDocument, spreads.GetAt(i));
            }
            if (!m_bAbort.load() && m_pReceiver)
                m_pReceiver->OnSpreadRendered(i, bitmap.get());
        }
    } else {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
        if (m_pSpread) {
            const DocumentWorkLock::Hold documents = LockDocuments();
            if (auto* document = dynamic_cast<DornelDoc*>(m_pSpread->GetDocument()); document && documents.owns_lock())
                bitmap = Render(*document, m_pSpread);
        } else if (!m_strPath.IsEmpty()) {
            auto document = std::make_unique<DornelDoc>();
            document->SetQuiet(true);
            if (document->OnOpenDocument(m_strPath) && !m_bAbort.load()) {
                SpreadArray& spreads = document->GetSpreads();
                // A negative index, such as the default -1, means the first spread. An index past
                // the end draws nothing.
                const INT_PTR index = std::max(0, m_nIndex);
                if (index < spreads.GetSize())
                    bitmap = Render(*document, spreads.GetAt(index));
            }
        }
        // The caller's pointer keeps its old value when nothing was drawn, yet OnAllDone still
        // follows.
        if (!m_bAbort.load() && bitmap && m_pResult)
            *m_pResult = bitmap;
    }
    if (!m_bAbort.load() && m_pReceiver)
        m_pReceiver->OnAllDone();
}
