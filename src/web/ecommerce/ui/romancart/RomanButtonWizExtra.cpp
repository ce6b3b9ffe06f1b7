/*
 * Offers one button that edits the advanced options held in the wizard's fields, and shows them in
 * the button's tip. The tip is refreshed when the page is built and after each accepted edit.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizExtra.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ui/ECommAdvancedDlg.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {
using W = RomanButtonWizard;
} // namespace

RomanButtonWizExtra::RomanButtonWizExtra(RomanButtonWizard& wizard) : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizExtra"));
    setWindowTitle(QStringLiteral("Extra Information"));
}

BOOL RomanButtonWizExtra::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    m_pEdit = ECommAdvancedDlg::AddEditRow(this, layout, IDC_EDIT, m_Wizard.GetFields().m_AdvancedOptions);
    layout->addStretch(1);
    ShowItem();
    return answer;
}

void RomanButtonWizExtra::ShowItem()
{
    // The button does not exist until OnInitDialog() has run.
    if (m_pEdit)
        ECommAdvancedDlg::ShowInTip(m_pEdit, m_Wizard.GetFields().m_AdvancedOptions);
}

void RomanButtonWizExtra::OnEdit()
{
    if (ECommAdvancedDlg::EditAdvancedOptions(m_Wizard.GetFields().m_AdvancedOptions, this))
        ShowItem();
}

UINT RomanButtonWizExtra::PeekNextPage() const
{
    // Form kinds go on to the layout page; 0 means that no page follows.
    return m_Wizard.IsFormKind() || m_Wizard.IsMergeFormKind() ? UINT(W::LayoutPage) : UINT(0);
}

UINT RomanButtonWizExtra::PeekBackPage() const
{
    // Goes back to the page the item was entered on, which differs for database kinds.
    return m_Wizard.IsDatabaseKind() ? W::MergeItemPage : W::ItemPage;
}
