/*
 * Asks for a count and a side, and exchanges both with the caller through the public m_nCount and
 * m_nPosition. OnInitDialog copies them into the controls, so values set before DoModal are the
 * ones first shown. OnOK copies them back only once the count is accepted, so cancelling leaves
 * them as they were.
 */
#include "tables/ui/TableInsertDlg.h"

#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

TableInsertDlg::TableInsertDlg(bool columns, QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(TitleFor(columns));
    auto* layout = new QVBoxLayout(this);
    auto* number = new QFormLayout;
    m_pNumber = new QSpinBox(this);
    m_pNumber->setObjectName(QString::number(IDC_NUMBER));
    // Wider than the allowed counts, so that OK can refuse what is outside.
    m_pNumber->setRange(0, 1000);
    number->addRow(DialogText(IDC_NUMBER_LABEL), m_pNumber);
    layout->addLayout(number);
    m_pBefore = new QRadioButton(DialogText(IDS_BEFORE), this);
    m_pBefore->setObjectName(QString::number(IDC_BEFORE));
    m_pAfter = new QRadioButton(DialogText(IDS_AFTER), this);
    m_pAfter->setObjectName(QString::number(IDC_AFTER));
    layout->addWidget(m_pBefore);
    layout->addWidget(m_pAfter);
    layout->addWidget(MakeOkCancelButtons(*this));
}

QString TableInsertDlg::TitleFor(bool columns)
{
    const QString both = DialogText(IDD);
    const qsizetype split = both.indexOf(u'\n');
    // A caption without a line break serves both kinds whole.
    if (split < 0)
        return both;
    // For "Rows\nColumns" split is 4: left(4) gives "Rows", and mid(5) skips the break and gives
    // "Columns".
    return columns ? both.mid(split + 1) : both.left(split);
}

BOOL TableInsertDlg::OnInitDialog()
{
    m_pNumber->setValue(m_nCount);
    (m_nPosition == 1 ? m_pAfter : m_pBefore)->setChecked(true);
    m_pNumber->setFocus();
    m_pNumber->selectAll();
    return TRUE;
}

void TableInsertDlg::OnOK()
{
    const int count = m_pNumber->value();
    // A count outside 1 to 255 keeps the dialog open.
    if (count < kMinCount || count > kMaxCount) {
        m_pNumber->setFocus();
        m_pNumber->selectAll();
        return;
    }
    m_nCount = count;
    m_nPosition = m_pAfter->isChecked() ? 1 : 0;
    VCResourceDialog::OnOK();
}
