/*
 * Builds the two direction buttons in the constructor and runs the page modally in a property
 * sheet of its own. m_nDirection carries the choice: OnInitDialog checks a button from it and OnOK
 * writes it back, so a cancelled sheet leaves the earlier direction in place.
 */
#include "dialogs/text/WordListSortOptionsDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUIPropSheet.h"

IMPLEMENT_DYNCREATE(WordListSortOptionsDlg, CObject)

WordListSortOptionsDlg::WordListSortOptionsDlg() : SortOptionsPage(IDD, IDC_ORDER, IDS_ORDER_LABEL)
{
    setObjectName(QStringLiteral("WordListSortOptionsDlg"));
    m_pAscending = new QRadioButton(DialogText(IDS_ASCENDING), this);
    m_pAscending->setObjectName(QString::number(IDC_ASCENDING));
    m_pDescending = new QRadioButton(DialogText(IDS_DESCENDING), this);
    m_pDescending->setObjectName(QString::number(IDC_DESCENDING));
    // The group's ids match the values of m_nDirection: 0 ascending, 1 descending.
    auto* direction = new QButtonGroup(this);
    direction->addButton(m_pAscending, 0);
    direction->addButton(m_pDescending, 1);
    GetColumn()->insertWidget(0, m_pAscending);
    GetColumn()->insertWidget(1, m_pDescending);
    // idClicked comes from user clicks and not from setChecked, so the initial check in
    // OnInitDialog does not mark the page modified.
    connect(direction, &QButtonGroup::idClicked, this, [this] { SetModified(); });
}

bool WordListSortOptionsDlg::RunSheet(const CString& title, CView* parent)
{
    VUIPropSheet sheet(title, parent ? parent->GetWidget() : nullptr);
    sheet.setObjectName(QStringLiteral("WordListSortSheet"));
    sheet.AddPage(this);
    sheet.HideButtons(false, true, false);
    return sheet.DoModal() == IDOK;
}

BOOL WordListSortOptionsDlg::OnInitDialog()
{
    (m_nDirection == 0 ? m_pAscending : m_pDescending)->setChecked(true);
    return SortOptionsPage::OnInitDialog();
}

void WordListSortOptionsDlg::OnOK()
{
    m_nDirection = m_pDescending->isChecked() ? 1 : 0;
    SortOptionsPage::OnOK();
}
