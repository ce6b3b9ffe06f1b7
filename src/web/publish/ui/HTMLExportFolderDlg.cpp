/*
 * Lets the user choose pages and a local folder, and lets OK through only when that folder is
 * usable. The folder text starts from the document's last publish folder, then the history, then a
 * path under Documents, and is passed between m_strOutputFolder and the combo box by
 * DoDataExchange. OnOK runs Validate and then CheckFolder, which may create the folder and ask the
 * user questions; a refusal at either leaves the dialog open. After that the folder goes into the
 * document through an undoable command, and the all-pages choice is kept for the next dialog of
 * the run.
 */
#include "web/publish/ui/HTMLExportFolderDlg.h"

#include "platform/ui/VUIDlgUtils.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "web/export/publish/WebPublishOptionsCmd.h"
#include "web/publish/PublishFolderCheck.h"
#include "web/publish/ui/DocStructureTreeTessary.h"

namespace {

// Both live for the program's run only.
bool g_bRememberedPublishAll = false;
QRect g_SavedRect;

constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION;
// Before writing into a folder in use, No is the safe default.
constexpr UINT kOverwriteQuestion = kQuestion | MB_DEFBUTTON2;

CString HistorySection()
{
    return LoadResString(HTMLExportFolderDlg::IDS_HISTORY_SECTION);
}

CString HistoryName()
{
    return LoadResString(HTMLExportFolderDlg::IDS_HISTORY_NAME);
}

// The resource text must hold a single string placeholder, as only one value is passed to fill it.
CString Formatted(UINT id, const CString& first)
{
    CString text;
    text.Format(LoadResStringWithPlaceholders(id), first);
    return text;
}

// "Unable to create files:" with one line per path.
void ReportUnwritable(const std::vector<CString>& paths, QWidget* parent)
{
    CString lines;
    // The line break goes before each path, so two paths a and b give "\na\nb" and the list starts
    // on its own line below the heading.
    for (const CString& path : paths)
        lines += u"\n" + path;
    MessageBoxService::ShowText(HTMLExportFolderDlg::IDS_CANNOT_CREATE_FILES,
                                Formatted(HTMLExportFolderDlg::IDS_CANNOT_CREATE_FILES, lines), MB_OK, parent);
}

// Hidden and system entries count, so a folder holding just a hidden file is not empty. The "."
// and ".." entries are left out, or no folder would ever look empty.
bool IsFolderEmpty(const QString& folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

HTMLExportFolderDlg::HTMLExportFolderDlg(DornelView* view, DornelDoc* document, int initialPage, QWidget* parent)
    : HTMLExportBaseDlg(document, IDD, initialPage, parent), m_pView(view)
{
    setWindowTitle(DialogText(IDD));
    // A document never published starts with all pages, whatever an earlier dialog of this run
    // remembered.
    SetPublishAll(IsNeverPublished() ? true : g_bRememberedPublishAll);
    if (document)
        m_strOutputFolder = document->GetKeyValues().m_strLastPublishFolder;

    auto* group = new QGroupBox(DialogText(IDC_OUTPUT_FOLDER_GROUP), this);
    group->setObjectName(QString::number(IDC_OUTPUT_FOLDER_GROUP));
    auto* row = new QHBoxLayout(group);
    m_pFolderCombo = new QComboBox(group);
    m_pFolderCombo->setObjectName(QString::number(IDC_FOLDER));
    m_pFolderCombo->setEditable(true);
    // Typed text does not enter the list by itself on Enter; CheckFolder adds it through
    // SaveHistory once the path has passed its checks.
    m_pFolderCombo->setInsertPolicy(QComboBox::NoInsert);
    row->addWidget(m_pFolderCombo, 1);
    m_pChooseFolder = new QPushButton(DialogText(IDC_CHOOSE_FOLDER), group);
    m_pChooseFolder->setObjectName(QString::number(IDC_CHOOSE_FOLDER));
    row->addWidget(m_pChooseFolder);
    GetTopLayout()->addWidget(group);
    connect(m_pChooseFolder, &QPushButton::clicked, this, [this] { OnChooseFolder(); });

    RzAddControl(group, StretchWidth);
    RzAddControl(m_pFolderCombo, StretchWidth);
    RzAddControl(m_pChooseFolder, FollowRight);
    RzAddControl(GetControl(IDC_PAGE_RANGE), StretchWidth | StretchHeight);
    RzAddControl(GetControl(IDC_PUBLISH_ALL), 0);
    RzAddControl(GetPageTree(), StretchWidth | StretchHeight);
    for (const UINT id : {IDC_TOGGLE_SELECT, IDC_TOGGLE_BRANCH, IDC_SELECT_ALL, IDC_SELECT_NONE})
        RzAddControl(GetControl(id), FollowRight);
    RzAddControl(GetControl(IDC_SITE_CHECKER), FollowBottom);
    for (const UINT id : {UINT(IDOK), UINT(IDCANCEL), UINT(IDC_HELP)})
        RzAddControl(GetControl(id), FollowRight | FollowBottom);
}

// A dialog destroyed before it was initialised has no position worth keeping, so the remembered
// one stays.
HTMLExportFolderDlg::~HTMLExportFolderDlg()
{
    // The next folder dialog of this run opens where this one was left.
    if (IsInitialised())
        g_SavedRect = RzSavePosition(this);
}

bool HTMLExportFolderDlg::GetRememberedPublishAll()
{
    return g_bRememberedPublishAll;
}

void HTMLExportFolderDlg::ResetRemembered()
{
    g_bRememberedPublishAll = false;
    g_SavedRect = QRect();
}

bool HTMLExportFolderDlg::DoDataExchange(bool save)
{
    if (!HTMLExportBaseDlg::DoDataExchange(save))
        return false;
    if (save) {
        // Trimming turns " C:/Web " into "C:/Web", and a field of blanks into an empty string,
        // which Validate then refuses.
        m_strOutputFolder = CString(m_pFolderCombo->currentText().trimmed());
    } else {
        m_pFolderCombo->setEditText(m_strOutputFolder.ToQString());
        VUIDlgUtils::WidenToText(*m_pFolderCombo);
    }
    return true;
}

BOOL HTMLExportFolderDlg::OnInitDialog()
{
    HTMLExportBaseDlg::OnInitDialog();
    // The history has to be filled before the fallback below, which takes its first entry when the
    // document has no last folder.
    FillHistory(m_pFolderCombo, HistorySection(), HistoryName());
    if (m_strOutputFolder.IsEmpty() && m_pFolderCombo->count() > 0)
        m_strOutputFolder = CString(m_pFolderCombo->itemText(0));
    if (m_strOutputFolder.IsEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // For a document named site.v2.ext the base name is "site.v2", giving Web/site.v2 under
        // Documents. Without a document the name is empty and the path ends at "Web/".
        const QString name = GetDocument() ? QFileInfo(GetDocument()->GetPathName().ToQString()).completeBaseName()
                                           : QString();
        m_strOutputFolder = CString(QDir(documents).filePath(QStringLiteral("Web/") + name));
    }
    RzLoadPosition(this, g_SavedRect);
    // This puts m_strOutputFolder into the combo box, so it must follow the fallbacks that may
    // still change it.
    UpdateData(false);
    // The dialog's first control, the folder, takes the keyboard, its text
    // selected so that typing replaces it.
    m_pFolderCombo->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = m_pFolderCombo->lineEdit())
        edit->selectAll();
    return TRUE;
}

void HTMLExportFolderDlg::OnChooseFolder()
{
    // Browsing starts from what is in the field now, even if not yet read into m_strOutputFolder;
    // the member serves only when the field is blank. Cancelling the browser changes neither.
    CString start(m_pFolderCombo->currentText());
    if (start.IsEmpty())
        start = m_strOutputFolder;
    CString chosen;
    if (VUIBrowseForFolder::Browse(LoadResString(IDS_CHOOSE_OUTPUT_FOLDER), VUIBrowseForFolder::BIF_NEWDIALOGSTYLE,
                                   start, chosen, this)) {
        m_strOutputFolder = chosen;
        UpdateData(false);
    }
}

// Only an empty folder is refused here. Everything that looks at the path's form or the disk is
// left to CheckFolder, which OnOK calls next.
bool HTMLExportFolderDlg::Validate()
{
    if (!HTMLExportBaseDlg::Validate())
        return false;
    if (m_strOutputFolder.IsEmpty()) {
        MessageBoxService::Show(IDS_INVALID_PATH, MB_OK, this);
        return false;
    }
    return true;
}

// The steps run from checks of the text to those that touch the disk, and the first refusal ends
// them. What was done before it stays: a folder created here and its history entry remain when a
// later question is answered with No.
bool HTMLExportFolderDlg::CheckFolder()
{
    // No network shares here: every folder is a local path, which must be
    // absolute and free of the characters no folder name may hold.
    const QString folder = m_strOutputFolder.ToQString();
    // A relative path such as Web/site is refused, and so is C:/Web/a|b. The colon is let through,
    // since a drive letter needs one.
    if (!QDir::isAbsolutePath(folder) || folder.contains(QRegularExpression(QStringLiteral("[<>\"|*]")))) {
        MessageBoxService::Show(IDS_INVALID_PATH, MB_OK, this);
        return false;
    }
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        // A file by that name: nothing can be published there.
        MessageBoxService::Show(IDS_INVALID_PATH, MB_OK, this);
        return false;
    }
    // A file of that name was refused above, so here the folder can only be missing.
    if (!info.isDir()) {
        if (MessageBoxService::ShowText(IDS_CREATE_FOLDER, Formatted(IDS_CREATE_FOLDER, m_strOutputFolder), kQuestion,
                                        this)
            != IDYES)
            return false;
        // The slash goes only onto a folder about to be created; an existing one keeps the
        // spelling the user gave. The local copy in folder stays without it.
        if (!m_strOutputFolder.ToQString().endsWith(u'/'))
            m_strOutputFolder += u'/';
        // Missing parents are made as well: for /a/b/c with only /a present, both b and c are
        // created.
        if (!QDir().mkpath(folder)) {
            ReportUnwritable({m_strOutputFolder}, this);
            return false;
        }
        // Shows the added slash in the combo box, so that field and member agree.
        UpdateData(false);
    }
    // Stored before the questions below, so the folder stays in the history even if the user then
    // answers No.
    SaveHistory(m_strOutputFolder, HistorySection(), HistoryName(), kMaxHistory, m_pFolderCombo);

