/*
 * Collects files, an e-mail address and a gallery choice for a support upload; nothing is sent
 * from here. The file paths live in a vector whose order matches the list widget row for row, and
 * OnAddFile and OnRemoveFile change both together. OnInitDialog puts the stored address and the
 * gallery choice into the controls; OnOK takes them back, refuses while a file or the address is
 * lacking, and stores the address for next time. GetResult hands everything over afterwards.
 */
#include "dialogs/CFileListDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

const CString kRegistrySection(u"TechUpload");
const CString kLastEmail(u"LastEmailUsed");

} // namespace

CFileListDlg::CFileListDlg(QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pList(new QListWidget(this)),
      m_pAdd(new QPushButton(QStringLiteral("Add file"), this)),
      m_pRemove(new QPushButton(QStringLiteral("Remove file"), this)),
      m_pGallery(new QCheckBox(QStringLiteral("Include Flash Gallery files:"), this)), m_pEmail(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CFileListDlg"));
    setWindowTitle(QStringLiteral("Tech Support Upload"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        ReplaceVersionPlaceholders(CString(u"If you have been asked to upload any files by %=ShortCompanyName% Tech "
                                           u"Support, please add the files using the 'Add' button then click 'OK' to "
                                           u"proceed."))
            .ToQString(),
        this);
    intro->setObjectName(QString::number(IDC_INTRO));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_pList->setObjectName(QString::number(IDC_FILES));
    layout->addWidget(m_pList, 1);
    auto* fileButtons = new QHBoxLayout;
    m_pAdd->setObjectName(QString::number(IDC_ADD));
    m_pRemove->setObjectName(QString::number(IDC_REMOVE));
    fileButtons->addWidget(m_pAdd);
    fileButtons->addWidget(m_pRemove);
    fileButtons->addStretch();
    layout->addLayout(fileButtons);
    // The box's text stands on its left.
    m_pGallery->setObjectName(QString::number(IDC_INCLUDE_GALLERY));
    m_pGallery->setLayoutDirection(Qt::RightToLeft);
    layout->addWidget(m_pGallery, 0, Qt::AlignLeft);
    auto* emailLabel = new QLabel(QStringLiteral("Your e-mail address:"), this);
    emailLabel->setObjectName(QString::number(IDC_EMAIL_LABEL));
    emailLabel->setBuddy(m_pEmail);
    m_pEmail->setObjectName(QString::number(IDC_EMAIL));
    layout->addWidget(emailLabel);
    layout->addWidget(m_pEmail);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddFile(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemoveFile(); });
}

BOOL CFileListDlg::OnInitDialog()
{
    // The list takes a change of size; the buttons and the address follow
    // the bottom right corner.
    RzInit(this, true);
    RzAddControl(m_pList, 4352);
    // findChild looks controls up by object name, so each of these needs its id number as its
    // name, as the constructor gives its own controls.
    for (const UINT id : {UINT(IDC_ADD), UINT(IDC_REMOVE), UINT(IDC_EMAIL_LABEL), UINT(IDC_EMAIL),
                          UINT(IDC_INCLUDE_GALLERY), UINT(IDOK), UINT(IDCANCEL)})
        RzAddControl(findChild<QWidget*>(QString::number(id)), 17);
    const VCRegistry* registry = VCAppRegistry::User();
    m_strEmail = registry ? registry->GetString(kRegistrySection, kLastEmail) : CString();
    m_pEmail->setText(m_strEmail.ToQString());
    m_pGallery->setChecked(m_bIncludeGallery);
    return TRUE;
}

// A path is added to the vector and the list alike, without a check for duplicates: the same file
// chosen twice gives two rows and two entries.
void CFileListDlg::OnAddFile()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return;
    m_files.push_back(dialog.GetPathName());
    m_pList->addItem(dialog.GetPathName().ToQString());
}

void CFileListDlg::OnRemoveFile()
{
    const int row = m_pList->currentRow();
    // A row can stay current without being selected, so the selection is tested too and a click on
    // Remove then does nothing.
    if (row < 0 || row >= int(m_files.size()) || !m_pList->currentItem() || !m_pList->currentItem()->isSelected())
        return;
    m_files.erase(m_files.begin() + row);
    // takeItem gives up the list's ownership, so the item must be deleted here.
    delete m_pList->takeItem(row);
}

void CFileListDlg::OnOK()
{
    m_bIncludeGallery = m_pGallery->isChecked();
    // Trimmed first, so an address of spaces alone counts as empty below.
    m_strEmail = CString(m_pEmail->text().trimmed());
    if (m_files.empty()) {
        MessageBoxService::Show(IDS_NEED_FILES, MB_OK, this);
        return;
    }
    if (m_strEmail.IsEmpty()) {
        MessageBoxService::Show(IDS_NEED_EMAIL, MB_OK, this);
        m_pEmail->setFocus();
        return;
    }
    // The address is stored only after both tests have passed, so a refused OK keeps the earlier
    // one.
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(kRegistrySection, kLastEmail, m_strEmail);
    EndDialog(IDOK);
}

// Appends to files and leaves what the caller had there, but overwrites the other two: a vector
// holding one path and two chosen files gives three.
void CFileListDlg::GetResult(std::vector<CString>& files, bool& includeGallery, CString& email) const
{
    files.insert(files.end(), m_files.begin(), m_files.end());
    includeGallery = m_bIncludeGallery;
    email = m_strEmail;
}
