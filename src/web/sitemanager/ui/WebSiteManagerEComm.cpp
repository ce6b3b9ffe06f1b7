/*
 * Puts a page chooser above the list of e-commerce items and keeps the two in step. LoadList fills
 * the chooser and then loads the list for the spread it shows. A later choice goes through
 * OnPageChanged, which filters the rows already gathered instead of reading the document again.
 * The choice is held in file-level statics, so a page built later in the same run starts from it.
 */
#include "web/sitemanager/ui/WebSiteManagerEComm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogs/WebTreeComboEx.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerECommListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
int s_nPageCount = -1;
int s_nPageSelection = 0;

} // namespace

WebSiteManagerEComm::WebSiteManagerEComm(DornelDoc* document, CView* view, int currentSpreadIndex,
                                         WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pPageCombo(new WebTreeComboEx(this)), m_pList(new WebSiteManagerECommListCtrl(this))
{
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pList->setObjectName(QString::number(kList));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(m_pList, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    m_pList->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    setTabOrder(m_pPageCombo, m_pList);
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnPageChanged(index); });
}

WebSiteManagerEComm::~WebSiteManagerEComm()
{
    // A page that was never activated leaves the remembered widths as they are.
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->FreeRowData();
    m_pList->ReleaseRows();
}

void WebSiteManagerEComm::ResetRemembered()
{
    s_nPageCount = -1;
    s_nPageSelection = 0;
    WebSiteManagerECommListCtrl::ColumnWidths() = {110, 160, 100, 80, 160};
}

WebSiteManagerListCtrl* WebSiteManagerEComm::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerEComm::LoadList(bool first)
{
    // Any index change made by Fill reaches OnPageChanged through the connected signal. The flag
    // stops it there, so the remembered choice is not overwritten and old rows are not shown just
    // before LoadItems gathers new ones.
    m_bFilling = true;
    m_pPageCombo->Fill(GetDocument(), s_nPageCount, s_nPageSelection);
    m_bFilling = false;
    m_pList->LoadItems(GetDocument(), GetView(), first, m_pPageCombo->GetSelectedSpread());
}

void WebSiteManagerEComm::ShowPageButtons(bool show)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    CaptionPageButtons(show, {"Display", "Modify", "Delete"});
    if (QPushButton* fourth = manager->GetPageButton(WebSiteManager::kButton4))
        fourth->setVisible(false);
}

void WebSiteManagerEComm::EnablePageButtons(bool)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    // The argument is ignored: the state follows the current row alone, and no row or a blank one
    // turns Display and Delete off.
    const bool row = m_pList->GetECommData(m_pList->GetCurrentRow()) != nullptr;
    const auto enable = [&](int id, bool on) {
        if (QPushButton* button = manager->GetPageButton(id))
            button->setEnabled(on);
    };
    enable(WebSiteManager::kButton1, row);
    // The item editors come with the provider wizards.
    enable(WebSiteManager::kButton2, false);
    enable(WebSiteManager::kButton3, row);
}

QWidget* WebSiteManagerEComm::GetFocusControl()
{
    return m_pPageCombo;
}

QWidget* WebSiteManagerEComm::GetControlBeforeList()
{
    return m_pPageCombo;
}

bool WebSiteManagerEComm::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}

void WebSiteManagerEComm::OnPageChanged(int index)
{
    // An index below zero means the combo box has no current entry, so there is no page to
    // remember.
    if (m_bFilling || index < 0)
        return;
    // Selection and count are stored as a pair because LoadList hands both to Fill.
    s_nPageSelection = index;
    s_nPageCount = m_pPageCombo->count();
    m_pList->ShowECommRows(m_pPageCombo->GetSelectedSpread());
    EnablePageButtons(false);
}
