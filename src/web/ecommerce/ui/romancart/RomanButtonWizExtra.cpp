#include "web/ecommerce/ui/romancart/RomanButtonWizExtra.h"

#include <QHBoxLayout>
#include <QLabel>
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
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Advanced Custom Settings:"), this));
    m_pEdit = new QPushButton(QStringLiteral("&Edit"), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    row->addWidget(m_pEdit);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    ShowItem();
    return answer;
}

void RomanButtonWizExtra::ShowItem()
{
    if (m_pEdit)
        m_pEdit->setToolTip(m_Wizard.GetFields().m_AdvancedOptions.ToString().ToQString());
}

void RomanButtonWizExtra::OnEdit()
{
    NameValueList copy = m_Wizard.GetFields().m_AdvancedOptions;
    if (!ECommAdvancedDlg::EditAdvancedOptions(copy, this))
        return;
    m_Wizard.GetFields().m_AdvancedOptions = copy;
    ShowItem();
}

UINT RomanButtonWizExtra::PeekNextPage() const
{
    return m_Wizard.IsFormKind() || m_Wizard.IsMergeFormKind() ? UINT(W::LayoutPage) : UINT(0);
}

UINT RomanButtonWizExtra::PeekBackPage() const
{
    return m_Wizard.IsDatabaseKind() ? W::MergeItemPage : W::ItemPage;
}
