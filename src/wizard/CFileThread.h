#pragma once

#include <QThread>

#include <memory>

class CPreviewDialogBase;
class CPreviewPopulatorThread;
class DornelAlbumItem;
class PreviewPassEvents;

namespace VorelUiGdi::Album {
class PhotowellItem;
}

// The thread that carries one preview pass: it tells its dialog it is
// ready, runs its populator once the dialog says go, asks again, and ends
// once the dialog has answered the second time (after every preview of the
// pass) or a stop came. The dialog deletes it after it ended.
class CFileThread : public QThread
{
    Q_OBJECT

public:
    // Owns the populator, which learns its thread.
    CFileThread(std::unique_ptr<CPreviewPopulatorThread> populator, CPreviewDialogBase* owner,
                PreviewPassEvents* events);
    ~CFileThread() override;

    // While running: the loaded item is handed to the dialog for the album
    // item.
    virtual void PostPreviewReady(DornelAlbumItem* loaded, VorelUiGdi::Album::PhotowellItem* albumItem);
    // True until the stop event is set.
    virtual bool IsRunning() const;
    // The populator ends its pass after the file in hand.
    void RequestStop();
    CPreviewPopulatorThread* GetPopulator() const { return m_pPopulator.get(); }

protected:
    void run() override;

private:
    std::unique_ptr<CPreviewPopulatorThread> m_pPopulator;
    CPreviewDialogBase* m_pOwner;
    PreviewPassEvents* m_pEvents;
};
