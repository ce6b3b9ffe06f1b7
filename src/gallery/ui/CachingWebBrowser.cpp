/*
 * Loads two local pages one after the other in an off-screen browser, grabs each as an image and
 * combines them into one picture with alpha for the gallery. StartCapture() begins the run, and
 * from then on each load signal moves m_nState forward: the white page as a warm-up, the black
 * page, then the white page again. Finish() ends a run and calls the caller's callback.
 */
#include "gallery/ui/CachingWebBrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "gallery/objects/PhotoGalleryObject.h"
#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/RenderControlToBitmap.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

IMPLEMENT_DYNCREATE(CachingWebBrowser, WebBrowser)

namespace {

// The window stands this far left of the screen: never seen.
constexpr int kOffScreen = 1000;
// The engine paints a loaded page a little later: the capture waits.
constexpr int kSettleMs = 300;

} // namespace

CachingWebBrowser::CachingWebBrowser() = default;

CachingWebBrowser::~CachingWebBrowser() = default;

// The gallery is held as a plain pointer until the second capture, so it must outlive the run.
// Both page files are deleted at the end.
void CachingWebBrowser::StartCapture(PhotoGalleryObject* gallery, const CString& blackPage, const CString& whitePage,
                                     const CRect& rect, std::function<void()> finished)
{
    m_pGallery = gallery;
    m_finished = std::move(finished);
    m_strBlackPage = blackPage;
    m_strWhitePage = whitePage;
    m_rect = rect;
    m_black = QImage();
    m_white = QImage();
    // A width of 200 puts the left edge at -1200 and the right edge near -1000. An empty rectangle
    // still gets a window of one pixel.
    const QRect place(-rect.Width() - kOffScreen, 0, std::max(1, rect.Width()), std::max(1, rect.Height()));
    if (!GetBrowser()) {
        if (!Create(QString(), QString(), 0, place, nullptr, kControlId)) {
            Finish();
            return;
        }
    } else {
        setGeometry(place);
    }
    show();
    if (CWebBrowser* browser = GetBrowser()) {
        // The browser is reused by later runs, and a second connection would handle each load
        // twice.
        if (!m_bConnected)
            connect(browser, &CWebBrowser::Loaded, this, &CachingWebBrowser::OnDocumentComplete);
        m_bConnected = true;
        // The pages, their scripts and pictures lie in the gallery's folder;
        // nothing outside it loads.
        browser->SetAllowedFolder(QFileInfo(m_strWhitePage.ToQString()).absolutePath());
    }
    m_nState = 0;
    // Raising the run number makes timers left from an earlier run do nothing.
    ++m_nRun;
    Navigate(QUrl::fromLocalFile(m_strWhitePage.ToQString()).toString());
}

QImage CachingWebBrowser::Capture()
{
    QImage image(std::max(1, m_rect.Width()), std::max(1, m_rect.Height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!RenderControlToBitmap(GetBrowser(), image))
        VCAssertFailed("Verify failed", "PhotoGalleryObject", __FILE__, __LINE__);
    return image;
}

void CachingWebBrowser::OnDocumentComplete(bool)
{
    switch (m_nState) {
    // The first load of the white page is not captured; it only leads on to the black one.
    case 0:
        m_nState = 1;
        Navigate(QUrl::fromLocalFile(m_strBlackPage.ToQString()).toString());
        break;
    case 1:
    case 2: {
        // A restart meanwhile makes the waiting capture stale.
        const int state = m_nState;
        // If a page reports two loads, as runs 5 and 6, the timer of run 5 finds m_nRun at 6 and
        // only the later one captures.
        const int run = ++m_nRun;
        QTimer::singleShot(kSettleMs, this, [this, state, run] {
            if (run == m_nRun && state == m_nState)
                CaptureLoadedPage();
        });
        break;
    }
    default:
        break;
    }
}

void CachingWebBrowser::CaptureLoadedPage()
{
    if (m_nState == 1) {
        m_black = Capture();
        // The state changes before navigating, so that the next load signal is taken as the white
        // page's.
        m_nState = 2;
        Navigate(QUrl::fromLocalFile(m_strWhitePage.ToQString()).toString());
        return;
    }
    m_white = Capture();
    const QImage picture = RecoverAlpha(m_white, m_black);
    if (!picture.isNull() && m_pGallery) {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap);
        bitmap->SetResolution(96, 96);
        if (bitmap->CreateFromDib(picture))
            m_pGallery->SetCachedBitmap(bitmap.get());
    }
    Finish();
}

QImage CachingWebBrowser::RecoverAlpha(const QImage& white, const QImage& black)
{
    const QImage combined = CSmartObjectPreviewGenerator::CombineCaptures(white, black);
    if (combined.isNull())
        return {};
    // A fixed 32-bit layout lets each row be read as QRgb values. The first pixel that is not
    // opaque white settles the result.
    const QImage plain = combined.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            if (row[x] != 0xFFFFFFFFu)
                return plain;
    }
    return {};
}

void CachingWebBrowser::Finish()
{
    // At -1, load signals that still arrive are ignored.
    m_nState = -1;
    m_black = QImage();
    m_white = QImage();
    QFile::remove(m_strBlackPage.ToQString());
    QFile::remove(m_strWhitePage.ToQString());
    hide();
    // The callback runs last and from a local, so it can start another capture without its new
    // m_finished being overwritten here. It also runs when the browser could not be created.
    if (auto finished = std::move(m_finished))
        finished();
}
