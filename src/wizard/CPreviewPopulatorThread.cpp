/*
 * Walks a snapshot of the album and loads a preview for each photowell item that lacks one,
 * posting every result through the file thread. TakeSnapshot has to come before Run, which reads
 * only that list. The pass ends early when the file thread stops running or Cancel has been
 * called.
 */
#include "wizard/CPreviewPopulatorThread.h"

#include "platform/common/files/VCCompressionArchive.h"
#include "platform/ui/AlbumWnd.h"
#include "wizard/CFileThread.h"
#include "wizard/DornelAlbumItem.h"

CPreviewPopulatorThread::CPreviewPopulatorThread(VorelUiGdi::Album::AlbumWnd* album) : m_pAlbum(album)
{
}

CPreviewPopulatorThread::~CPreviewPopulatorThread() = default;

void CPreviewPopulatorThread::TakeSnapshot()
{
    m_snapshot = m_pAlbum ? m_pAlbum->SelectAll() : std::vector<Kernel::CPtr<VorelUiGdi::Album::AlbumItem>>();
}

void CPreviewPopulatorThread::Cancel()
{
    const std::lock_guard lock(m_cancelLock);
    m_bCancel = true;
}

bool CPreviewPopulatorThread::IsCancelled() const
{
    const std::lock_guard lock(m_cancelLock);
    return m_bCancel;
}

bool CPreviewPopulatorThread::LoadPreview(DornelAlbumItem& item, const QString& file)
{
    if (VCCompressionArchive::IsArchiveFile(CString(file)))
        return item.LoadPackagePreview(file);
    // The older format is tried only when reading the file as a storage fails.
    return item.LoadStoragePreview(file) || item.LoadOldDocumentPreview(file);
}

void CPreviewPopulatorThread::Run()
{
    m_results.clear();
    for (const Kernel::CPtr<VorelUiGdi::Album::AlbumItem>& entry : m_snapshot) {
        auto* albumItem = dynamic_cast<VorelUiGdi::Album::PhotowellItem*>(entry.get());
        if (!albumItem || albumItem->GetHasPreview())
            continue;
        if (!m_pFileThread || !m_pFileThread->IsRunning())
            break;
        Kernel::CPtr<DornelAlbumItem> loaded(new DornelAlbumItem);
        loaded->SetHasPreview(true);
        if (!LoadPreview(*loaded, albumItem->GetFile()))
            loaded->SetHasPreview(false);
        // The message carries a bare pointer, so the item is stored before it is posted.
        m_results.push_back(loaded);
        // A failed load is posted too, but the dialog ignores it; the album item stays without a
        // preview and a later pass tries it again.
        m_pFileThread->PostPreviewReady(loaded.get(), albumItem);
        if (IsCancelled())
            break;
    }
    const std::lock_guard lock(m_cancelLock);
    m_bCancel = false;
}
