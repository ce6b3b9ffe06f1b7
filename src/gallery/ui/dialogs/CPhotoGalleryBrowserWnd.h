#pragma once

#include "platform/browser/CWebBrowser.h"

// The JavaScript gallery's live preview. Every left press inside it is
// told to the owner ("VorelTzPhotoGalleryBrowser_LButtonDownMsg", queued,
// with the press's client point) before the page handles it as usual.
class CPhotoGalleryBrowserWnd : public CWebBrowser
{
    Q_OBJECT

public:
    static constexpr const char* kLButtonDownMessage = "VorelTzPhotoGalleryBrowser_LButtonDownMsg";

    explicit CPhotoGalleryBrowserWnd(QWidget* owner);

signals:
    void LButtonDown(const QPoint& client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
};
