#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"

ECommButtonWizItemMerge::ECommButtonWizItemMerge(ECommButtonWizard& sheet, UINT templateId)
    : CPropertyPage(templateId), m_Sheet(sheet)
{
    setObjectName(QStringLiteral("ECommButtonWizItemMerge"));
    setWindowTitle(QStringLiteral("Item Details"));
}

ECommButtonWizItemMerge::~ECommButtonWizItemMerge() = default;

BOOL ECommButtonWizItemMerge::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pDataSource = new QLineEdit(this);
    m_pDataSource->setReadOnly(true);
    fields->addRow(QStringLiteral("Data source:"), m_pDataSource);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    m_pEdit = new QPushButton(QStringLiteral("&Edit..."), this);
    m_pNew = new QPushButton(QStringLiteral("&New..."), this);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    const std::pair<QWidget*, UINT> ids[] = {
        {m_pDataSource, IDC_DATA_SOURCE}, {m_pEdit, IDC_EDIT}, {m_pNew, IDC_NEW}, {m_pBrowse, IDC_BROWSE}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));
    for (QPushButton* button : {m_pEdit, m_pNew, m_pBrowse}) {
        // Product databases are not there yet to be chosen, made or edited.
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    m_Sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    Refresh();
    return answer;
}

BOOL ECommButtonWizItemMerge::OnSetActive()
{
    m_Sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    Refresh();
    return TRUE;
}

void ECommButtonWizItemMerge::Refresh()
{
    if (!m_pDataSource)
        return;
    m_pDataSource->setText(m_pCurrent ? QFileInfo(m_pCurrent->GetFilename().ToQString()).fileName() : QString());
}

void ECommButtonWizItemMerge::LoadFromMergeForm(ECommMergeForm& form)
{
    m_pCurrent = form.GetProvider();
    Refresh();
}

bool ECommButtonWizItemMerge::ValidateAndStore()
{
    if (m_pCurrent)
        return true;
    MessageBoxService::Show(IDS_CHOOSE_DATABASE, MB_OK | MB_ICONWARNING, this);
    if (m_pBrowse)
        m_pBrowse->setFocus();
    return false;
}
