/*
 * Builds the password form in code and holds the typed text back until it is accepted. OnOK either
 * copies the edit into m_strPassword and ends the dialog, or reports an empty entry and stays
 * open, so GetPassword gives an empty string unless OK succeeded.
 */
#include "dialogs/FileListPasswordDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

FileListPasswordDlg::FileListPasswordDlg(QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pPassword(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FileListPasswordDlg"));
    setWindowTitle(QStringLiteral("Tech Support Upload Password"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(ReplaceVersionPlaceholders(
                                 CString(u"Please enter the upload password provided to you by %=ShortCompanyName% "
                                         u"Tech Support."))
                                 .ToQString(),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* label = new QLabel(QStringLiteral("Password:"), this);
    label->setBuddy(m_pPassword);
    layout->addWidget(label);
    // The control id doubles as the object name, which lets the edit be found by number.
    m_pPassword->setObjectName(QString::number(IDC_PASSWORD));
    m_pPassword->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_pPassword);
    layout->addWidget(MakeOkCancelButtons(*this));
}

FileListPasswordDlg::~FileListPasswordDlg()
{
    // The typed text goes with the window, not into any undo history or file.
    m_pPassword->clear();
}

void FileListPasswordDlg::OnOK()
{
    const QString typed = m_pPassword->text();
    // Only a zero-length entry is refused; a single space passes.
    if (typed.isEmpty()) {
        MessageBoxService::Show(IDS_NEED_PASSWORD, MB_OK, this);
        m_pPassword->setFocus();
        return;
    }
    // Stored before the dialog ends, so GetPassword is ready once the caller resumes.
    m_strPassword = CString(typed);
    EndDialog(IDOK);
}
