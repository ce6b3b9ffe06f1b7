#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>

#include "platform/kernel/CPtr.h"

class CWebBrowser;
class QProgressBar;

namespace VorelGDI {
class BitmapResource;
class CLtBitmap;
} // namespace VorelGDI

// Renders the page of a hosted object into a picture the editor shows in
// the object's place: a small window loads the page into a browser placed
// outside its visible part at the picture's size, waits until the page
// calls "PreviewComplete" on window.external (or, for a page from the web,
// which never reaches the program's object, until it has loaded), and
// captures the browser. A two-pass page is captured over white and over
// black and the two give the picture's transparency. The constructor runs
// the window until the picture is made or eight seconds have passed.
class CSmartObjectPreviewGenerator : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 8000;
    // How long a page from the web is given to draw after it has loaded.
    static constexpr int kSettleMs = 500;

    CSmartObjectPreviewGenerator(const QString& address, int width, int height, bool twoPass,
                                 QWidget* parent = nullptr);
    // The second pass loads its own page (none: the first with a black
    // background asked for).
    CSmartObjectPreviewGenerator(const QString& address, const QString& secondAddress, int width, int height,
                                 bool twoPass, QWidget* parent = nullptr);
    ~CSmartObjectPreviewGenerator() override;

    // New pictures of the result; null when there is none.
    Kernel::CPtr<VorelGDI::CLtBitmap> GetPreviewBitmap() const;
    Kernel::CPtr<VorelGDI::BitmapResource> GetPreviewResource() const;
    const QImage& GetResult() const { return m_result; }
    // No completion came in time: the caller turns further previews off.
    bool IsTimedOut() const { return m_bTimedOut; }

    // Combines a capture over white and one over black, channel by channel:
    // alpha 255 - (w - b) where the white one is lighter, the value
    // b * 255 / alpha (255 at alpha 0); the pixel takes the red channel's
    // alpha. Null when the two do not match.
    static QImage CombineCaptures(const QImage& white, const QImage& black);

    // The page has finished drawing: the first of two passes is captured
    // over white and the second page loaded; the last is captured and the
    // result made. Nothing after a timeout or once finished.
    void OnPreviewComplete();

    // The pages' "PreviewComplete" on window.external.
    Q_INVOKABLE void PreviewComplete() { OnPreviewComplete(); }

private:
    void Run();
    void OnCompleted();
    void OnTimeout();
    QImage Capture();
    QString FirstAddress() const;
    QString SecondAddress() const;

    QString m_strAddress;
    QString m_strSecondAddress;
    int m_nWidth;
    int m_nHeight;
    bool m_bTwoPass;
    bool m_bSecondPass = false;
    bool m_bTimedOut = false;
    bool m_bDone = false;
    CWebBrowser* m_pBrowser = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QTimer m_timeout;
    QImage m_white;
    QImage m_black;
    QImage m_result;
};
