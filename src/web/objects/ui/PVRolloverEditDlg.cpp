/*
 * Builds a dialog that lists a rollover's files read-only and lets its site folder be changed. The
 * constructor reads the current folder into m_pFolder, OnInitDialog creates and fills the widgets,
 * and OnSetFolder replaces m_pFolder and sets m_bChanged. The rollover itself is touched only in
 * OnOK, which passes the folder to a document command, so until then a choice lives in the dialog
 * alone.
 */
#include "web/objects/ui/PVRolloverEditDlg.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/objects/EditPVRolloverCmd.h"
#include "web/objects/PVRolloverObject.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

PVRolloverEditDlg::PVRolloverEditDlg(DornelDoc* document, PVRolloverObject* rollover, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pRollover(rollover)
{
    setObjectName(QStringLiteral("PVRolloverEditDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
    // Without a rollover the folder stays null and OnInitDialog leaves the file fields empty, but
    // the dialog still opens.
    if (m_pRollover)
        m_pFolder = m_pRollover->GetOutputDirectory(document);
}

PVRolloverEditDlg::~PVRolloverEditDlg() = default;

BOOL PVRolloverEditDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* files = new QGroupBox(QStringLiteral("Files"), this);
    auto* grid = new QGridLayout(files);
    m_pSource = new QLineEdit(files);
    m_pSource->setObjectName(QString::number(IDC_SOURCE));
    m_pSource->setReadOnly(true);
    m_pSource->setMinimumWidth(360);
    auto* sourceLabel = new QLabel(QStringLiteral("Rollover source file:"), files);
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(m_pSource, 0, 1, 1, 2);
    m_pFiles = new QListWidget(files);
    m_pFiles->setObjectName(QString::number(IDC_FILES));
    auto* filesLabel = new QLabel(QStringLiteral("Other &required files:"), files);
    filesLabel->setBuddy(m_pFiles);
    grid->addWidget(filesLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_pFiles, 1, 1, 1, 2);
    m_pFolderEdit = new QLineEdit(files);
    m_pFolderEdit->setObjectName(QString::number(IDC_FOLDER));
    m_pFolderEdit->setReadOnly(true);
    auto* folderLabel = new QLabel(QStringLiteral("&Web site folder:"), files);
    folderLabel->setBuddy(m_pFolderEdit);
    m_pSetFolder = new QPushButton(QStringLiteral("Set &Folder..."), files);
    m_pSetFolder->setObjectName(QString::number(IDC_SET_FOLDER));
    grid->addWidget(folderLabel, 2, 0);
    grid->addWidget(m_pFolderEdit, 2, 1);
    grid->addWidget(m_pSetFolder, 2, 2);
    layout->addWidget(files);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pSetFolder, &QPushButton::clicked, this, [this] { OnSetFolder(); });

    if (m_pRollover) {
        m_pSource->setText(QDir::toNativeSeparators(m_pRollover->GetFileName().ToQString()));
        const FileResourceList& resources = m_pRollover->GetRolloverResources();
        // Null entries are skipped, so a row in the list need not have the same index as its
        // resource.
        for (int i = 0; i < resources.GetSize(); ++i)
            if (resources[i])
                m_pFiles->addItem(VCFileName::GetFileTitle(resources[i]->GetFileName()).ToQString());
    }
    ShowFolder();
    return TRUE;
}

void PVRolloverEditDlg::ShowFolder()
{
    // The edit exists only once OnInitDialog has run, while OnSetFolder is public and may get here
    // earlier. A null folder shows as empty text.
    if (m_pFolderEdit)
        m_pFolderEdit->setText(m_pFolder ? m_pFolder->GetWebPath().ToQString() : QString());
}

void PVRolloverEditDlg::OnSetFolder()
{
    // The chooser starts at the current folder, else at the document's web root, else, without a
    // document, at null.
    WebSiteDirectory* start = m_pFolder ? m_pFolder : (m_pDocument ? m_pDocument->GetWebRootDir() : nullptr);
    WebDirBrowserDlg chooser(m_pDocument, CString(windowTitle()), LoadResString(IDS_CHOOSE_FOLDER), start, this);
    if (chooser.DoModal() != IDOK)
        return;
    m_pFolder = chooser.GetFolder();
    m_bChanged = true;
    ShowFolder();
}

void PVRolloverEditDlg::OnOK()
{
    // The command needs a changed folder, a rollover and a document; if one is missing, OK just
    // closes the dialog.
    if (m_bChanged && m_pRollover && m_pDocument) {
        // The transaction is scoped to this block, so it has ended before the base class handles
        // OK.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditPVRolloverCmd(m_pRollover, m_pFolder)));
    }
    VCResourceDialog::OnOK();
}
