#pragma once

#include <functional>

#include <QDialog>
#include <QImage>
#include <QString>
#include <QUrl>

#include "platform/browser/IHostedPageCalls.h"
#include "platform/mfc/Types.h"

class CWebBrowser;
class DornelDoc;
class DrawObject;
class QProgressBar;
class ScriptNavBarObject;

// The hidden window that renders one script bar in its browser: it loads
// a page written for the bar alone and, in mode 7, photographs it on its
// own background and on black and gives the bar the picture with its
// transparency recovered. The modal form (modes 8 and 9) collects the
// markup the bar's no-script script writes instead. A page that never
// reports back is cut off after five seconds of the message clock.
class NavBarPreviewDlg : public QDialog, public IHostedPageCalls
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20600,
        IDC_STATUS = 27863,
        IDC_PROGRESS = 27903,
        IDS_TIMED_OUT = 1423,
        kTimeoutMs = 5000,
        kUnitsPerPixel = 750,
        kBrowserMargin = 200,
    };
    enum Mode : int
    {
        ModePreview = 7,
        ModeNoScript = 8,
        ModeStatic = 9,
    };

    // The dialog's folder is made under the parent folder (the parent
    // folder itself when none can be made) and goes with the dialog.
    explicit NavBarPreviewDlg(const QString& parentFolder, QWidget* parent = nullptr);
    ~NavBarPreviewDlg() override;

    // Records the bar, its document and page in mode 7 and makes the two
    // pictures at the bar's size in pixels; false when something is
    // missing or the pictures cannot be made.
    bool Prepare(ScriptNavBarObject* bar, DrawObject* page);
    // Writes the bar's page and loads it.
    virtual void Start();
    // Clears the bar's busy flag, lets its document's background work go
    // on, and forgets bar, document, page, mode and pictures.
    void Cancel();
    // Stops a rendering under way (the bar goes or changed): no picture.
    void Abort();

    // Holds pictures or a bar.
    bool IsBusy() const;
    ScriptNavBarObject* GetBar() const { return m_pBar; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    int GetPreviewWidth() const { return m_nWidth; }
    int GetPreviewHeight() const { return m_nHeight; }
    const QString& GetFolder() const { return m_strFolder; }
    bool HasFailed() const { return m_bFailed; }
    CWebBrowser* GetBrowser() const { return m_pBrowser; }
    QProgressBar* GetProgress() const { return m_pProgress; }
    const QImage& GetFirstPicture() const { return m_FirstPicture; }
    const QImage& GetSecondPicture() const { return m_SecondPicture; }

    // IHostedPageCalls.
    void NavPreviewComplete(bool second) override;

protected:
    virtual void End();
    virtual void Finish();
    virtual void TakePreview();
    void OnTimeout();
    void KillTimeout();
    // The page is loaded with its bar built: the two photographs follow.
    void PhotographPage();
    // Sets the page's background and calls then once it has been painted.
    void PaintBackground(const QString& colour, std::function<void()> then);
    // Makes this dialog the one the page's external calls reach.
    virtual void AttachExternalCalls();
    virtual void DetachExternalCalls();
    // After Finish has let the bar go: the preview taken for it, or none.
    virtual void OnFinished(ScriptNavBarObject* /*bar*/, DornelDoc* /*document*/) {}

    ScriptNavBarObject* m_pBar = nullptr;
    DornelDoc* m_pDocument = nullptr;
    DrawObject* m_pPage = nullptr;
    QString m_strFolder;
    bool m_bOwnsFolder = false;
    int m_nMode = 0;
    int m_nWidth = 100;
    int m_nHeight = 100;
    QProgressBar* m_pProgress = nullptr;
    CWebBrowser* m_pBrowser = nullptr;
    bool m_bFailed = false;
    QImage m_FirstPicture;
    QImage m_SecondPicture;

private:
    int m_nTimer = 0;
    bool m_bSuspended = false;
    bool m_bPhotographing = false;
    // The page of the rendering under way: calls of another are not its.
    QUrl m_PageUrl;
    // Tells late answers of the page from those of the rendering under way.
    int m_nRun = 0;
};
