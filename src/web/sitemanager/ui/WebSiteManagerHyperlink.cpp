/*
 * Filters the site's hyperlinks by page and link type through two combos above the list. A change
 * in either combo reaches OnFilterChanged, which stores the choice in file-level variables and
 * rebuilds the list. LoadList goes the other way: it sets the combos from those variables, presets
 * the list's filters and then lets the base class load. Because the variables are shared by the
 * whole process, a new page starts with the last choice.
 */
#include "web/sitemanager/ui/WebSiteManagerHyperlink.h"

#include <QGridLayout>
#include <QLabel>

#include "dialogs/WebTreeComboEx.h"
#include "model/Spread.h"
#include "web/sitemanager/ui/LinkTypeComboEx.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
int s_nKind = 0;
// No combo has a negative count, so -1 matches none until a filter change stores a real one. Fill
// receives the count together with the selection.
int s_nPageCount = -1;
int s_nPageSelection = 0;

} // namespace

WebSiteManagerHyperlink::WebSiteManagerHyperlink(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                 WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pPageCombo(new WebTreeComboEx(this)), m_pKindCombo(new LinkTypeComboEx(this)),
      m_pList(new WebSiteManagerHyperlinkListCtrl(this))
{
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pKindCombo->setObjectName(QString::number(kKindCombo));
    m_pList->setObjectName(QString::number(kList));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Type:"), this), 0, 2);
    layout->addWidget(m_pKindCombo, 0, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->addWidget(m_pList, 1, 0, 1, 4);
    m_pList->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pKindCombo, StretchWidth);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    setTabOrder(m_pPageCombo, m_pKindCombo);
    setTabOrder(m_pKindCombo, m_pList);
    connect(m_pKindCombo, &QComboBox::currentIndexChanged, this, [this] { OnFilterChanged(); });
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this] { OnFilterChanged(); });
}

WebSiteManagerHyperlink::~WebSiteManagerHyperlink()
{
    // The shared widths are taken only from a page that was activated. The list is a child widget,
    // which Qt deletes after this body, so it is still usable here.
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

void WebSiteManagerHyperlink::ResetRemembered()
{
    s_nKind = 0;
    s_nPageCount = -1;
    s_nPageSelection = 0;
    WebSiteManagerHyperlinkListCtrl::ResetRemembered();
}

WebSiteManagerListCtrl* WebSiteManagerHyperlink::GetSiteList() const
{
    return m_pList;
}

int WebSiteManagerHyperlink::SelectedPageKey() const
{
    // The first entry and an empty selection (0 and -1) both mean every page. For the others
    // PlaceSpread also fills a name and an image, but only the key is needed.
    if (m_pPageCombo->currentIndex() <= 0)
        return WebSiteManagerHyperlinkListCtrl::kAllPages;
    CString name;
    int image = 0;
    int key = 0;
    m_pList->PlaceSpread(m_pPageCombo->GetSelectedSpread(), name, image, key);
    return key;
}

void WebSiteManagerHyperlink::LoadList(bool first)
{
    // Setting the combos emits currentIndexChanged. Without this flag OnFilterChanged would store
    // half-filled values over the remembered ones and rebuild the list too early.
    m_bFilling = true;
    // The type is restored once; on later loads the combo still holds its own selection.
    if (first)
        m_pKindCombo->setCurrentIndex(s_nKind);
    m_pPageCombo->Fill(GetDocument(), s_nPageCount, s_nPageSelection);
    m_bFilling = false;
    // Must come before the base LoadList, so that the list already has its filters when it loads.
    m_pList->PresetFilters(SelectedPageKey(), m_pKindCombo->currentIndex());
    WebSiteManagerListCtrlPage::LoadList(first);
    EnablePageButtons(true);
}

BOOL WebSiteManagerHyperlink::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerListCtrlPage::OnPageHide();
}

void WebSiteManagerHyperlink::OnFilterChanged()
{
    // An index of -1 means that a combo has no selection, which must not be remembered as a
    // filter.
    if (m_bFilling || m_pPageCombo->currentIndex() < 0 || m_pKindCombo->currentIndex() < 0)
        return;
    s_nPageSelection = m_pPageCombo->currentIndex();
    s_nPageCount = m_pPageCombo->count();
    s_nKind = m_pKindCombo->currentIndex();
    m_pList->RememberWidths();
    m_pList->Rebuild(SelectedPageKey(), s_nKind);
    EnablePageButtons(false);
}

void WebSiteManagerHyperlink::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Modify", "Delete"});
}

QWidget* WebSiteManagerHyperlink::GetFocusControl()
{
    return m_pPageCombo;
}

QWidget* WebSiteManagerHyperlink::GetControlBeforeList()
{
    return m_pKindCombo;
}

bool WebSiteManagerHyperlink::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}
