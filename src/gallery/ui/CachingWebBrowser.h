#pragma once

#include <QImage>

#include "gallery/objects/GalleryCapture.h"
#include "platform/browser/WebBrowser.h"

// The hidden browser window that takes a JavaScript gallery's picture: it
// shows the gallery's page on black and on white well left of the screen
// and works out each pixel's transparency from the two captures.
class CachingWebBrowser : public WebBrowser, public GalleryCapture
{
    Q_OBJECT
    DECLARE_DYNCREATE(CachingWebBrowser)

public:
    static constexpr UINT kControlId = 31119;

    CachingWebBrowser();
    ~CachingWebBrowser() override;

    void StartCapture(PhotoGalleryObject* gallery, const CString& blackPage, const CString& whitePage,
                      const CRect& rect, std::function<void()> finished) override;
    // The state machine, each time a page has loaded.
    void OnDocumentComplete(bool ok);
    // The capture state: 0 warming up, 1 the black page loading, 2 the white.
    int GetState() const { return m_nState; }

    // The picture of the two captures; null when every pixel is opaque
    // white (the page drew nothing of its own on a white gallery).
    static QImage RecoverAlpha(const QImage& white, const QImage& black);

private:
    QImage Capture();
    // The page of the present state, once the engine has painted it.
    void CaptureLoadedPage();
    void Finish();

    PhotoGalleryObject* m_pGallery = nullptr;
    std::function<void()> m_finished;
    CString m_strBlackPage;
    CString m_strWhitePage;
    CRect m_rect;
    int m_nState = -1;
    QImage m_black;
    QImage m_white;
    bool m_bConnected = false;
    // Counts the starts and loads, so that a late capture of an earlier one
    // does nothing.
    int m_nRun = 0;
};
