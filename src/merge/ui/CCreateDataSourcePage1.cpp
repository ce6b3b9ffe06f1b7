/*
 * Asks for the folder that the rest of the wizard works on. The edit starts with the folder kept
 * in the IDS_CREATE_FROM setting, and OnWizardNext writes the setting back once the text names an
 * existing directory. The later pages read the folder from that setting, not from this page.
 */
#include "merge/ui/CCreateDataSourcePage1.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "merge/ui/CCreateDataSourceSheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIBrowseForFolder.h"

namespace {
// The browser offers no button for new folders here.
constexpr UINT BIF_NONEWFOLDERBUTTON = 0x200;
constexpr int kMaxPath = 260;
} // namespace

CCreateDataSourcePage1::CCreateDataSourcePage1(CCreateDataSourceSheet* sheet) : CPropertyPage(IDD), m_pSheet(sheet)
{
    CCreateDataSourceSheet::SetPageCaption(*this);
}

CCreateDataSourcePage1::~CCreateDataSourcePage1() = default;

BOOL CCreateDataSourcePage1::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_FOLDER));
    // The limit also cuts text set by code, so it applies to the stored and the browsed folder as
    // well as to typing.
    m_pEdit->setMaxLength(kMaxPath);
    m_pEdit->setText(CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_CREATE_FROM).ToQString());
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    row->addWidget(m_pEdit, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addStretch();
    return TRUE;
}

BOOL CCreateDataSourcePage1::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CCreateDataSourcePage1::OnBrowse()
{
    CString folder;
    // The browser starts at the folder now in the edit, and the edit is changed only when a folder
    // was chosen.
    if (VUIBrowseForFolder::Browse(LoadResString(IDS_SELECT_FOLDER),
                                   VUIBrowseForFolder::BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON,
                                   CString(m_pEdit->text()), folder, this))
        m_pEdit->setText(folder.ToQString());
}

LRESULT CCreateDataSourcePage1::OnWizardNext()
{
    const QString folder = m_pEdit->text();
    const bool empty = folder.isEmpty();
    // Both cases show the same message; an empty edit gets the warning icon, a path that is no
    // directory the error icon.
    if (empty || !QFileInfo(folder).isDir()) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_BAD_FOLDER), MB_OK | (empty ? MB_ICONWARNING : MB_ICONERROR),
                              IDS_BAD_FOLDER);
        m_pEdit->setFocus();
        // -1 keeps the wizard on this page; 0 lets it go on.
        return -1;
    }
    CCreateDataSourceSheet::SetSetting(CCreateDataSourceSheet::IDS_CREATE_FROM, CString(folder));
    return 0;
}
