/*
 * Proposes a database file and, on Next, turns the typed text into an absolute path of a file that
 * could be opened for writing. OnInitDialog joins a start folder with the name of the picture
 * folder chosen on the page before. OnWizardNext settles the name first and touches the disk only
 * afterwards. The accepted path goes both to the sheet and to the IDS_WIZARD_LOCATION setting,
 * from which the last page takes it.
 */
#include "merge/ui/CCreateDataSourcePage2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "merge/ui/CCreateDataSourceSheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

namespace {
constexpr int kMaxPath = 260;

// Where a new database goes when the user has none yet.
QString StartFolder()
{
    // Tried in order: the folder of the stored data source location, the current directory if it
    // already holds a database file, Documents, then Desktop. If none gives a folder the result is
    // empty and the proposal is a bare file name.
    const QString location =
        CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_DATASOURCE_LOCATION).ToQString();
    QString folder;
    if (!location.isEmpty()) {
        // The slash is kept: /data/list.x gives /data/. Without a slash lastIndexOf is -1, so
        // left(0) gives an empty folder.
        folder = location.left(location.lastIndexOf(u'/') + 1);
    } else if (!QDir::current().entryList({QStringLiteral("*.") + LoadResString(CCreateDataSourcePage2::IDS_VDB).ToQString()},
                                          QDir::Files)
                    .isEmpty()) {
        folder = QDir::currentPath();
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    // The caller appends the file name directly, so a folder must end in a slash; the root
    // directory already does.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Whatever exists at the path passes; otherwise the directory that would hold the file must be
// writable. It only decides whether the file dialog starts from the typed path.
bool CanBeCreated(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || QFileInfo(info.absolutePath()).isWritable();
}
} // namespace

CCreateDataSourcePage2::CCreateDataSourcePage2(CCreateDataSourceSheet* sheet) : CPropertyPage(IDD), m_pSheet(sheet)
{
    CCreateDataSourceSheet::SetPageCaption(*this);
}

CCreateDataSourcePage2::~CCreateDataSourcePage2() = default;

BOOL CCreateDataSourcePage2::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_FILE));
    m_pEdit->setMaxLength(kMaxPath);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    row->addWidget(m_pEdit, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addStretch();

    QString from = CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_CREATE_FROM).ToQString();
    // Closing slashes would leave an empty last part. /pics/trip/ becomes /pics/trip and proposes
    // "trip" with the extension; a lone / is cut to nothing and gets the default name.
    while (from.endsWith(u'/'))
        from.chop(1);
    const QString name = from.isEmpty() ? LoadResString(IDS_DEFAULT_NAME).ToQString()
                                        : from.mid(from.lastIndexOf(u'/') + 1) + LoadResString(IDS_DOT_VDB).ToQString();
    m_pEdit->setText(StartFolder() + name);
    return TRUE;
}

BOOL CCreateDataSourcePage2::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CCreateDataSourcePage2::OnBrowse()
{
    const QString current = m_pEdit->text();
    const CString dotVdb = LoadResString(IDS_DOT_VDB);
    VCFileDialog dialog(false, dotVdb, CanBeCreated(current) ? CString(current) : CString());
    dialog.AddFilter(LoadResString(IDS_VDB_FILES), CString(u"*") + dotVdb);
    if (dialog.DoModal() != IDOK)
        return;
    QString path = dialog.GetPathName().ToQString();
    if (!path.contains(dotVdb.ToQString()))
        path += dotVdb.ToQString();
    m_pEdit->setText(path);
}

// Returns -1 in every case, so that OnWizardNext can return the result directly and stay on the
// page. Without an application object no message appears, but the step is still refused.
LRESULT CCreateDataSourcePage2::Refuse(UINT messageId, UINT icon, const CString& text)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK | icon, messageId);
    m_pEdit->setFocus();
    return -1;
}

LRESULT CCreateDataSourcePage2::OnWizardNext()
{
    QString name = m_pEdit->text();
    if (name.isEmpty())
        return Refuse(IDS_BAD_FILE_NAME, MB_ICONWARNING, LoadResString(IDS_BAD_FILE_NAME));
    // One closing dot is dropped, so "list." is treated like "list" and gets the extension below.
    if (name.endsWith(u'.'))
        name.chop(1);
    const QString vdb = LoadResString(IDS_VDB).ToQString();
    const QString fileName = name.mid(name.lastIndexOf(u'/') + 1);
    // The last dot decides. "list" has none and gets the extension; another extension is refused;
    // the right one passes in any case of letters, unless the dot comes first and no name is left
    // before it.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) {
        name += u'.' + vdb;
    } else if (fileName.mid(dot + 1).compare(vdb, Qt::CaseInsensitive) != 0) {
        return Refuse(IDS_NEED_VDB, MB_ICONWARNING, LoadResString(IDS_NEED_VDB));
    } else if (dot == 0) {
        return Refuse(IDS_BAD_FILE_NAME, MB_ICONWARNING, LoadResString(IDS_BAD_FILE_NAME));
    }
    // Catches a path that ends in a slash. Having no dot, it went through the first branch, which
    // extended name, but fileName was taken before that and is still empty.
    if (fileName.isEmpty())
        return Refuse(IDS_BAD_FILE_NAME, MB_ICONWARNING, LoadResString(IDS_BAD_FILE_NAME));
    if (QFileInfo::exists(name)) {
        CString question = LoadResString(IDS_REPLACE);
        question.Replace(CString(u"%1"), CString(name));
        CWinApp* app = CWinApp::Get();
        // Without an application object nobody can agree, so an existing file counts as not to be
        // replaced.
        if (!app || app->DoMessageBox(question, MB_YESNO | MB_ICONQUESTION, IDS_REPLACE) != IDYES)
            return -1;
    }
    // Opened, made when missing, and left as it is until Finish writes it.
    QFile file(name);
    // Opening here shows a missing directory or missing rights while the user can still change the
    // name.
    if (!file.open(QIODevice::ReadWrite)) {
        CString text = LoadResString(IDS_UNABLE_TO_OPEN);
        text.Replace(CString(u"%s"), CString(name));
        return Refuse(IDS_UNABLE_TO_OPEN, MB_ICONWARNING, text);
    }
    file.close();
    // A relative name is resolved against the current directory now, so the edit, the setting and
    // the sheet all hold the same full path.
    const CString full(QFileInfo(name).absoluteFilePath());
    m_pEdit->setText(full.ToQString());
    CCreateDataSourceSheet::SetSetting(CCreateDataSourceSheet::IDS_WIZARD_LOCATION, full);
    m_pSheet->SetDatabase(full);
    return 0;
}
