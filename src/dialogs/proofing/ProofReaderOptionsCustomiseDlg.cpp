/*
 * Lets the user tick grammar rules on or off for one level of formality. The dialog works on its
 * own copy of the reader's rules: OnInitDialog takes the copy and the level, FillList draws the
 * list from it, and OnOK reads the ticks back into it before handing it to the reader. Rows and
 * rules are tied by the rule id kept in Qt::UserRole, because sorting makes the row number differ
 * from the position in m_rules.
 */
#include "dialogs/proofing/ProofReaderOptionsCustomiseDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "text/proofing/ProofReader.h"

ProofReaderOptionsCustomiseDlg::ProofReaderOptionsCustomiseDlg(ProofReader* reader, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pReader(reader)
{
    setWindowTitle(QStringLiteral("Proof Reader Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Check for which rule types?"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_RULES));
    m_pList->setSortingEnabled(true);
    layout->addWidget(m_pList);
    m_pResetAll = new QPushButton(QStringLiteral("&Reset All"), this);
    m_pResetAll->setObjectName(QString::number(IDC_RESET_ALL));
    layout->addWidget(m_pResetAll);
    m_pDescription = new QPlainTextEdit(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setReadOnly(true);
    // Drawn on the tooltip colour, as a hint.
    QPalette palette = m_pDescription->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_pDescription->setPalette(palette);
    layout->addWidget(m_pDescription);
    auto* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    connect(m_pList, &QListWidget::currentItemChanged, this, [this] { ShowDescription(); });
    connect(m_pResetAll, &QPushButton::clicked, this, [this] {
        // This changes the dialog's copy, so the reader learns of the reset only through OK. Ticks
        // made by hand are not in m_rules yet, so FillList replaces them with the state after the
        // reset.
        m_rules.ResetAll(m_nLevel);
        FillList();
    });
}

BOOL ProofReaderOptionsCustomiseDlg::OnInitDialog()
{
    if (m_pReader) {
        // The cast assigns the vector base of m_rules alone, as a copy that can be edited without
        // touching the reader.
        static_cast<std::vector<ProofReaderRule>&>(m_rules) = m_pReader->GetRules();
        m_nLevel = m_pReader->GetFormality();
    }
    FillList();
    return TRUE;
}

void ProofReaderOptionsCustomiseDlg::FillList()
{
    // Read before clear() destroys the items; 0 stands for no selection.
    const int current = m_pList->currentItem() ? m_pList->currentItem()->data(Qt::UserRole).toInt() : 0;
    m_pList->clear();
    for (const ProofReaderRule& rule : m_rules) {
        // Made without a parent so that the id and the tick are in place before addItem sorts the
        // item in.
        auto* item = new QListWidgetItem(rule.GetName().ToQString());
        item->setData(Qt::UserRole, rule.GetId());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(rule.IsOn(m_nLevel) ? Qt::Checked : Qt::Unchecked);
        m_pList->addItem(item);
        if (rule.GetId() == current)
            m_pList->setCurrentItem(item);
    }
    if (!m_pList->currentItem() && m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    // Called outright because an empty rule list selects nothing, and the old text must still go.
    ShowDescription();
}

void ProofReaderOptionsCustomiseDlg::ShowDescription()
{
    const QListWidgetItem* item = m_pList->currentItem();
    const ProofReaderRule* rule = item ? m_rules.FindRule(item->data(Qt::UserRole).toInt()) : nullptr;
    m_pDescription->setPlainText(rule ? rule->GetDescription().ToQString() : QString());
}

void ProofReaderOptionsCustomiseDlg::OnOK()
{
    for (int row = 0; row < m_pList->count(); ++row) {
        const QListWidgetItem* item = m_pList->item(row);
        // Changes the flag of m_nLevel only; a row whose id finds no rule is skipped.
        if (ProofReaderRule* rule = m_rules.FindRule(item->data(Qt::UserRole).toInt()))
            rule->SetFlag(m_nLevel, item->checkState() == Qt::Checked);
    }
    if (m_pReader)
        m_pReader->SetRules(m_rules);
    EndDialog(IDOK);
}
