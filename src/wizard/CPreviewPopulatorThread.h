#pragma once

#include <QString>

#include <mutex>
#include <vector>

#include "platform/kernel/CPtr.h"

class CFileThread;
class DornelAlbumItem;

namespace VorelUiGdi::Album {
class AlbumItem;
class AlbumWnd;
} // namespace VorelUiGdi::Album

// One background pass over a preview dialog's album: for every item still
// without a preview, reads the file's preview into a new item of its own
// and hands it to the dialog through the file thread. It changes nothing of
// the album; the dialog applies what it is handed.
class CPreviewPopulatorThread
{
public:
    explicit CPreviewPopulatorThread(VorelUiGdi::Album::AlbumWnd* album);
    virtual ~CPreviewPopulatorThread();
    CPreviewPopulatorThread(const CPreviewPopulatorThread&) = delete;
    CPreviewPopulatorThread& operator=(const CPreviewPopulatorThread&) = delete;

    // On the file thread.
    virtual void Run();

    // On the dialog's thread, before the pass starts: the album's items as
    // they are, each held until the populator goes.
    void TakeSnapshot();
    void SetFileThread(CFileThread* thread) { m_pFileThread = thread; }
    // Ends the pass after the file in hand.
    void Cancel();
    bool IsCancelled() const;

    // The file's preview and summary into the item: a package's, else a
    // compound file's, else an older document's. Whether one was found.
    static bool LoadPreview(DornelAlbumItem& item, const QString& file);

private:
    // Items read in this pass, kept alive for the messages naming them.
    std::vector<Kernel::CPtr<DornelAlbumItem>> m_results;
    std::vector<Kernel::CPtr<VorelUiGdi::Album::AlbumItem>> m_snapshot;
    CFileThread* m_pFileThread = nullptr;
    bool m_bCancel = false;
    mutable std::mutex m_cancelLock;
    VorelUiGdi::Album::AlbumWnd* m_pAlbum;
};
