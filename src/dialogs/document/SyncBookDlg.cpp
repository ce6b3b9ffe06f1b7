#include "dialogs/document/SyncBookDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/book/Book.h"
#include "platform/ui/services/DialogButtons.h"

SyncBookDlg::SyncBookDlg(const Book& book, QWidget* parent, bool selectionAvailable)
    : VCResourceDialog(IDD, parent), m_bSelectionAvailable(selectionAvailable),
      m_nScope(selectionAvailable && !book.GetSyncAllChapters() ? kSelectedChapters : kAllChapters),
      m_pAll(new QRadioButton(QStringLiteral("&All chapters"), this)),
      m_pSelected(new QRadioButton(QStringLiteral("&Selected chapters"), this)),
      m_pParts{new QCheckBox(QStringLiteral("&Text styles"), this), new QCheckBox(QStringLiteral("&Object styles"), this),
               new QCheckBox(QStringLiteral("Colour s&cheme"), this),
               new QCheckBox(QStringLiteral("Colour &palette"), this)}
{
    setWindowTitle(QStringLiteral("Synchronize Book"));
    setObjectName(QStringLiteral("SyncBookDlg"));
    for (int i = 0; i < 4; ++i)
        m_bParts[i] = (book.GetSyncFlags() & (1u << i)) != 0;
    auto* layout = new QVBoxLayout(this);
    auto* scope = new QGroupBox(QStringLiteral("Synchronize"), this);
    auto* inScope = new QVBoxLayout(scope);
    m_pAll->setObjectName(QString::number(IDC_ALL));
    m_pSelected->setObjectName(QString::number(IDC_SELECTED));
    inScope->addWidget(m_pAll);
    inScope->addWidget(m_pSelected);
    layout->addWidget(scope);
    auto* parts = new QGroupBox(QStringLiteral("From the style source"), this);
    auto* inParts = new QVBoxLayout(parts);
    const UINT ids[] = {IDC_TEXT_STYLES, IDC_OBJECT_STYLES, IDC_SCHEME, IDC_PALETTE};
    for (int i = 0; i < 4; ++i) {
        m_pParts[i]->setObjectName(QString::number(ids[i]));
        inParts->addWidget(m_pParts[i]);
    }
    layout->addWidget(parts);
    layout->addWidget(MakeOkCancelButtons(*this));
}

UINT SyncBookDlg::GetFlags() const
{
    UINT flags = 0;
    for (int i = 0; i < 4; ++i)
        if (m_bParts[i])
            flags |= 1u << i;
    return flags;
}

BOOL SyncBookDlg::OnInitDialog()
{
    (m_nScope == kSelectedChapters ? m_pSelected : m_pAll)->setChecked(true);
    m_pSelected->setEnabled(m_bSelectionAvailable);
    for (int i = 0; i < 4; ++i)
        m_pParts[i]->setChecked(m_bParts[i]);
    return TRUE;
}

void SyncBookDlg::OnOK()
{
    m_nScope = m_pSelected->isChecked() && m_bSelectionAvailable ? kSelectedChapters : kAllChapters;
    for (int i = 0; i < 4; ++i)
        m_bParts[i] = m_pParts[i]->isChecked();
    VCResourceDialog::OnOK();
}
