/*
 * Filters a resource list by type and page through two combos and works out the state of four page
 * buttons from the list's rows. A user's choice in a combo is remembered in the statics below,
 * passed to the list as a filter, and followed by a fresh look at the buttons. The statics are
 * shared by the instances of this page, so one made later opens with the last choices. LoadList
 * puts them back while m_bFilling is set, which keeps its own changes from being taken for the
 * user's.
 */
#include "web/sitemanager/ui/WebSiteManagerResource.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/ui/ResTypeComboEx.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"
#include "dialogs/WebTreeComboEx.h"

namespace {

// Kept for the life of the process, never stored.
int s_nType = 0;
// No real count is negative, so -1 stands until a page has been chosen.
int s_nPageCount = -1;
int s_nPageSelection = 0;

} // namespace

WebSiteManagerResource::WebSiteManagerResource(DornelDoc* document, CView* view, int currentSpreadIndex,
                                               WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pPageCombo(new WebTreeComboEx(this)), m_pTypeCombo(new ResTypeComboEx(this)),
      m_pList(new WebSiteManagerResourceListCtrl(this))
{
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pTypeCombo->setObjectName(QString::number(kTypeCombo));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Type:"), this), 0, 2);
    layout->addWidget(m_pTypeCombo, 0, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->addWidget(m_pList, 1, 0, 1, 4);
    m_pList->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pTypeCombo, StretchWidth);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    setTabOrder(m_pTypeCombo, m_pPageCombo);
    setTabOrder(m_pPageCombo, m_pList);
    connect(m_pTypeCombo, &QComboBox::currentIndexChanged, this, [this](int type) { OnTypeChanged(type); });
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnPageChanged(index); });
}

WebSiteManagerResource::~WebSiteManagerResource()
{
    if (WasActivated())
        m_pList->RememberWidths();
    // The list is a child widget, which Qt deletes only after this body has run, so it can still
    // be called here.
    m_pList->ReleaseRows();
}

void WebSiteManagerResource::ResetRemembered()
{
    s_nType = 0;
    s_nPageCount = -1;
    s_nPageSelection = 0;
    WebSiteManagerResourceListCtrl::ResetRemembered();
}

WebSiteManagerListCtrl* WebSiteManagerResource::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerResource::LoadList(bool first)
{
    m_bFilling = true;
    // Only the first load restores the type; later loads keep what the combo shows.
    if (first)
        m_pTypeCombo->setCurrentIndex(s_nType);
    m_pPageCombo->Fill(GetDocument(), s_nPageCount, s_nPageSelection);
    m_pPageCombo->setEnabled(s_nType != ResTypeComboEx::Site);
    // Both filters are set before the base class loads the list, so that load already runs with
    // them.
    m_pList->PresetFilters(m_pTypeCombo->currentIndex(), m_pPageCombo->GetSelectedSpread());
    m_bFilling = false;
    WebSiteManagerListCtrlPage::LoadList(first);
    // Must follow the load, since the button states are read from the list's rows.
    EnablePageButtons(true);
}

BOOL WebSiteManagerResource::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerListCtrlPage::OnPageHide();
}

void WebSiteManagerResource::OnTypeChanged(int type)
{
    // Qt reports index -1 when a combo has no current item; ignoring it keeps the remembered type.
    if (m_bFilling || type < 0)
        return;
    s_nType = type;
    m_pList->SetType(type);
    m_pPageCombo->setEnabled(type != ResTypeComboEx::Site);
    EnablePageButtons(true);
}

void WebSiteManagerResource::OnPageChanged(int index)
{
    if (m_bFilling || index < 0)
        return;
    s_nPageSelection = index;
    // Stored together with the index because LoadList hands both to Fill.
    s_nPageCount = m_pPageCombo->count();
    m_pList->SetPageFilter(m_pPageCombo->GetSelectedSpread());
    EnablePageButtons(true);
}

void WebSiteManagerResource::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Edit", "&Update", "Resample"});
}

void WebSiteManagerResource::EnablePageButtons(bool)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    m_pPageCombo->setEnabled(m_pTypeCombo->currentIndex() != ResTypeComboEx::Site);
    const WebResourceListItem* current = m_pList->GetRowItem(m_pList->GetCurrentRow());
    // Display and Edit go by the current row, Update and Resample by the ticked rows. With an
    // unticked current row and one linked row ticked elsewhere, Update is enabled whatever the
    // current row is.
    bool anyLinked = false;
    bool anyResample = false;
    for (int row = 0; row < m_pList->GetRowCount(false); ++row)
        if (m_pList->IsRowTicked(row))
            if (const WebResourceListItem* item = m_pList->GetRowItem(row)) {
                anyLinked = anyLinked || item->IsLinked();
                // Once one ticked row can be resampled, the short circuit spares the remaining
                // rows the command check.
                anyResample = anyResample ||
                              m_pList->IsCommandEnabled(WebSiteManagerResourceListCtrl::CmdResample, row);
            }
    const auto enable = [&](int id, bool on) {
        if (QPushButton* button = manager->GetPageButton(id))
            button->setEnabled(on);
    };
    enable(WebSiteManager::kButton1, current && current->CanDisplay());
    enable(WebSiteManager::kButton2, current && current->CanEdit());
    enable(WebSiteManager::kButton3, anyLinked);
    enable(WebSiteManager::kButton4, anyResample);
}

QWidget* WebSiteManagerResource::GetFocusControl()
{
    return m_pTypeCombo;
}

QWidget* WebSiteManagerResource::GetControlBeforeList()
{
    return m_pPageCombo;
}

bool WebSiteManagerResource::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}
