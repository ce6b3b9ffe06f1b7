/*
 * Renders one bar at a time by exporting it to a page, loading that page in an embedded browser
 * and waiting for the page to call back. Prepare records the bar and makes the images, Start
 * exports and navigates, and NavPreviewComplete leads through two background changes and captures
 * to Finish. Finish hands over the picture, releases everything through End and Cancel, and then
 * calls OnFinished. Scripts, timers and page calls arrive later, so m_nRun is raised whenever a
 * rendering starts, times out or is aborted, and callbacks carrying an older number do nothing.
 */
#include "web/navbars/ui/NavBarPreviewDlg.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/browser/CCustomOccManager.h"
#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/browser/RenderControlToBitmap.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/HTMLExport.h"
#include "web/navbars/ScriptNavBarObject.h"

namespace {

// Time given to the page to draw a frame that Chromium has produced.
constexpr int kPaintSettleMs = 60;
constexpr int kPaintPollMs = 20;
// Where the window stands: off every screen, so it is never seen.
constexpr int kOffScreen = -20000;

} // namespace

NavBarPreviewDlg::NavBarPreviewDlg(const QString& parentFolder, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NavBarPreviewDlg"));
    setWindowTitle(QStringLiteral("Navigation Bar Preview"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    auto* status = new QLabel(LoadResString(IDC_STATUS).ToQString(), this);
    layout->addWidget(status);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("NavBarPreviewProgress"));
    layout->addWidget(m_pProgress);
    resize(240, 60);

    // Used just to make a uniquely named folder. With automatic removal off it outlives this local
    // object, and the destructor deletes it.
    QTemporaryDir folder(QDir(parentFolder).filePath(QStringLiteral("navbar-XXXXXX")));
    folder.setAutoRemove(false);
    if (folder.isValid()) {
        m_strFolder = folder.path() + QLatin1Char('/');
        m_bOwnsFolder = true;
    } else {
        // Both branches leave a trailing slash, but here the folder belongs to others, so
        // m_bOwnsFolder stays false and the destructor leaves it alone.
        m_strFolder = parentFolder.endsWith(QLatin1Char('/')) ? parentFolder : parentFolder + QLatin1Char('/');
    }

    // Where no browser can be made there is no rendering.
    m_pBrowser = WebBrowserMaker::Make(this);
    // Prepare checks for the browser and answers false without one, so the rest of the class may
    // rely on it once a bar is recorded.
    if (!m_pBrowser)
        return;
    m_pBrowser->setObjectName(QStringLiteral("NavBarPreviewBrowser"));
    // The page may read its own folder and nothing else, nor the network.
    m_pBrowser->SetAllowedFolder(m_strFolder);
    m_pBrowser->SetLocalOnly(true);
    m_pBrowser->SetExternalObject(CCustomOccManager::Get().CreateExternalObject(m_pBrowser));
}

NavBarPreviewDlg::~NavBarPreviewDlg()
{
    KillTimeout();
    if (CCustomOccManager::Get().GetExternalTarget() == this)
        CCustomOccManager::Get().SetExternalTarget(nullptr);
    Cancel();
    if (m_pBrowser)
        m_pBrowser->SetExternalObject(nullptr);
    if (m_bOwnsFolder)
        QDir(m_strFolder).removeRecursively();
}

bool NavBarPreviewDlg::IsBusy() const
{
    // True from Prepare until Cancel, which covers the time the time-out question is on screen.
    return m_pBar || !m_FirstPicture.isNull() || !m_SecondPicture.isNull();
}

bool NavBarPreviewDlg::Prepare(ScriptNavBarObject* bar, DrawObject* page)
{
    auto* document = bar ? dynamic_cast<DornelDoc*>(bar->GetDocument()) : nullptr;
    if (!m_pBrowser || !bar || !document || !page)
        return false;
    m_pDocument = document;
    m_pBar = bar;
    m_pPage = page;
    m_nMode = ModePreview;
    // 96 pixels an inch, whatever the view's zoom.
    const VCRect box = bar->GetVisibleBBox(true);
    // The cast drops fractions and the minimum keeps the images valid: a width of 150000 units
    // gives 200 pixels, while 500 units would give 0 and becomes 1.
    m_nWidth = std::max(1, static_cast<int>(box.Width() / kUnitsPerPixel));
    m_nHeight = std::max(1, static_cast<int>(box.Height() / kUnitsPerPixel));
    m_FirstPicture = QImage(m_nWidth, m_nHeight, QImage::Format_ARGB32);
    m_SecondPicture = QImage(m_nWidth, m_nHeight, QImage::Format_ARGB32);
    if (m_FirstPicture.isNull() || m_SecondPicture.isNull()) {
        m_FirstPicture = QImage();
        m_SecondPicture = QImage();
        Cancel();
        return false;
    }
    return true;
}

void NavBarPreviewDlg::Start()
{
    if (!m_pBar || !m_pDocument || !m_pPage)
        return;
    // From here on, callbacks left over from an earlier rendering no longer match and drop out.
    ++m_nRun;
    m_bPhotographing = false;
    // Emptied until the new address is known, so a late call from the previous page does not match
    // it.
    m_PageUrl = QUrl();
    m_pDocument->SuspendBackgroundWork(true, false, false);
    // Remembers that a resume is owed; Cancel pays it once, however often it is called.
    m_bSuspended = true;
    m_pBar->SetPreviewBusy(true);

    CString pagePath;
    {
        // The block ends the exporter's life before the page is loaded.
        HTMLExport exporter(m_pDocument, false);
        exporter.ExportObjectForPreview(pagePath, CString(m_strFolder), dynamic_cast<Spread*>(m_pPage), m_pBar,
                                        m_nMode);
    }
    // The browser starts two pixels inside the window's lower right corner and reaches beyond it.
    // A bar of 200 by 30 pixels gets a browser of 400 by 230.
    m_pBrowser->setGeometry(width() - 2, height() - 2, m_nWidth + kBrowserMargin, m_nHeight + kBrowserMargin);
    AttachExternalCalls();
    m_bFailed = false;
    KillTimeout();
    m_nTimer = MessageClock::Get().StartTimer(kTimeoutMs, [this] { OnTimeout(); });
    m_pProgress->setRange(0, 3);
    m_pProgress->setValue(1);
    if (pagePath.IsEmpty()) {
        // Nothing to load: the bar gets no preview.
        m_bFailed = true;
        // Finish runs inside Start here, so a caller can find the rendering already over when
        // Start returns.
        KillTimeout();
        Finish();
        return;
    }
    // Drawn only while shown; it stands where no screen is.
    if (!isVisible()) {
        move(kOffScreen, kOffScreen);
        show();
    }
    m_pBrowser->show();
    m_PageUrl = QUrl::fromLocalFile(pagePath.ToQString());
    m_pBrowser->Navigate(m_PageUrl);
}

void NavBarPreviewDlg::AttachExternalCalls()
{
    CCustomOccManager::Get().SetExternalTarget(this);
}

void NavBarPreviewDlg::DetachExternalCalls()
{
    if (CCustomOccManager::Get().GetExternalTarget() == this)
        CCustomOccManager::Get().SetExternalTarget(nullptr);
}

void NavBarPreviewDlg::Cancel()
{
    // Undoes what Start did to the bar and document, so it must run before the pointers are
    // cleared. A second call finds nothing left to undo.
    if (m_pBar)
        m_pBar->SetPreviewBusy(false);
    if (m_bSuspended && m_pDocument)
        m_pDocument->ResumeBackgroundWork();
    m_bSuspended = false;
    m_FirstPicture = QImage();
    m_SecondPicture = QImage();
    m_pDocument = nullptr;
    m_pBar = nullptr;
    m_pPage = nullptr;
    m_nMode = 0;
}

void NavBarPreviewDlg::Abort()
{
    KillTimeout();
    m_FirstPicture = QImage();
    m_SecondPicture = QImage();
    // Goes to End and not Finish: the bar's preview is left as it was and OnFinished is not
    // called.
    ++m_nRun;
    End();
}

void NavBarPreviewDlg::KillTimeout()
{
    if (m_nTimer)
        MessageClock::Get().KillTimer(m_nTimer);
    m_nTimer = 0;
}

void NavBarPreviewDlg::NavPreviewComplete(bool second)
{
    // The page's calls reach the program after the page has gone on (the
    // channel does not wait): the first starts the two photographs, each
    // taken once the page has painted the background they need; the
    // second only says the page is done.
    if (second || !m_pBar || m_nMode != ModePreview || m_bPhotographing ||
        m_pBrowser->GetLocationURL() != m_PageUrl)
        return;
    PhotographPage();
}

void NavBarPreviewDlg::PhotographPage()
{
    m_bPhotographing = true;
    const int run = m_nRun;
    // The steps are nested because each capture must wait for its own background to be painted.
    // The bar or run may have changed during either wait, so both are checked again.
    PaintBackground(QString(), [this, run] {
        if (run != m_nRun || !m_pBar)
            return;
        RenderControlToBitmap(m_pBrowser, m_FirstPicture);
        m_pProgress->setValue(2);
        PaintBackground(QStringLiteral("#000000"), [this, run] {
            if (run != m_nRun || !m_pBar)
                return;
            RenderControlToBitmap(m_pBrowser, m_SecondPicture);
            m_pProgress->setValue(3);
            KillTimeout();
            Finish();
        });
    });
}

void NavBarPreviewDlg::PaintBackground(const QString& colour, std::function<void()> then)
{
    // Two animation frames after the change the page has drawn it.
    m_pBrowser->RunScript(
        QStringLiteral("document.body.style.backgroundColor='%1';window.tessaryPainted=false;"
                       "requestAnimationFrame(function(){requestAnimationFrame(function(){"
                       "window.tessaryPainted=true;});});")
            .arg(colour));
    const int run = m_nRun;
    QPointer<NavBarPreviewDlg> self(this);
    // The poll holds itself only through the answer it waits for, so it
    // goes once the page has painted or the dialog has gone.
    auto poll = std::make_shared<std::function<void()>>();
    // A strong pointer stored inside the function it points to would never be released. Instead
    // each round locks a new one, which the pending script answer and then the timer carry to the
    // next round.
    const std::weak_ptr<std::function<void()>> weak = poll;
    *poll = [self, run, then, weak] {
        if (!self || run != self->m_nRun)
            return;
        self->m_pBrowser->RunScript(QStringLiteral("window.tessaryPainted===true"),
                                    [self, run, then, poll = weak.lock()](const QVariant& painted) {
                                        if (!self || run != self->m_nRun)
                                            return;
                                        // If the first answer is false and the second true, the
                                        // wait is 20 ms, then 60 ms, plus the time of the scripts.
                                        // The polling has no limit of its own; the time-out ends
                                        // it by raising m_nRun.
                                        if (painted.toBool())
                                            QTimer::singleShot(kPaintSettleMs, self, then);
                                        else
                                            QTimer::singleShot(kPaintPollMs, self, [poll] { (*poll)(); });
                                    });
    };
    (*poll)();
}

void NavBarPreviewDlg::OnTimeout()
{
    KillTimeout();
    m_bFailed = true;
    // Raised before the question is shown, so paint callbacks that arrive while the box is open
    // are ignored.
    ++m_nRun;
    if (m_nMode == ModePreview &&
        MessageBoxService::Show(IDS_TIMED_OUT, MB_YESNO | MB_ICONWARNING, parentWidget()) == IDYES)
        if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
            attributes->Set(CString(u"Previews NavBars"), false);
    Finish();
}

void NavBarPreviewDlg::Finish()
{
    // End clears both members, so they are copied for OnFinished. By the time that runs the dialog
    // is no longer busy. A failed preview still passes its bar on, so the views can redraw it
    // without a picture.
    ScriptNavBarObject* bar = m_pBar;
    DornelDoc* document = m_pDocument;
    const bool preview = m_nMode == ModePreview && bar;
    if (preview)
        TakePreview();
    m_FirstPicture = QImage();
    m_SecondPicture = QImage();
    End();
    OnFinished(preview ? bar : nullptr, document);
}

void NavBarPreviewDlg::End()
{
    // Calls are detached before the page is replaced, and Cancel comes last because it forgets the
    // bar.
    DetachExternalCalls();
    // The page stops: nothing it does later reaches the next rendering.
    if (m_pBrowser)
        m_pBrowser->Navigate(QUrl(QStringLiteral("about:blank")));
    Cancel();
}

void NavBarPreviewDlg::TakePreview()
{
    if (!m_pBar)
        return;
    const QImage composed = m_bFailed ? QImage() : CSmartObjectPreviewGenerator::CombineCaptures(m_FirstPicture, m_SecondPicture);
    if (composed.isNull()) {
        // After a failure, or when the two captures give no image, the bar's earlier preview is
        // removed and not kept.
        m_pBar->SetPreview(nullptr);
        return;
    }
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(composed));
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
    m_pBar->SetPreview(resource.get());
}

