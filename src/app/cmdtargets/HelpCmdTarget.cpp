/*
 * Serves two Help commands: an update check that always answers no, and an upload of chosen files
 * to a support FTP server. The constructor wires both into the message map. The upload is one
 * modal sequence of file dialog, password dialog and transfer, and a cancel in either dialog ends
 * it before any connection is opened. Server and user name are read from the application
 * attributes at each use, so the enabled state of the command and the upload itself go by the same
 * current settings.
 */
#include "app/cmdtargets/HelpCmdTarget.h"

#include <QDateTime>
#include <QWidget>

#include <vector>

#include "dialogs/CFileListDlg.h"
#include "dialogs/FileListPasswordDlg.h"
#include "document/DornelDoc.h"
#include "gallery/objects/FlashGalleryCacheVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetOperation.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNCREATE(HelpCmdTarget, BaseCmdTarget)

namespace {
// The cut is made before the filtering, so characters that are dropped afterwards still use up
// their share of the 40.
constexpr int kAddressCharacters = 40;
// "The file "%1" could not be uploaded to %2:\n%3"
constexpr UINT IDS_UPLOAD_FAILED = 51020;

CString Setting(const char16_t* key)
{
    // The value starts empty and stays so without an attributes manager. Trimming makes a server
    // setting of nothing but blanks count as not configured.
    CString value;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return CString(value.ToQString().trimmed());
}
} // namespace

const char16_t* const HelpCmdTarget::kSupportServerSetting = u"Support Upload Server";
const char16_t* const HelpCmdTarget::kSupportUserSetting = u"Support Upload User";

HelpCmdTarget::HelpCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_HELP_AUTOUPDATE, [] { CheckForProductUpdate(false); });
    // Nothing to check against: see CheckForProductUpdate.
    map.OnUpdate(ID_HELP_AUTOUPDATE, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnCommand(ID_HELP_UPLOADTECHFILES, [this] {
        // QWidget::window() climbs to the top-level widget, so the dialogs belong to the whole
        // window and not to the page view inside it.
        QWidget* view = GetView() ? GetView()->GetWidget() : nullptr;
        UploadSupportFiles(dynamic_cast<DornelDoc*>(GetDocument()), view ? view->window() : nullptr);
    });
    map.OnUpdate(ID_HELP_UPLOADTECHFILES, [](CCmdUI* ui) { ui->Enable(IsSupportUploadConfigured()); });
}

bool HelpCmdTarget::CheckForProductUpdate(bool /*automatic*/)
{
    return false;
}

bool HelpCmdTarget::IsSupportUploadConfigured()
{
    return !Setting(kSupportServerSetting).IsEmpty();
}

void HelpCmdTarget::UploadSupportFiles(DornelDoc* document, QWidget* parent)
{
    // The menu's update makes the same test, but this method is static and public and can be
    // called without the menu.
    if (!IsSupportUploadConfigured())
        return;
    CFileListDlg filesDialog(parent);
    if (filesDialog.DoModal() != IDOK)
        return;
    std::vector<CString> chosen;
    bool includeGallery = false;
    CString email;
    filesDialog.GetResult(chosen, includeGallery, email);
    CInetFileList files;
    for (const CString& path : chosen)
        files.AddFile(path, 0, -1, 0);
    const CString folder = SupportFolderName(email);

    FileListPasswordDlg passwordDialog(parent);
    if (passwordDialog.DoModal() != IDOK)
        return;
    // The document is searched for gallery files after the password dialog, so a cancelled upload
    // never pays for that walk.
    if (includeGallery && document) {
        FlashGalleryCacheVisitor galleries;
        galleries.VisitDocument(document);
        for (const CString& path : galleries.GetPaths())
            files.AddFile(path, 0, -1, 0);
    }
    // With no file chosen and no gallery path found the upload ends without a message.
    if (files.GetCount() == 0)
        return;

    CFTPInfo account;
    account.SetServer(Setting(kSupportServerSetting));
    account.SetPassiveMode(0);
    account.SetUserName(Setting(kSupportUserSetting));
    account.SetPassword(passwordDialog.GetPassword());
    account.SetSubFolder(SupportFolderPrefix(COleDateTime::GetCurrentDateTime()) + folder);
    CInetOperation upload(parent);
    if (!upload.DoFtpUpload(account, files)) {
        // All three texts go into one arg call, so a percent sign with a digit inside a file name
        // or an error text is not taken for another placeholder.
        const QString text = LoadResString(IDS_UPLOAD_FAILED)
                                 .ToQString()
                                 .arg(upload.GetFailedFile().ToQString(), account.GetServer().ToQString(),
                                      upload.GetLastError().ToQString());
        MessageBoxService::ShowText(IDS_UPLOAD_FAILED, CString(text), MB_OK | MB_ICONWARNING, parent);
    }
}

CString HelpCmdTarget::SupportFolderName(const CString& address)
{
    // Characters, not UTF-16 units: a letter outside the first plane counts once.
    const QList<uint> text = address.ToQString().toUcs4().mid(0, kAddressCharacters);
    QString folder;
    for (const uint u : text) {
        // Plain ASCII ranges instead of Qt's letter test, which would also let accented letters
        // through. For example, x-1.y becomes x1DOTy.
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            folder += QChar(char16_t(u));
        else if (u == '.')
            folder += QStringLiteral("DOT");
        else if (u == '@')
            folder += QStringLiteral("AT");
    }
    // Reached for an empty address and also for one made up only of dropped characters, such as
    // two hyphens.
    if (folder.isEmpty())
        folder = QStringLiteral("NoEmailAddressProvided");
    return CString(folder);
}

CString HelpCmdTarget::SupportFolderPrefix(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    // Month, day, hour and minute are padded with zeros, so the folder names sort by time: month
    // 3, day 5 at 9:07 gives 0305-0907- after the year.
    return CString(QStringLiteral("%1%2%3-%4%5-")
                       .arg(date.year())
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(time.hour(), 2, 10, QLatin1Char('0'))
                       .arg(time.minute(), 2, 10, QLatin1Char('0')));
}

void HelpCmdTarget::OnUpdate(CView*, LONG, CObject*) {}
