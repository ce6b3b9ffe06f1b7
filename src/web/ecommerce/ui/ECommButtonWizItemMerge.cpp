#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/merge/MergeAreaLayoutCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ProductDatabaseActions.h"
#include "web/ecommerce/ProductDatabaseChoice.h"
#include "web/ecommerce/ProductFieldLists.h"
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
    for (QPushButton* button : {m_pEdit, m_pNew, m_pBrowse})
        buttons->addWidget(button);
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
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
    Story::CMailMergeProvider* chosen = Chosen();
    m_pDataSource->setText(chosen ? QFileInfo(chosen->GetFilename().ToQString()).fileName() : QString());
    CStringArray fields;
    m_pEdit->setEnabled(chosen && GetMergeFieldNames(chosen, fields) > 0);
}

Story::CMailMergeProvider* ECommButtonWizItemMerge::Chosen() const
{
    return m_pChosenDatabase ? m_pChosenDatabase.get() : m_pCurrent;
}

void ECommButtonWizItemMerge::OnEdit()
{
    EditProductDatabase(m_Sheet.GetDocument(), m_Sheet.GetProvider(), Chosen());
    Refresh();
}

void ECommButtonWizItemMerge::OnNew()
{
    if (std::unique_ptr<EComm_MM_Provider> made = MakeNewProductDatabase(m_Sheet.GetProvider()))
        m_pChosenDatabase = std::move(made);
    Refresh();
}

void ECommButtonWizItemMerge::OnBrowse()
{
    if (std::unique_ptr<EComm_MM_Provider> chosen = BrowseForProductDatabase(m_Sheet.GetProvider()))
        m_pChosenDatabase = std::move(chosen);
    Refresh();
}

void ECommButtonWizItemMerge::ApplyTo(MergeArea& area, CmdTransaction* transaction)
{
    if (!m_pChosenDatabase)
        return;
    if (!transaction) {
        delete area.SetProvider(m_pChosenDatabase.release());
    } else {
        auto* layout = new MergeAreaLayoutCmd;
        layout->SetProvider(m_pChosenDatabase.release());
        Kernel::CPtr<SelectionCmd> command(layout);
        Selection selection(m_Sheet.GetDocument(), &area);
        transaction->DoSelectionCmd(command, &selection);
    }
    m_pCurrent = area.GetProvider();
}

void ECommButtonWizItemMerge::LoadFromMergeForm(ECommMergeForm& form)
{
    m_pCurrent = form.GetProvider();
    Refresh();
}

bool ECommButtonWizItemMerge::ValidateAndStore()
{
    if (Chosen())
        return true;
    MessageBoxService::Show(IDS_CHOOSE_DATABASE, MB_OK | MB_ICONWARNING, this);
    if (m_pBrowse)
        m_pBrowse->setFocus();
    return false;
}
