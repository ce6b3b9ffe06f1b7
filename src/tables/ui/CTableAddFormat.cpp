/*
 * Asks for a new name and a base entry, and hands both back through public members. The caller
 * sets the members, runs the dialog and reads them after OK. OnInitDialog copies the members into
 * the widgets, and OnOK copies them back once the name is known to be unused.
 */
#include "tables/ui/CTableAddFormat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

CTableAddFormat::CTableAddFormat(const std::vector<CString>& names, int selected, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nSelected(selected), m_names(names)
{
    setWindowTitle(DialogText(IDD));
    setObjectName(QStringLiteral("CTableAddFormat"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    form->addRow(DialogText(IDC_NAME), m_pName);
    m_pCopyFrom = new QComboBox(this);
    m_pCopyFrom->setObjectName(QString::number(IDC_COPY_FROM));
    form->addRow(DialogText(IDC_COPY_FROM), m_pCopyFrom);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CTableAddFormat::OnInitDialog()
{
    m_pCopyFrom->clear();
    // The entries keep the order of m_names, so the index OnOK returns also fits the caller's
    // vector.
    for (const CString& name : m_names)
        m_pCopyFrom->addItem(name.ToQString());
    m_pCopyFrom->setCurrentIndex(m_nSelected);
    m_pName->setText(m_strName.ToQString());
    m_pName->setFocus();
    return TRUE;
}

void CTableAddFormat::OnOK()
{
    const CString typed(m_pName->text());
    // Names are told apart exactly: "Plain" and "plain" are two names.
    if (std::find(m_names.begin(), m_names.end(), typed) != m_names.end()) {
        MessageBoxService::Show(IDS_FORMAT_EXISTS, MB_OK, this);
        return;
    }
    // Both results are written after the clash check, so a refused name leaves the members as they
    // were.
    m_strName = typed;
    m_nSelected = m_pCopyFrom->currentIndex();
    VCResourceDialog::OnOK();
}