    // One object answers all three questions that follow, about the same folder and the same
    // selected pages.
    const PublishFolderCheck check(GetDocument(), m_strOutputFolder, GetSelectedPages());
    const std::vector<CString> existing = check.FindExisting();
    // At most one of these two questions is asked: the list of clashing files if there are some,
    // else the general warning that the folder holds other things. A folder just created is empty
    // and passes without either.
    if (!existing.empty()) {
        CString text;
        text.Format(LoadResStringWithPlaceholders(IDS_OVERWRITE_FILES), m_strOutputFolder,
                    PublishFolderCheck::FormatFileList(existing));
        if (MessageBoxService::ShowText(IDS_OVERWRITE_FILES, text, kOverwriteQuestion, this) != IDYES)
            return false;
    } else if (!IsFolderEmpty(folder)) {
        if (MessageBoxService::ShowText(IDS_FOLDER_NOT_EMPTY, Formatted(IDS_FOLDER_NOT_EMPTY, m_strOutputFolder),
                                        kOverwriteQuestion, this)
            != IDYES)
            return false;
    }

    // Only some pages, into a folder without the others they link to: the
    // links would lead nowhere.
    if (!GetPublishAll()) {
        const std::vector<CString> unlinked = check.FindMissingLinkedPages();
        if (!unlinked.empty()) {
            CString text;
            text.Format(LoadResStringWithPlaceholders(IDS_MISSING_LINKED_PAGES), m_strOutputFolder,
                        PublishFolderCheck::FormatFileList(unlinked));
            if (MessageBoxService::ShowText(IDS_MISSING_LINKED_PAGES, text, kOverwriteQuestion, this) != IDYES)
                return false;
        }
    }

    // The probe comes last, so output files are not tried before the user has agreed to the
    // questions above.
    const std::vector<CString> failures = check.Probe();
    if (!failures.empty()) {
        ReportUnwritable(failures, this);
        return false;
    }
    return true;
}

void HTMLExportFolderDlg::OnOK()
{
    if (!Validate() || !CheckFolder())
        return;
    EndDialog(IDOK);

    DornelDoc* document = GetDocument();
    // Publishing to the same folder again adds no undo step. The comparison is of text, so
    // "C:/Web" and "C:/Web/" count as different.
    if (document && !(m_strOutputFolder == document->GetKeyValues().m_strLastPublishFolder)) {
        auto* command = new WebPublishOptionsCmd(*document);
        command->SetLastPublishFolder(m_strOutputFolder);
        CmdTransaction transaction(document, LoadResString(IDS_SET_PUBLISH_OPTIONS));
        // The command is handed over in a CPtr, so it is not deleted here.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    }
    // The choice of this OK, the first publish's too: a site published
    // whole once is published whole again until the user says otherwise.
    g_bRememberedPublishAll = GetPublishAll();
}
