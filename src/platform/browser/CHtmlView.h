#pragma once

#include <QUrl>
#include <QWidget>

#include "platform/browser/CWebBrowser.h"
#include "platform/ui/CView.h"

// A document view that is an embedded browser. The browser is a child the
// view places (by default over all of it); what the browser reports comes
// to the view's handlers, which a view of its own kind overrides.
class CHtmlView : public QWidget, public CView
{
public:
    explicit CHtmlView(QWidget* parent = nullptr);
    ~CHtmlView() override;

    QWidget* GetWidget() override { return this; }
    CWebBrowser* GetBrowser() const { return m_pBrowser; }

    void Navigate(const QString& address) { m_pBrowser->Navigate(address); }
    void GoBack() { m_pBrowser->GoBack(); }
    void GoForward() { m_pBrowser->GoForward(); }
    void Refresh() { m_pBrowser->Refresh(); }
    QUrl GetLocationURL() const { return m_pBrowser->GetLocationURL(); }

protected:
    // Before each navigation (the target, and whether it is inside a
    // frame); false cancels it.
    virtual bool OnBeforeNavigate(const QUrl& url, bool inFrame);
    // A page wanted a window of its own; it has been refused.
    virtual void OnNewWindow() {}
    virtual void OnDocumentComplete(bool /*ok*/) {}
    virtual void OnCommandStateChange(bool /*canGoBack*/, bool /*canGoForward*/) {}
    virtual void OnStatusTextChange(const QString& /*text*/) {}
    virtual void OnTitleChange(const QString& /*title*/) {}
    virtual void OnShowContextMenu(const CWebBrowser::ContextMenuInfo& /*info*/) {}
    // Places the browser in the view; the base fills the view with it.
    virtual void PlaceBrowser();

    void resizeEvent(QResizeEvent* event) override;

private:
    CWebBrowser* m_pBrowser;
};
