// The File menu's web publishing commands in the started program, against
// a real FTP server on 127.0.0.1, with the dialogs and the desktop scripted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <map>

#include "PublishCommandsFixture.h"
#include "document/DocSummary.h"
#include "document/DocumentKeyValues.h"
#include "document/web/HtmlTempExportData.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/TempDir.h"
#include "web/publish/ui/BrowserCombo.h"
#include "web/publish/ui/HTMLExportWebDlg.h"
#include "web/publish/ui/QuickPublishDlg.h"
#include "web/publish/ui/WebWarningAfterUploadDlg.h"

namespace {

// Reads a folder tree into a map from relative path to content. Because the root is cut off, trees
// in different places compare equal: /a/img/x.png under /a gets the key img/x.png. Hidden files
// count; empty folders leave no trace.
std::map<QString, QByteArray> Files(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = ReadAll(path);
    }
    return files;
}

// Finds a control by its id, which is its object name in decimal. The result is null if no child
// has that name and type, and most uses below dereference it directly.
template <typename Widget = QWidget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Adds a running FTP server and one saved account to the publishing fixture; the tests then drive
// the frame's commands against them.
class WebPublishCommands : public PublishCommands
{
protected:
    void SetUp() override
    {
        PublishCommands::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so this one has
        // to stop by itself.
        if (::testing::Test::IsSkipped() || HasFatalFailure())
            return;
        if (!UploadServer::Available(CFTPInfo::Ftp))
            FAIL() << "the test server does not start: scripts/install-deps.sh installs python3-pyftpdlib, "
                      "python3-asyncssh and python3-openssl";
        // The dialog's remembered state outlives a single test, so it is cleared both here and in
        // TearDown.
        HTMLExportWebDlg::ResetRemembered();
        server = std::make_unique<UploadServer>(UploadServer::Options{});
        ASSERT_TRUE(server->GetError().isEmpty()) << server->GetError().toStdString();
        // An account whose password is typed, never kept.
        CFTPInfo account = server->Account(QString());
        account.SetFriendlyName(u"Local server");
        account.SetHttpUrl(u"http://www.example.org");
        ASSERT_TRUE(FTPAccountManager::Instance()->SaveAccountDetails({account}));
    }
    void TearDown() override
    {
        // This also runs when SetUp stopped early, so it touches only shared state and not the
        // server pointer, which may still be null.
        FTPAccountManager::Instance()->SetFTPInfoContainer(nullptr);
        HTMLExportWebDlg::ResetRemembered();
        PublishCommands::TearDown();
    }
    std::map<QString, QByteArray> ServerSite() const
    {
        std::map<QString, QByteArray> files = Files(server->GetRoot() + QStringLiteral("/site"));
        // This file is left out so that the rest can be compared with the local export; erasing a
        // missing key does nothing. The server must be running when this is called.
        files.erase(QStringLiteral("TessaryDb.txt"));
        return files;
    }

    std::unique_ptr<UploadServer> server;
};

} // namespace

// Publish to Web: the dialog's account with the typed password, the whole
// site on the server as exported, the address after the upload, the
// publish time.
TEST_F(WebPublishCommands, PublishToWebUploadsTheSiteAndShowsItsAddress)
{
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        EXPECT_EQ(Control<QComboBox>(window, HTMLExportWebDlg::IDC_ACCOUNT)->currentText(), u"Local server"_qs);
        Control<QLineEdit>(window, HTMLExportWebDlg::IDC_PASSWORD)->setText(u"secret"_qs);
    });
    // Declared outside the callback because the window's text is read while it is open and checked
    // after the command has returned.
    QString shown;
    script.AnswerCancel([&](QWidget& window) {
        shown = static_cast<WebWarningAfterUploadDlg&>(window).GetAddressCombo()->currentText();
    });
    VUICommandBars::DispatchCommand(*m_pFrame, 34378);
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{u"HTMLExportWebDlg"_qs, u"WebWarningAfterUploadDlg"_qs}));
    EXPECT_EQ(shown, u"http://www.example.org/index.html"_qs);
    const std::map<QString, QByteArray> local = Files(m_pDocument->GetHtmlTempExportData().GetFolder().ToQString());
    // Without this check two empty maps would compare equal and an upload of nothing would pass.
    ASSERT_TRUE(local.count(u"index.html"_qs));
    EXPECT_EQ(ServerSite(), local);
    EXPECT_EQ(m_pDocument->GetSummary().GetSummaryInfo().GetPublishTime().GetStatus(), COleDateTime::valid);
    EXPECT_EQ(m_pDocument->GetKeyValues().m_strLastFTPAccount, CString(u"Local server"));
}

// Quick Publish shows its configuration while the account has no name or
// password or no browser is chosen; then the current page goes up and its
// address opens through the desktop.
TEST_F(WebPublishCommands, QuickPublishAsksForItsConfigurationThenUploadsTheCurrentPage)
{
    ScriptedDesktop desktop;
    ScriptedDialogs script;
    // First without a browser: asked again.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<QuickPublishDlg&>(window);
        EXPECT_EQ(Control<QComboBox>(dialog, QuickPublishDlg::IDC_ACCOUNT)->currentText(), u"Local server"_qs);
        Control<QLineEdit>(dialog, QuickPublishDlg::IDC_PASSWORD)->setText(u"secret"_qs);
        // Index -1 clears the choice. The password is already filled in, so the missing browser
        // alone makes the dialog come back.
        Control<BrowserCombo>(dialog, QuickPublishDlg::IDC_BROWSER)->setCurrentIndex(-1);
    });
    script.AnswerOK([](QWidget& window) {
        auto* browsers = Control<BrowserCombo>(window, QuickPublishDlg::IDC_BROWSER);
        ASSERT_NE(browsers, nullptr) << window.metaObject()->className();
        browsers->addItem(u"Desktop browser"_qs, QString());
        // The new entry was appended, so it is the last one, at count() - 1. The password is not
        // typed again and has to carry over from the first round.
        browsers->setCurrentIndex(browsers->count() - 1);
    });
    VUICommandBars::DispatchCommand(*m_pFrame, 34375);
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{u"QuickPublishDlg"_qs, u"QuickPublishDlg"_qs}));
    EXPECT_EQ(m_pDocument->GetKeyValues().m_strWebSiteBrowser, CString(u"Desktop browser"));
    const std::map<QString, QByteArray> onServer = ServerSite();
    ASSERT_TRUE(onServer.count(u"index.html"_qs)) << "the current page is the home page";
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    const ScriptedDesktop::Call& call = desktop.GetCalls()[0];
    // The desktop may receive the address as a URL or among a program's arguments; either form is
    // accepted.
    const QString opened = call.url.isEmpty() ? call.arguments.join(u' ') : call.url.toString();
    EXPECT_TRUE(opened.contains(u"http://www.example.org/index.html"_qs)) << opened.toStdString();

    // Configured, it asks nothing more.
    ScriptedDialogs none;
    VUICommandBars::DispatchCommand(*m_pFrame, 34583);
    EXPECT_TRUE(none.GetShown().empty());
    // The calls add up over the test: one from the first publish and one from this command.
    EXPECT_EQ(desktop.GetCalls().size(), 2u);
}
