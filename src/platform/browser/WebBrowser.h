#pragma once

#include <QString>
#include <QWidget>

#include "platform/mfc/CObject.h"

class CWebBrowser;
class QRect;

// A window holding the system browser, made by class name where a window
// kind is chosen at run time. The browser's status text goes to the main
// frame's status bar.
class WebBrowser : public QWidget, public CObject
{
    Q_OBJECT
    DECLARE_DYNCREATE(WebBrowser)

public:
    WebBrowser();
    ~WebBrowser() override;

    // The class name and the last value are not used: the window is always
    // the browser. False where no browser engine can run (the window then
    // stays an empty area).
    virtual bool Create(const QString& className, const QString& windowName, DWORD style, const QRect& rect,
                        QWidget* parent, UINT id, void* context = nullptr);

    // Flags, target frame and headers are accepted for the callers' sake;
    // the program always passes none.
    void Navigate(const QString& url, DWORD flags = 0, const QString& targetFrame = QString(),
                  const QString& headers = QString());

    CWebBrowser* GetBrowser() const { return m_pBrowser; }
    UINT GetDlgCtrlID() const { return m_nId; }

    // The browser's status text changed: shown in the main frame's status
    // bar; with no main frame yet (during start-up) it is dropped.
    virtual void OnStatusTextChange(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CWebBrowser* m_pBrowser = nullptr;
    UINT m_nId = 0;
};
