#pragma once

#include <QTimer>

#include <deque>
#include <memory>
#include <mutex>

#include "platform/ui/services/VCResourceDialog.h"
#include "wizard/PreviewPassEvents.h"

class CFileThread;
class CPreviewPopulatorThread;
class DornelAlbumItem;
class QHideEvent;

namespace VorelUiGdi::Album {
class AlbumItem;
class AlbumWnd;
class PhotowellItem;
} // namespace VorelUiGdi::Album

// The base of the dialogs that show documents as an album of thumbnails.
// The derived page decides what the album holds; the base fills in the
// previews of the items without one on a file thread, without blocking the
// dialog. The thread only reads files and makes items of its own; every
// change to the album is made here, on the dialog's thread, from what the
// thread posts.
class CPreviewDialogBase : public VCResourceDialog
{
    Q_OBJECT

public:
    // What a file thread posts to its dialog.
    enum : unsigned
    {
        kPreviewReady = 1126,
        kFileThreadDone = 1128,
        kFileThreadGo = 1129
    };
    // How long a preview waits for its album item's lock before it is dropped.
    static constexpr unsigned kItemLockWait = 5000;

    CPreviewDialogBase(UINT templateId, QWidget* parent);
    ~CPreviewDialogBase() override;

    VorelUiGdi::Album::AlbumWnd* GetAlbum() const { return m_pAlbum; }
    // The album takes the item.
    void AddAlbumItem(VorelUiGdi::Album::AlbumItem* item);
    void ClearAlbum();
    // A pass over the album's items, or, while one runs, the pass that
    // follows once it has stopped (only the latest request is kept).
    void StartPopulating();
    // Stops the running pass and forgets the one waiting; returns once the
    // thread has ended.
    void StopThreads();
    // A file thread runs or a pass waits for its turn.
    bool IsPopulating() const { return m_pFileThread || m_pPending; }
    CFileThread* GetFileThread() const { return m_pFileThread.get(); }
    // File threads started so far.
    int GetStartedPassCount() const { return m_nPasses; }

    // From the file thread: handled on the dialog's thread, in the order
    // posted, while a thread runs.
    void PostFromFileThread(unsigned message, DornelAlbumItem* loaded = nullptr,
                            VorelUiGdi::Album::PhotowellItem* albumItem = nullptr);

protected:
    // The album window with the start-up pages' factory, a child of parent.
    VorelUiGdi::Album::AlbumWnd* CreateAlbum(QWidget* parent);
    // Brings the page's buttons and texts into line with the selection.
    virtual void OnSelectionChanged() = 0;
    // A closed dialog stops its pass.
    void hideEvent(QHideEvent* event) override;

    VorelUiGdi::Album::AlbumWnd* m_pAlbum = nullptr;

private:
    struct Posted
    {
        unsigned message;
        DornelAlbumItem* loaded;
        VorelUiGdi::Album::PhotowellItem* albumItem;
    };

    void StartFileThread(std::unique_ptr<CPreviewPopulatorThread> populator);
    void AskToStop();
    void HandlePosted();
    void OnPreviewReady(DornelAlbumItem* loaded, VorelUiGdi::Album::PhotowellItem* albumItem);
    void OnFileThreadDone();

    std::unique_ptr<CFileThread> m_pFileThread;
    std::unique_ptr<CPreviewPopulatorThread> m_pPending;
    PreviewPassEvents m_events;
    int m_nPasses = 0;
    // What the thread posted: handed over under the lock, so everything the
    // thread wrote before posting is the dialog's once taken out. The
    // dialog looks on a timer while a thread runs; the thread calls nothing
    // of Qt's across threads, whose hand-overs ThreadSanitizer cannot see.
    std::mutex m_postedLock;
    std::deque<Posted> m_posted;
    QTimer m_postedTimer;
};
