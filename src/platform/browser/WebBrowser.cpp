/*
 * Wraps one CWebBrowser child in a window: Create places the window and asks WebBrowserMaker for
 * the child, Navigate passes addresses on, and resizeEvent keeps the child filling the window. The
 * child pointer stays null when the maker gives nothing, so its uses test it first. Status text
 * travels from the child's signal through the virtual OnStatusTextChange to the application's main
 * window.
 */
#include "platform/browser/WebBrowser.h"

#include <QRect>
#include <QResizeEvent>

#include "platform/browser/CWebBrowser.h"
#include "platform/browser/IMessageTextTarget.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNCREATE(WebBrowser, CObject)

namespace
{
// The window style bit that shows the window as it is made.
constexpr DWORD kVisibleStyle = 0x10000000;
}

WebBrowser::WebBrowser() = default;

WebBrowser::~WebBrowser() = default;

bool WebBrowser::Create(const QString& /*className*/, const QString& windowName, DWORD style, const QRect& rect,
                        QWidget* parent, UINT id, void* /*context*/)
{
    setParent(parent);
    setObjectName(windowName);
    setWindowTitle(windowName);
    setGeometry(rect);
    m_nId = id;
    // A second Create moves and renames the window but keeps the browser it already has.
    if (!m_pBrowser)
    {
        m_pBrowser = WebBrowserMaker::Make(this);
        if (m_pBrowser)
        {
            m_pBrowser->setGeometry(0, 0, rect.width(), rect.height());
            connect(m_pBrowser, &CWebBrowser::StatusTextChanged, this,
                    [this](const QString& text) { OnStatusTextChange(text); });
        }
    }
    // setParent hides a widget, so showing has to come after it.
    if (style & kVisibleStyle)
        show();
    return m_pBrowser != nullptr;
}

void WebBrowser::Navigate(const QString& url, DWORD /*flags*/, const QString& /*targetFrame*/,
                          const QString& /*headers*/)
{
    if (m_pBrowser)
        m_pBrowser->Navigate(url);
}

void WebBrowser::OnStatusTextChange(const QString& text)
{
    CWinApp* app = CWinApp::Get();
    // The cast gives null both for a null main window and for one that takes no messages, so one
    // test covers both.
    auto* frame = app ? dynamic_cast<IMessageTextTarget*>(app->GetMainWnd()) : nullptr;
    if (frame)
        frame->SetMessageText(text);
}

void WebBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pBrowser)
        m_pBrowser->setGeometry(0, 0, event->size().width(), event->size().height());
}
