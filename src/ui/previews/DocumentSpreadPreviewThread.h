#pragma once

#include <atomic>
#include <mutex>

#include "document/DocumentWorkLock.h"
#include "platform/common/threads/VCWorkerThread.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DocumentSpreadPreviewThreadInterface;
class DornelDoc;
class Spread;

namespace VorelGDI {
class CLtBitmap;
}

// Draws spreads into bitmaps in the background: spread number n of a site
// file, a spread already in memory, or every spread of an open document,
// each fitted into the size with its pages' backgrounds and masters. An
// abort stops at once: no result and no end report.
class DocumentSpreadPreviewThread : public VCWorkerThread
{
public:
    // Spread `index` of the file, into the result (not owned).
    DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver,
                                Kernel::CPtr<VorelGDI::CLtBitmap>* result, int index, int size, const CString& path);
    // A spread in memory (its document kept unchanged while the thread runs).
    DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver,
                                Kernel::CPtr<VorelGDI::CLtBitmap>* result, int size, Spread* spread);
    // Every spread of the open document, each handed to the receiver.
    DocumentSpreadPreviewThread(DocumentSpreadPreviewThreadInterface* receiver, DornelDoc* document, int width,
                                int height);
    ~DocumentSpreadPreviewThread() override;

protected:
    void Execute() override;
    void OnAbort() override;

private:
    Kernel::CPtr<VorelGDI::CLtBitmap> Render(DornelDoc& document, Spread* spread) const;
    DocumentWorkLock::Hold LockDocuments() const;

    int m_nIndex = -1;
    std::atomic<bool> m_bAbort{false};
    bool m_bDrawBackgrounds = true;
    int m_nSize;
    CString m_strPath;
    Spread* m_pSpread = nullptr;
    DornelDoc* m_pDocument = nullptr;
    Kernel::CPtr<VorelGDI::CLtBitmap>* m_pResult = nullptr;
    DocumentSpreadPreviewThreadInterface* m_pReceiver;
};
