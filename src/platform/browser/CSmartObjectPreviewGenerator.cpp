/*
 * Loads a page into an off-screen browser, grabs it and turns a pair of grabs into one picture
 * with transparency. The constructor blocks in Run, whose event loop ends when the dialog
 * finishes, so callers read the result straight afterwards. Completion comes from the page's own
 * call or from a settled web load; both go through OnPreviewComplete, which moves from the first
 * pass to the second. One timer covers both passes, and m_bDone keeps late completions from
 * touching a finished result.
 */
#include "platform/browser/CSmartObjectPreviewGenerator.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {
// Outside the part of the window that can be seen.
constexpr int kHiddenOffset = 2000;
} // namespace

CSmartObjectPreviewGenerator::CSmartObjectPreviewGenerator(const QString& address, int width, int height,
                                                           bool twoPass, QWidget* parent)
    : CSmartObjectPreviewGenerator(address, QString(), width, height, twoPass, parent)
{
}

// Sizes below 1 are raised to 1, so the browser and the captures never have an empty area.
CSmartObjectPreviewGenerator::CSmartObjectPreviewGenerator(const QString& address, const QString& secondAddress,
                                                           int width, int height, bool twoPass, QWidget* parent)
    : QDialog(parent), m_strAddress(address), m_strSecondAddress(secondAddress), m_nWidth(std::max(1, width)),
      m_nHeight(std::max(1, height)), m_bTwoPass(twoPass)
{
    setObjectName(QStringLiteral("CSmartObjectPreviewGenerator"));
    // Where the engine cannot start there is no picture; the object keeps
    // its placeholder.
    if (!WebBrowserMaker::CanStartEngine()) {
        // Makes a later completion return early: the browser and the progress bar stay null on
        // this path.
        m_bDone = true;
        return;
    }
    setWindowTitle(QStringLiteral("Smart Object Preview"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Generating Smart Object Preview..."), this));
    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 3);
    layout->addWidget(m_pProgress);
    m_pBrowser = new CWebBrowser(this);
    // The browser is left out of the layout, which would otherwise move and resize it to fit the
    // small window.
    m_pBrowser->setGeometry(kHiddenOffset, kHiddenOffset, m_nWidth, m_nHeight);
    // A page written for the preview may read only its own folder.
    const QUrl first = QUrl::fromUserInput(address);
    // The folder comes from the first address alone, so a local second page must lie inside it too
    // or its load is refused.
    if (first.isLocalFile())
        m_pBrowser->SetAllowedFolder(QFileInfo(first.toLocalFile()).absolutePath());
    m_pBrowser->SetExternalObject(this);
    connect(m_pBrowser, &CWebBrowser::Loaded, this, [this](bool ok) {
        // A page from the web cannot call the program: its loading is its
        // completion, after a moment to draw.
        const QUrl url = m_pBrowser->GetLocationURL();
        if (ok && (url.scheme() == u"http" || url.scheme() == u"https"))
            QTimer::singleShot(kSettleMs, this, [this] { OnPreviewComplete(); });
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { OnTimeout(); });
    Run();
}

CSmartObjectPreviewGenerator::~CSmartObjectPreviewGenerator()
{
    // The channel holds this object, and the child browser is deleted only by the base class,
    // after this part has gone.
    if (m_pBrowser)
        m_pBrowser->SetExternalObject(nullptr);
}

QString CSmartObjectPreviewGenerator::FirstAddress() const
{
    // The suffix starts with '&', so the address must already have a query. White comes first
    // because CombineCaptures takes the first capture as the one over white.
    if (m_strSecondAddress.isEmpty() && m_bTwoPass)
        return m_strAddress + QStringLiteral("&readonly=1&bgcolor=white");
    return m_strAddress;
}

QString CSmartObjectPreviewGenerator::SecondAddress() const
{
    return m_strSecondAddress.isEmpty() ? m_strAddress + QStringLiteral("&readonly=1&bgcolor=black")
                                        : m_strSecondAddress;
}

void CSmartObjectPreviewGenerator::Run()
{
    resize(240, 60);
    // The user waits for the picture: the rest of the program takes no input meanwhile.
    setWindowModality(Qt::ApplicationModal);
    show();
    m_pBrowser->show();
    m_pBrowser->Navigate(FirstAddress());
    m_timeout.start(kTimeoutMs);
    m_pProgress->setValue(1);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // A completion before this point has already sent finished, and the loop would wait for it
    // forever.
    if (!m_bDone)
        loop.exec();
    hide();
}

QImage CSmartObjectPreviewGenerator::Capture()
{
    QImage image = m_pBrowser->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // On a screen with a device pixel ratio of 2, a 300 by 200 browser grabs as 600 by 400 and is
    // scaled back.
    if (image.size() != QSize(m_nWidth, m_nHeight))
        image = image.scaled(m_nWidth, m_nHeight);
    return image;
}

void CSmartObjectPreviewGenerator::OnPreviewComplete()
{
    if (m_bTimedOut || m_bDone)
        return;
    if (!m_bSecondPass && m_bTwoPass) {
        m_white = Capture();
        m_bSecondPass = true;
        m_pProgress->setValue(2);
        m_pBrowser->Navigate(SecondAddress());
        return;
    }
    // With one pass the same page is captured here and again in OnCompleted; equal captures give
    // alpha 255 and unchanged colours.
    if (!m_bSecondPass)
        m_white = Capture();
    OnCompleted();
}

void CSmartObjectPreviewGenerator::OnCompleted()
{
    m_pProgress->setValue(3);
    m_timeout.stop();
    m_black = Capture();
    m_result = CombineCaptures(m_white, m_black);
    m_bDone = true;
    done(0);
}

void CSmartObjectPreviewGenerator::OnTimeout()
{
    m_bTimedOut = true;
    m_result = QImage();
    m_bDone = true;
    done(0);
}

namespace {

// A channel lighter over white than over black lets the background through by the difference.
int ChannelAlpha(int overWhite, int overBlack)
{
    // White 200 and black 100 give 255 - 100 = 155; white 255 and black 0 give 0, fully
    // transparent.
    return overBlack < overWhite ? 255 - (overWhite - overBlack) : 255;
}

int ChannelValue(int overBlack, int alpha)
{
    // Undoes the darkening by the black background: 100 at alpha 155 becomes 25500 / 155 = 164.
    // Alpha 0 is split off to avoid dividing by zero.
    return alpha != 0 ? std::min(255, overBlack * 255 / alpha) : 255;
}

} // namespace

QImage CSmartObjectPreviewGenerator::CombineCaptures(const QImage& white, const QImage& black)
{
    if (white.isNull() || black.isNull() || white.size() != black.size())
        return QImage();
    const QImage w = white.convertToFormat(QImage::Format_ARGB32);
    const QImage b = black.convertToFormat(QImage::Format_ARGB32);
    QImage result(w.size(), QImage::Format_ARGB32);
    if (result.isNull())
        return QImage();
    for (int y = 0; y < w.height(); ++y) {
        const QRgb* wl = reinterpret_cast<const QRgb*>(w.constScanLine(y));
        const QRgb* bl = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w.width(); ++x) {
            // The green and blue alphas serve only to restore their own channel's value.
            const int redAlpha = ChannelAlpha(qRed(wl[x]), qRed(bl[x]));
            const int greenAlpha = ChannelAlpha(qGreen(wl[x]), qGreen(bl[x]));
            const int blueAlpha = ChannelAlpha(qBlue(wl[x]), qBlue(bl[x]));
            // The pixel's alpha is the red channel's: the last byte of a device-independent pixel.
            out[x] = qRgba(ChannelValue(qRed(bl[x]), redAlpha), ChannelValue(qGreen(bl[x]), greenAlpha),
                           ChannelValue(qBlue(bl[x]), blueAlpha), redAlpha);
        }
    }
    return result;
}

Kernel::CPtr<VorelGDI::CLtBitmap> CSmartObjectPreviewGenerator::GetPreviewBitmap() const
{
    // Null after a timeout, without an engine, or when the captures could not be combined.
    if (m_result.isNull())
        return nullptr;
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap);
    if (!bitmap->CreateFromDib(m_result))
        return nullptr;
    return bitmap;
}

Kernel::CPtr<VorelGDI::BitmapResource> CSmartObjectPreviewGenerator::GetPreviewResource() const
{
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = GetPreviewBitmap();
    if (!bitmap)
        return nullptr;
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
    return resource;
}
