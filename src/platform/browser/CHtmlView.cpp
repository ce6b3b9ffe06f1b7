/*
 * Hosts a browser inside a view and turns its navigation filter and signals into calls of virtual
 * handlers, so a derived view reacts by overriding them. Each resize places the browser again, and
 * the destructor unhooks the filter and signals before deleting it.
 */
#include "platform/browser/CHtmlView.h"

#include <QResizeEvent>

CHtmlView::CHtmlView(QWidget* parent) : QWidget(parent), m_pBrowser(new CWebBrowser(this))
{
    m_pBrowser->SetNavigateFilter([this](const QUrl& url, bool inFrame) { return OnBeforeNavigate(url, inFrame); });
    connect(m_pBrowser, &CWebBrowser::NewWindowRefused, this, [this] { OnNewWindow(); });
    connect(m_pBrowser, &CWebBrowser::Loaded, this, [this](bool ok) { OnDocumentComplete(ok); });
    connect(m_pBrowser, &CWebBrowser::CommandStateChanged, this,
            [this](bool back, bool forward) { OnCommandStateChange(back, forward); });
    connect(m_pBrowser, &CWebBrowser::StatusTextChanged, this,
            [this](const QString& text) { OnStatusTextChange(text); });
    connect(m_pBrowser, &QWebEngineView::titleChanged, this,
            [this](const QString& title) { OnTitleChange(title); });
    connect(m_pBrowser, &CWebBrowser::ContextMenuRequested, this,
            [this](const CWebBrowser::ContextMenuInfo& info) { OnShowContextMenu(info); });
}

CHtmlView::~CHtmlView()
{
    // No handler of a half-destroyed view may run while the browser goes.
    m_pBrowser->SetNavigateFilter({});
    disconnect(m_pBrowser, nullptr, this, nullptr);
    // Deleted here because QWidget would delete its children only after this class's part is gone.
    delete m_pBrowser;
}

bool CHtmlView::OnBeforeNavigate(const QUrl& /*url*/, bool /*inFrame*/)
{
    // Addresses refused by the page's file guard never get here, since the guard is asked before
    // this filter.
    return true;
}

void CHtmlView::PlaceBrowser()
{
    m_pBrowser->setGeometry(rect());
}

void CHtmlView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceBrowser();
}
