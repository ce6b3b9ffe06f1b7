#include "gallery/ui/dialogs/CGalleryFolderDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDS_SELECT_FOLDER = 5411,
};

constexpr UINT kBrowseFlags = 112;

} // namespace

CGalleryFolderDlg::CGalleryFolderDlg(UINT templateId, UINT explanationId, UINT emptyId, UINT failedId,
                                     CGalleryObject* imageSet, const CString& folder, const QString& okText,
                                     QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pImageSet(imageSet), m_strFolder(folder), m_nEmptyId(emptyId),
      m_nFailedId(failedId)
{
    setWindowTitle(DialogText(templateId));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(DialogText(explanationId), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* row = new QHBoxLayout;
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(QString::number(IDC_FOLDER));
    m_pFolderEdit->setReadOnly(true);
    row->addWidget(m_pFolderEdit, 1);
    auto* browse = new QPushButton(DialogText(IDC_BROWSE), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    row->addWidget(browse);
    layout->addLayout(row);
    if (okText.isEmpty())
        layout->addWidget(MakeOkCancelButtons(*this));
    else {
        // Only the one button: Escape and closing cancel.
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
        ok->setObjectName(QString::number(IDOK));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
        layout->addWidget(buttons);
    }
    connect(browse, &QPushButton::clicked, this, &CGalleryFolderDlg::OnBrowse);
}

BOOL CGalleryFolderDlg::OnInitDialog()
{
    m_pFolderEdit->setText(m_strFolder.ToQString());
    return TRUE;
}

void CGalleryFolderDlg::OnBrowse()
{
    // Browse fills a local, so cancelling leaves the folder and the box as they were.
    CString chosen;
    if (!VUIBrowseForFolder::Browse(LoadResString(IDS_SELECT_FOLDER), kBrowseFlags, BrowseStart(), chosen,
                                    this))
        return;
    m_strFolder = chosen;
    m_pFolderEdit->setText(chosen.ToQString());
}

void CGalleryFolderDlg::OnOK()
{
    if (IsStandInFolder(m_strFolder)) {
        StoreFolder(m_strFolder);
        VCResourceDialog::OnOK();
        return;
    }
    // Returning without the base OnOK keeps the dialog open, so the user can browse again after
    // either warning.
    if (m_strFolder.IsEmpty()) {
        MessageBoxService::Show(m_nEmptyId, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // mkpath runs only when the folder is missing, and makes missing parents too. The folder is
    // thus on disk before StoreFolder receives it.
    if (!QDir(m_strFolder.ToQString()).exists() && !QDir().mkpath(m_strFolder.ToQString())) {
        MessageBoxService::Show(m_nFailedId, MB_OK | MB_ICONWARNING, this);
        return;
    }
    StoreFolder(m_strFolder);
    VCResourceDialog::OnOK();
}
