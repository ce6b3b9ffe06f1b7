#include "platform/browser/CWebBrowserPage.h"

#include "platform/browser/LocalFileUrlGuard.h"

CWebBrowserPage::CWebBrowserPage(LocalFileUrlGuard* guard, QObject* parent)
    : QWebEnginePage(parent), m_pGuard(guard)
{
    setUrlRequestInterceptor(guard);
}

bool CWebBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame)
{
    if (!m_pGuard->Allows(url))
    {
        emit m_pGuard->Refused(url);
        return false;
    }
    return !m_filter || m_filter(url, !isMainFrame);
}

QWebEnginePage* CWebBrowserPage::createWindow(WebWindowType /*type*/)
{
    // No page opens a window of its own; the owner says so to the user.
    emit NewWindowRefused();
    return nullptr;
}

void CWebBrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/,
                                               const QString& /*message*/, int /*line*/,
                                               const QString& /*source*/)
{
    // Silent: a page's script errors are not the user's concern here.
}
