/*
 * Puts a page combo and a master-page tick box above a list and shows the rows of the chosen
 * spread. Loading fills the combo from the remembered choice, loads the list and then filters it;
 * a later change of page stores the new choice and filters again. The remembered choice is held by
 * reference, so it must outlive the page. A filling flag separates changes made by the code from
 * those made by the user.
 */
#include "web/sitemanager/ui/WebSiteManagerSpreadFilterPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"
#include "dialogs/WebTreeComboEx.h"

WebSiteManagerSpreadFilterPage::WebSiteManagerSpreadFilterPage(DornelDoc* document, CView* view,
                                                               int currentSpreadIndex, UINT templateId,
                                                               WebSiteManager* manager, Remembered& remembered)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, templateId, manager),
      m_Remembered(remembered),
      m_pPageCombo(new WebTreeComboEx(this)),
      m_pIncludeMaster(new QCheckBox(QStringLiteral("Include Master Page Objects"), this))
{
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pIncludeMaster->setObjectName(QString::number(kIncludeMaster));
    // Stays disabled until LoadList or OnPageChanged has asked FilterHasMaster about the chosen
    // entry.
    m_pIncludeMaster->setEnabled(false);
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnPageChanged(index); });
    connect(m_pIncludeMaster, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bFilling)
            SetIncludeMaster(on);
    });
}

void WebSiteManagerSpreadFilterPage::PlaceList(WebSiteManagerListCtrl* list)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(m_pIncludeMaster, 0, 2);
    layout->setColumnStretch(1, 1);
    // The list spans all three columns of the row above, where only the combo's column stretches.
    layout->addWidget(list, 1, 0, 1, 3);
    list->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pIncludeMaster, FollowRight);
    RzAddControl(list, StretchWidth | StretchHeight);
    setTabOrder(m_pPageCombo, m_pIncludeMaster);
    setTabOrder(m_pIncludeMaster, list);
}

void WebSiteManagerSpreadFilterPage::LoadList(bool first)
{
    // Filling can change the combo's current index and so emit its signal. The flag makes
    // OnPageChanged ignore that, which would otherwise overwrite the remembered choice and show
    // rows before the list is loaded.
    m_bFilling = true;
    m_pPageCombo->Fill(GetDocument(), m_Remembered.count, m_Remembered.selection, FiltersByMasterPage());
    m_bFilling = false;
    WebSiteManagerListCtrlPage::LoadList(first);
    ShowRowsOf(m_pPageCombo->GetSelectedSpread());
    m_pIncludeMaster->setEnabled(FilterHasMaster());
}

void WebSiteManagerSpreadFilterPage::OnPageChanged(int index)
{
    // Qt reports index -1 when the combo has no current entry, and that must not be remembered as
    // a choice.
    if (m_bFilling || index < 0)
        return;
    // Selection and count are stored together because the next LoadList passes both back to Fill.
    m_Remembered.selection = index;
    m_Remembered.count = m_pPageCombo->count();
    ShowRowsOf(m_pPageCombo->GetSelectedSpread());
    m_pIncludeMaster->setEnabled(FilterHasMaster());
    EnablePageButtons(false);
}

QWidget* WebSiteManagerSpreadFilterPage::GetFocusControl()
{
    return m_pPageCombo;
}

// A disabled tick box cannot take the focus, so the combo stands in for it.
QWidget* WebSiteManagerSpreadFilterPage::GetControlBeforeList()
{
    return m_pIncludeMaster->isEnabled() ? static_cast<QWidget*>(m_pIncludeMaster) : m_pPageCombo;
}

bool WebSiteManagerSpreadFilterPage::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}
