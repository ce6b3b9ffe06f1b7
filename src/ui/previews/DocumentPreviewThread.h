#pragma once

#include <QImage>

#include <mutex>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class DocumentPreviewThreadInterface;
class VCFFBitmapPreview;

// Reads the stored preview picture of a site file in the background: the
// "preview.jpg" of a package, or the preview stream of an older compound
// file. Into the caller's preview when one is given (and still empty),
// else kept by the thread.
class DocumentPreviewThread : public VCWorkerThread
{
public:
    DocumentPreviewThread(DocumentPreviewThreadInterface* receiver, const CString& path,
                          VCFFBitmapPreview* preview = nullptr);
    ~DocumentPreviewThread() override;

    const CString& GetPath() const { return m_strPath; }
    // The picture found when no preview was given; null when none.
    QImage GetBitmap() const;

protected:
    void Execute() override;

private:
    CString m_strPath;
    VCFFBitmapPreview* m_pPreview;
    QImage m_bitmap;
    DocumentPreviewThreadInterface* m_pReceiver;
    mutable std::mutex m_lock;
};
