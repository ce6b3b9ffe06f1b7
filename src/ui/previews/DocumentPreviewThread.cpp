/*
 * Looks up one stored picture on a worker thread and then tells the receiver. The result is stored
 * before OnPreviewReady is called, so the receiver can fetch it from there. The call is also made
 * when nothing was found or a stop was requested, so a receiver has to cope with an empty result.
 */
#include "ui/previews/DocumentPreviewThread.h"

#include "document/DocSummary.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "ui/previews/DocumentPreviewThreadInterface.h"

DocumentPreviewThread::DocumentPreviewThread(DocumentPreviewThreadInterface* receiver, const CString& path,
                                             VCFFBitmapPreview* preview)
    : m_strPath(path), m_pPreview(preview), m_pReceiver(receiver)
{
}

// Execute uses this object's members, so it must have ended before they are destroyed. The
// receiver and the caller's preview must live until this wait is over.
DocumentPreviewThread::~DocumentPreviewThread()
{
    Abort();
    WaitUntilFinished();
}

QImage DocumentPreviewThread::GetBitmap() const
{
    std::lock_guard lock(m_lock);
    return m_bitmap;
}

void DocumentPreviewThread::Execute()
{
    QImage found;
    bool filled = m_pPreview && !m_pPreview->GetBitmap().isNull();
    if (VCCompressionArchive::IsArchiveFile(m_strPath)) {
        VCCompressionArchive archive;
        if (archive.OpenArchive(m_strPath) >= 0) {
            found = DocSummary::ReadPackagePreview(archive);
            archive.CloseArchive(true);
        }
    } else if (!filled) {
        if (std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(m_strPath)) {
            VCFFBitmapPreview preview;
            VCFFDocBase::StoragePreview(*storage, 1, preview);
            found = preview.GetBitmap();
        }
    }
    if (!found.isNull() && !IsStopRequested()) {
        if (m_pPreview) {
            if (!filled)
                m_pPreview->SetBitmap(found);
        } else {
            // GetBitmap may run on another thread, so both sides take the lock.
            std::lock_guard lock(m_lock);
            m_bitmap = found;
        }
    }
    if (m_pReceiver)
        m_pReceiver->OnPreviewReady(this);
}
