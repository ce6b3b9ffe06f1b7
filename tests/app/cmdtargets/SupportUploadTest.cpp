/*
 * Runs the support upload end to end against a real FTP server started on the local machine, then
 * looks at which files arrived. The fixture fixes the clock, creates two files to send and queues
 * answers for the dialogs in the order the command opens them: files first, password second. The
 * server's address and user come from the application attributes, while the password is typed into
 * its dialog. A last test uses the main frame without any site open, to check that the program
 * handles the help commands by itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <memory>

#include "../AppTestSupport.h"
#include "CommandTargetDriver.h"
#include "KeptSetting.h"
#include "app/CMainFrame.h"
#include "app/cmdtargets/HelpCmdTarget.h"
#include "dialogs/CFileListDlg.h"
#include "dialogs/FileListPasswordDlg.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "support/view/ViewHarness.h"

namespace {

constexpr UINT kUpload = HelpCmdTarget::ID_HELP_UPLOADTECHFILES;
const QString kUser = QStringLiteral("support");
const QString kPassword = QStringLiteral("Upl0ad-pass-7731");

// An FTP server on 127.0.0.1 for one test, with one account whose files
// land in a folder of its own; stopped with the object.
class FtpServer
{
public:
    // Starts a Python child process that needs pyftpdlib. Port 0 lets the system pick a free port,
    // which the script prints as its first line for the constructor to read. If Python or the
    // module is missing, the port stays 0, so tests must check GetPort before using the server.
    FtpServer()
    {
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
        // With -c, sys.argv[0] is "-c" itself, so the user, password and home folder arrive as
        // arguments 1 to 3. The flush matters: output to a pipe is buffered, and since
        // serve_forever does not return, the port would otherwise stay unsent until the wait ran
        // out.
        const QString script = QStringLiteral(
            "import sys\n"
            "from pyftpdlib.authorizers import DummyAuthorizer\n"
            "from pyftpdlib.handlers import FTPHandler\n"
            "from pyftpdlib.servers import FTPServer\n"
            "import logging\n"
            "logging.disable(logging.CRITICAL)\n"
            "a = DummyAuthorizer()\n"
            "a.add_user(sys.argv[1], sys.argv[2], sys.argv[3], perm='elradfmw')\n"
            "h = FTPHandler\n"
            "h.authorizer = a\n"
            "s = FTPServer(('127.0.0.1', 0), h)\n"
            "print(s.address[1], flush=True)\n"
            "s.serve_forever()\n");
        m_process.start(python, {QStringLiteral("-c"), script, kUser, kPassword, m_home.Path()});
        if (m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000))
            m_nPort = m_process.readLine().trimmed().toInt();
    }
    ~FtpServer()
    {
        // The script has no way to end by itself, so it is killed. Waiting for it here means the
        // process is gone before m_home is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    int GetPort() const { return m_nPort; }
    QString Home() const { return m_home.Path(); }

private:
    TempDir m_home;
    QProcess m_process;
    int m_nPort = 0;
};

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString& folder)
{
    // Directory iteration has no guaranteed order, so the list is sorted to let tests compare it
    // with a fixed one.
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

class SupportUploadTest : public ::testing::Test
{
protected:
    SupportUploadTest()
    {
        // The upload folder's name contains the current time, so the clock is fixed to make that
        // name predictable.
        COleDateTime::SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 30)); });
        for (const char* name : {"notes.txt", "crash.log"}) {
            QFile file(m_files.File(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
            // Each file contains its own name, so a mix-up of contents on the way would show.
            file.write(QByteArray("contents of ") + name);
        }
    }
    // The clock is shared by the whole program; an empty function removes the fixed time so later
    // tests don't inherit it.
    ~SupportUploadTest() override { COleDateTime::SetClock({}); }

    // Stores the server and the user but no password, which has to come through the password
    // dialog.
    void UseServer(const QString& server)
    {
        GetAppAttributes()->Set(CString(HelpCmdTarget::kSupportServerSetting), CString(server));
        GetAppAttributes()->Set(CString(HelpCmdTarget::kSupportUserSetting), CString(kUser));
    }
    // The files dialog answered OK with both files and the address.
    void AnswerFiles(const QString& email)
    {
        // One path for each click on Add below, used in this order.
        m_fileDialogs.AnswerPath(CString(m_files.File(QStringLiteral("notes.txt"))));
        m_fileDialogs.AnswerPath(CString(m_files.File(QStringLiteral("crash.log"))));
        // The address is captured by value because the callback runs later, inside the command,
        // after this method has returned.
        m_dialogs.AnswerOK([email](QWidget& window) {
            // The cast is unchecked, so this answer must be queued where the files dialog is the
            // next to open. Call AnswerFiles before AnswerPassword.
            auto& dialog = static_cast<CFileListDlg&>(window);
            dialog.GetAddButton()->click();
            dialog.GetAddButton()->click();
            dialog.GetEmailEdit()->setText(email);
        });
    }
    void AnswerPassword(const QString& password)
    {
        m_dialogs.AnswerOK([password](QWidget& window) {
            static_cast<FileListPasswordDlg&>(window).GetPasswordEdit()->setText(password);
        });
    }

    AppTestEnvironment m_env;
    KeptSetting m_server{HelpCmdTarget::kSupportServerSetting};
    KeptSetting m_user{HelpCmdTarget::kSupportUserSetting};
    ViewHarness m_view;
    // Built from m_view's view, so it must stay declared after m_view.
    CommandTargetDriver m_commands{m_view.View()};
    ScriptedDialogs m_dialogs;
    ScriptedFileDialogs m_fileDialogs;
    TempDir m_files;
};

// The chosen files reach the support server in a folder named by the
// minute and the address; the address is offered again next time, and the
// password is kept nowhere.
TEST_F(SupportUploadTest, TheChosenFilesReachTheServerInTheirOwnFolder)
{
    FtpServer server;
    // Stops here if the server is not up, rather than failing later with a misleading upload
    // error.
    ASSERT_GT(server.GetPort(), 0) << "the FTP server did not start";
    EXPECT_FALSE(m_commands.Enabled(kUpload)) << "no server set";
    UseServer(QStringLiteral("127.0.0.1:%1").arg(server.GetPort()));
    ASSERT_TRUE(m_commands.Enabled(kUpload));

    AnswerFiles(QStringLiteral("jo.smith@example.org"));
    AnswerPassword(kPassword);
    ASSERT_TRUE(m_commands.Run(kUpload));
    // Nothing left in the queue shows that both the files dialog and the password dialog were
    // opened.
    EXPECT_EQ(m_dialogs.GetRemaining(), 0);
    EXPECT_TRUE(m_env.m_boxes.GetShownIds().empty());
    // The name is the date, the hour and minute, and the address with its special characters
    // spelled out: 5:06:30 gives 0506 with the seconds dropped, each dot becomes DOT and the at
    // sign becomes AT.
    const QString folder = QStringLiteral("20260304-0506-joDOTsmithATexampleDOTorg");
    EXPECT_EQ(FilesBelow(server.Home()),
              (QStringList{folder + QStringLiteral("/crash.log"), folder + QStringLiteral("/notes.txt")}));
    QFile sent(server.Home() + QLatin1Char('/') + folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), QByteArray("contents of notes.txt"));

    // The program's own files (registries, settings) hold no password.
    for (const QString& file : FilesBelow(m_env.m_dir.Path())) {
        QFile stored(m_env.m_dir.File(file));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_FALSE(stored.readAll().contains(kPassword.toUtf8())) << file.toStdString();
    }

    // Next time the address is offered again.
    m_dialogs.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(static_cast<CFileListDlg&>(window).GetEmailEdit()->text(), QStringLiteral("jo.smith@example.org"));
    });
    m_commands.Run(kUpload);
}

// Asked for, the photo galleries' cache files join the chosen ones.
TEST_F(SupportUploadTest, TheGalleriesCacheFilesGoWhenTheBoxIsTicked)
{
    FtpServer server;
    ASSERT_GT(server.GetPort(), 0) << "the FTP server did not start";
    UseServer(QStringLiteral("127.0.0.1:%1").arg(server.GetPort()));
    TempDir cacheRoot;
    // Set before the gallery is asked for its cache file, so that the path lies in the temporary
    // folder.
    CacheFolder::SetRoot(CString(cacheRoot.Path()));
    auto* gallery = new FlashPhotoGalleryObject;
    gallery->GetGalleryObject()->Init(&m_view.Document());
    gallery->GetGalleryObject()->CloseCache(false);
    m_view.Document().GetSpreadOfPage(0)->GetNextLayer()->AddObject(gallery, true);
    // The set's cache as its first image would leave it.
    const QString cachePath = gallery->GetGalleryObject()->GetCacheFile().ToQString();
    QFile cache(cachePath);
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.write("VAIC");
    // Closing writes out the buffered bytes, so the upload finds the complete file.
    cache.close();
    // The cache file's name is chosen by the gallery, so the test takes it from the path instead
    // of assuming one.
    const QString cacheName = QFileInfo(cachePath).fileName();

    m_fileDialogs.AnswerPath(CString(m_files.File(QStringLiteral("notes.txt"))));
    m_dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<CFileListDlg&>(window);
        dialog.GetAddButton()->click();
        dialog.GetGalleryCheck()->setChecked(true);
        dialog.GetEmailEdit()->setText(QStringLiteral("jo@example.org"));
    });
    AnswerPassword(kPassword);
    ASSERT_TRUE(m_commands.Run(kUpload));
    const QString folder = QStringLiteral("20260304-0506-joATexampleDOTorg");
    // One chosen file and the ticked box give two files in the same folder. The list is sorted, so
    // this order relies on the cache name sorting before notes.txt.
    EXPECT_EQ(FilesBelow(server.Home()),
              (QStringList{folder + u'/' + cacheName, folder + QStringLiteral("/notes.txt")}));
    // The root is shared by the whole program, so it must not keep pointing at a folder that is
    // about to be removed.
    CacheFolder::SetRoot(CString());
}

// Cancel in either dialog sends nothing; a refused login says why, by the
// upload's message, and sends nothing either.
TEST_F(SupportUploadTest, CancelOrARefusedLoginSendsNothing)
{
    FtpServer server;
    ASSERT_GT(server.GetPort(), 0) << "the FTP server did not start";
    UseServer(QStringLiteral("127.0.0.1:%1").arg(server.GetPort()));

    // Just one answer is queued, for the files dialog.
    m_dialogs.AnswerCancel();
    m_commands.Run(kUpload);
    EXPECT_EQ(m_dialogs.GetShown().size(), 1u) << "no password is asked after Cancel";

    AnswerFiles(QStringLiteral("a@b.c"));
    // This second answer goes to the password dialog, after the files were chosen and accepted.
    m_dialogs.AnswerCancel();
    m_commands.Run(kUpload);
    EXPECT_TRUE(FilesBelow(server.Home()).isEmpty());

    AnswerFiles(QStringLiteral("a@b.c"));
    // The account exists but the password doesn't match, so the server is reached and refuses the
    // login.
    AnswerPassword(QStringLiteral("wrong"));
    m_commands.Run(kUpload);
    EXPECT_TRUE(FilesBelow(server.Home()).isEmpty());
    // An assertion rather than an expectation, because front() below needs a box to have been
    // shown.
    ASSERT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{51020});
    const QString shown = m_env.m_boxes.GetShown().front().text.ToQString();
    EXPECT_TRUE(shown.contains(QStringLiteral("notes.txt"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("wrong"))) << "the password is never shown";
}

// With no site window open the program itself offers the upload (once a
// server is set) and refuses the update check.
TEST(SupportUploadWithoutASite, TheProgramAnswersTheHelpCommands)
{
    AppTestEnvironment env;
    KeptSetting server(HelpCmdTarget::kSupportServerSetting);
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    for (CDocument* site : app->GetAllDocuments())
        site->OnFileClose();
    // Lets work queued by closing the sites finish before the document list is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->GetAllDocuments().empty());
    CMainFrame& frame = *app->GetMainFrame();
    const auto enabled = [&](UINT id) {
        CCmdUI ui(id);
        // OnCmdMsg returning true means a handler was found, which is separate from whether it
        // enabled the command. Without this check, a command with no handler could be mistaken for
        // one that is refused.
        EXPECT_TRUE(frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << id << " has no handler";
        return ui.IsEnabled();
    };
    EXPECT_FALSE(enabled(HelpCmdTarget::ID_HELP_AUTOUPDATE));
    EXPECT_FALSE(enabled(kUpload));
    // The address merely has to be set to enable the command. The files dialog is cancelled below,
    // so no server needs to listen there.
    GetAppAttributes()->Set(CString(HelpCmdTarget::kSupportServerSetting), CString(u"127.0.0.1:1"));
    EXPECT_TRUE(enabled(kUpload));
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    EXPECT_TRUE(frame.OnCmdMsg(kUpload, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown().front(), QStringLiteral("CFileListDlg"));
    app->ExitInstance();
}

} // namespace
