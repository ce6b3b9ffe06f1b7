/*
 * Asks how a book's chapters continue their page numbers. The constructor copies the two settings
 * from the book, OnInitDialog shows them and OnOK takes the choices back into the members. The
 * book itself isn't changed here: the caller reads the getters after OK.
 */
#include "dialogs/document/BookPageNumberDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/book/Book.h"
#include "platform/ui/services/DialogButtons.h"

// A button's position is also the mode number it stands for, so reordering the buttons would
// change what is stored.
BookPageNumberDlg::BookPageNumberDlg(const Book& book, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pButtons{new QRadioButton(QStringLiteral("Continue from &previous chapter"), this),
                 new QRadioButton(QStringLiteral("Continue on next &odd page"), this),
                 new QRadioButton(QStringLiteral("Continue on next &even page"), this)},
      m_pInsertBlank(new QCheckBox(QStringLiteral("&Insert blank page when necessary"), this)),
      m_nContinuation(book.GetContinuePageNumbering()), m_bInsertBlank(book.GetInsertBlankPage())
{
    setWindowTitle(QStringLiteral("Book Page Numbering Options"));
    setObjectName(QStringLiteral("BookPageNumberDlg"));
    // Must follow the order of m_pButtons.
    const UINT ids[] = {IDC_PREVIOUS, IDC_ODD, IDC_EVEN};
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_pButtons[i]->setObjectName(QString::number(ids[i]));
        layout->addWidget(m_pButtons[i]);
    }
    m_pInsertBlank->setObjectName(QString::number(IDC_INSERT_BLANK));
    layout->addWidget(m_pInsertBlank);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL BookPageNumberDlg::OnInitDialog()
{
    // A mode outside 0 to 2 selects the first button: 5 shows as "previous chapter", and OK then
    // stores 0.
    m_pButtons[m_nContinuation >= 0 && m_nContinuation < 3 ? m_nContinuation : 0]->setChecked(true);
    m_pInsertBlank->setChecked(m_bInsertBlank);
    return TRUE;
}

// The members change only here, so after Cancel they still hold the book's settings.
void BookPageNumberDlg::OnOK()
{
    for (int i = 0; i < 3; ++i)
        if (m_pButtons[i]->isChecked())
            m_nContinuation = i;
    m_bInsertBlank = m_pInsertBlank->isChecked();
    VCResourceDialog::OnOK();
}
