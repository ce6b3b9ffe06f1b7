/*
 * Combines a page list with a sitemap check box and a button for the site settings. LoadList sets
 * the box from the document's flags before the base loads the list, and a click on the box reaches
 * the list through SetSitemapFlag once the site address check has passed. The button closes the
 * site manager and opens the site properties at the search engine page.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEng.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEngListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

WebPageManagerSearchEng::WebPageManagerSearchEng(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                 WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerSearchEngListCtrl(this)),
      m_pSitemap(new QCheckBox(QStringLiteral("Create search engine sitemap file"), this)),
      m_pSiteSettings(new QPushButton(QStringLiteral("Site, Search Engine Settings..."), this))
{
    m_pSitemap->setObjectName(QString::number(kSitemapBox));
    m_pSiteSettings->setObjectName(QString::number(kSiteSettingsButton));
    // Keeps Enter in a surrounding dialog from pressing this button, which would close the site
    // manager.
    m_pSiteSettings->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pSitemap);
    top->addStretch(1);
    top->addWidget(m_pSiteSettings);
    layout->addLayout(top);
    layout->addWidget(m_pList, 1);
    m_pList->SetOwner(this);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    RzAddControl(m_pSiteSettings, FollowRight);
    // Listens to clicked, which setChecked does not emit, so neither loading the list nor clearing
    // the box after a failed check runs the handler again.
    connect(m_pSitemap, &QCheckBox::clicked, this, [this] { OnSitemapClicked(); });
    connect(m_pSiteSettings, &QPushButton::clicked, this, [this] { OnSiteSettings(); });
}

WebPageManagerSearchEng::~WebPageManagerSearchEng()
{
    StoreColumnWidths(WebPageManagerSearchEngListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerSearchEng::GetPageList() const
{
    return m_pList;
}

void WebPageManagerSearchEng::LoadList(bool first)
{
    DornelDoc* document = GetDocument();
    m_pSitemap->setChecked(document && (document->GetKeyValues().m_nWebSearchEngineFlags &
                                        WebPageManagerSearchEngListCtrl::kSitemapFileFlag));
    WebPageManagerListCtrlPage::LoadList(first);
}

void WebPageManagerSearchEng::OnSitemapClicked()
{
    const bool on = m_pSitemap->isChecked();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // A sitemap holds the pages' absolute addresses.
    WebAbsoluteLinkVisitor links(document);
    // The lambda is how the check can ask the user for an address; it reports true only when the
    // dialog ends with OK.
    const bool passed = links.CheckSiteUrl(true, [this, document] {
        WebSiteBaseUrlDlg ask(document, LoadResString(IDS_SITE_URL_NEEDED), this);
        return DialogService::RunModal(ask) == IDOK;
    });
    if (passed)
        m_pList->SetSitemapFlag(on);
    else
        m_pSitemap->setChecked(false);
}

void WebPageManagerSearchEng::OnSiteSettings()
{
    DornelDoc* document = GetDocument();
    WebSiteManager* manager = GetManager();
    // The manager's parent is fetched before OnClose, since the manager may not outlive the close,
    // and the sheet needs an owner that stays. Without a manager the sheet is opened with a null
    // owner.
    QWidget* owner = manager ? manager->parentWidget() : nullptr;
    if (manager)
        manager->OnClose();
    ShowSiteProperties(document, WebSitePropertySheet::SearchEnginePage, owner);
}
