#pragma once

#include <functional>

#include <QWebEnginePage>

class LocalFileUrlGuard;

// The page of an embedded browser: it asks its owner before each
// navigation, refuses file URLs the guard refuses, cancels every new window
// (reporting it) and keeps script errors to itself.
class CWebBrowserPage : public QWebEnginePage
{
    Q_OBJECT

public:
    // Answers whether a navigation may go ahead: the target and whether it
    // is inside a frame rather than the whole page.
    using NavigateFilter = std::function<bool(const QUrl& url, bool inFrame)>;

    CWebBrowserPage(LocalFileUrlGuard* guard, QObject* parent);

    void SetNavigateFilter(NavigateFilter filter) { m_filter = std::move(filter); }

signals:
    void NewWindowRefused();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    LocalFileUrlGuard* m_pGuard;
    NavigateFilter m_filter;
};
