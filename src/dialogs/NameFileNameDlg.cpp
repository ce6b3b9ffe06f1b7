/*
 * Edits a description and a file path in two fields, with a file browser to fill in the path. The
 * constructor builds the fields from the given texts, and OnOK checks both before it stores
 * either, so the getters keep returning the original values after Cancel or a refused OK.
 */
#include "dialogs/NameFileNameDlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/services/DialogText.h"

NameFileNameDlg::NameFileNameDlg(const CString& caption, const CString& name, const CString& path, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name), m_strPath(path), m_pName(new QLineEdit(name.ToQString(), this)),
      m_pPath(new QLineEdit(path.ToQString(), this)), m_pBrowse(new QPushButton(DialogText(IDC_BROWSE), this))
{
    setWindowTitle(caption.ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName->setObjectName(QString::number(IDC_NAME));
    // Qt also cuts text already in the field to this limit, so a longer starting name is shortened
    // here while m_strName keeps it whole until OK.
    m_pName->setMaxLength(MaxNameLength);
    fields->addRow(DialogText(IDC_NAME), m_pName);
    auto* pathRow = new QHBoxLayout;
    m_pPath->setObjectName(QString::number(IDC_FILE_PATH));
    m_pPath->setMaxLength(MaxPathLength);
    pathRow->addWidget(m_pPath);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    pathRow->addWidget(m_pBrowse);
    fields->addRow(DialogText(IDC_FILE_PATH), pathRow);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
}

void NameFileNameDlg::OnBrowse()
{
    // Programs here carry no extension: the program filter shows every
    // file rather than only "*.exe".
    VCFileDialog dialog(true, CString(), CString(m_pPath->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    dialog.AddFilter(LoadResString(IDS_EXECUTABLE_FILTER), CString(u"*"));
    dialog.AddAllTypesFilter();
    // Cancelling the browser leaves the typed path alone.
    if (dialog.DoModal() == IDOK)
        m_pPath->setText(dialog.GetPathName().ToQString());
}

void NameFileNameDlg::OnOK()
{
    // Blanks around the description are dropped: "  Viewer " is stored as "Viewer", and blanks
    // alone count as empty.
    const QString name = m_pName->text().trimmed();
    if (name.isEmpty()) {
        MessageBoxService::Show(IDS_NEED_DESCRIPTION, MB_OK, this);
        m_pName->setFocus();
        return;
    }
    const QFileInfo file(m_pPath->text());
    // isFile() is false for a folder as well as for a missing path. The path is used untrimmed,
    // and the dialog stays open with the focus on the field at fault.
    if (m_pPath->text().isEmpty() || !file.isFile()) {
        MessageBoxService::Show(IDS_NO_SUCH_FILE, MB_OK, this);
        m_pPath->setFocus();
        return;
    }
    m_strName = CString(name);
    m_strPath = CString(m_pPath->text());
    VCResourceDialog::OnOK();
}
