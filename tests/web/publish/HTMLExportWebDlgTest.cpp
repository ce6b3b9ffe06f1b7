// The publish-to-web dialog driven offscreen: the option enabling and what
// the run remembers, the accounts and their passwords, the address
// mismatch, the hosting status query against a local stand-in and the one
// undo step.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <mutex>
#include <thread>

#include "PublishSiteFixture.h"
#include "document/DocumentKeyValues.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/PrivateKeyring.h"
#include "web/publish/ui/HTMLExportWebDlg.h"

namespace {

using Dlg = HTMLExportWebDlg;

template <typename Widget = QWidget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

CFTPInfo Account(const char16_t* name, const char16_t* server, const char16_t* url = u"")
{
    CFTPInfo account;
    account.SetFriendlyName(name);
    account.SetServer(server);
    account.SetUserName(u"sailor & co");
    account.SetHttpUrl(url);
    return account;
}

class WebDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrivateKeyring::Get();
        Dlg::ResetRemembered();
        manager->SetFTPInfoContainer(&site.GetDocument());
    }
    void TearDown() override
    {
        manager->SetFTPInfoContainer(nullptr);
        Dlg::ResetRemembered();
    }
    void SetAccounts(const std::vector<CFTPInfo>& accounts) { ASSERT_TRUE(manager->SaveAccountDetails(accounts)); }

    PublishSiteFixture site;
    FTPAccountManager* manager = FTPAccountManager::Instance();
};

// The status service's stand-in: answers every query with the text set,
// and logs the user names asked about.
class StatusServer
{
public:
    StatusServer()
    {
        m_server.Get("/getUserStatus.php", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            m_users.push_back(request.get_param_value("username"));
            response.set_content(m_answer, "text/xml");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~StatusServer()
    {
        m_server.stop();
        m_thread.join();
    }
    int GetPort() const { return m_port; }
    void SetAnswer(const std::string& answer)
    {
        std::lock_guard lock(m_mutex);
        m_answer = answer;
    }
    std::vector<std::string> GetUsers()
    {
        std::lock_guard lock(m_mutex);
        return m_users;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_answer;
    std::vector<std::string> m_users;
};

// The document's question before the back-up: answered "do not save".
class SavePrompts : public IResourcePrompts
{
public:
    SavePrompts() { IResourcePrompts::Set(this); }
    ~SavePrompts() override { IResourcePrompts::Set(nullptr); }
    int ShowText(UINT, const CString&, UINT) override
    {
        ++asked;
        return IDNO;
    }
    int asked = 0;
};

// Lets the socket's events arrive until the condition holds (or a bound
// passes, for a broken run).
template <typename Condition> void WaitFor(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST_F(WebDialog, OptionsEnableByUnattendedAndIncrementalAndAreRememberedAsTheyTakeEffect)
{
    SetAccounts({Account(u"Main", u"ftp.example.org")});
    struct Case
    {
        bool unattended, incremental, deleteUnused, checkRemote;
        bool incrementalEnabled, checkRemoteEnabled;
        CInetUploadOptions remembered;
    };
    const Case cases[] = {
        {false, true, true, true, false, false, {false, false, false, false}},
        {true, false, true, true, true, false, {true, false, true, false}},
        {true, true, false, true, true, true, {true, true, false, true}},
        {true, true, true, false, true, true, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.unattended << c.incremental << c.deleteUnused << c.checkRemote);
        Dlg::ResetRemembered();
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            // Whatever the other boxes show, unattended decides: clicked
            // on, and off again when the row wants it off.
            Control<QCheckBox>(window, Dlg::IDC_INCREMENTAL)->setChecked(c.incremental);
            Control<QCheckBox>(window, Dlg::IDC_DELETE_UNUSED)->setChecked(c.deleteUnused);
            Control<QCheckBox>(window, Dlg::IDC_CHECK_REMOTE)->setChecked(c.checkRemote);
            auto* unattended = Control<QCheckBox>(window, Dlg::IDC_UNATTENDED);
            EXPECT_FALSE(unattended->isChecked());
            unattended->click();
            if (!c.unattended)
                unattended->click();
            EXPECT_EQ(Control(window, Dlg::IDC_INCREMENTAL)->isEnabled(), c.incrementalEnabled);
            EXPECT_EQ(Control(window, Dlg::IDC_DELETE_UNUSED)->isEnabled(), c.incrementalEnabled);
            EXPECT_EQ(Control(window, Dlg::IDC_CHECK_REMOTE)->isEnabled(), c.checkRemoteEnabled);
        });
        Dlg dialog(nullptr, &site.GetDocument(), 0);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const CInetUploadOptions remembered = Dlg::GetRememberedOptions();
        EXPECT_EQ(remembered.unattended, c.remembered.unattended);
        EXPECT_EQ(remembered.incremental, c.remembered.incremental);
        EXPECT_EQ(remembered.deleteUnusedFiles, c.remembered.deleteUnusedFiles);
        EXPECT_EQ(remembered.checkRemoteFiles, c.remembered.checkRemoteFiles);
        EXPECT_EQ(dialog.GetUploadOptions().incremental, c.remembered.incremental);

        // The next dialog of the run starts from them.
        Dlg next(nullptr, &site.GetDocument(), 0);
        next.InitDialog();
        EXPECT_EQ(Control<QCheckBox>(next, Dlg::IDC_UNATTENDED)->isChecked(), c.remembered.unattended);
        EXPECT_EQ(Control<QCheckBox>(next, Dlg::IDC_CHECK_REMOTE)->isChecked(), c.remembered.checkRemoteFiles);
    }
}

// A first publish of the whole site is remembered: the next dialog of the
// run starts with Publish All Pages ticked again, and a choice made after
// that comes back as made.
TEST_F(WebDialog, PublishAllPagesOfTheFirstPublishIsKept)
{
    SetAccounts({Account(u"Main", u"ftp.example.org")});
    DornelDoc& document = site.GetDocument();
    ASSERT_TRUE(document.GetKeyValues().m_strLastPublishFolder.IsEmpty());
    ASSERT_TRUE(document.GetKeyValues().m_strLastFTPAccount.IsEmpty());
    const auto publish = [&](bool untick) {
        bool startedTicked = false;
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto* box = Control<QCheckBox>(window, Dlg::IDC_PUBLISH_ALL);
            startedTicked = box->isChecked();
            if (untick && box->isChecked())
                box->click();
        });
        Dlg dialog(nullptr, &document, 0);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return startedTicked;
    };
    EXPECT_TRUE(publish(false)) << "never published";
    ASSERT_FALSE(document.GetKeyValues().m_strLastFTPAccount.IsEmpty()) << "the account is recorded";
    EXPECT_TRUE(publish(true)) << "the first publish's choice is kept";
    EXPECT_FALSE(publish(false)) << "the last choice is kept";
}

// The last used account is selected; one that keeps its password shows it
// masked with the box disabled; a typed password reaches the chosen copy
// only, never the stored account.
TEST_F(WebDialog, AKeptPasswordShowsMaskedAndATypedOneReachesOnlyTheChosenCopy)
{
    if (!PrivateKeyring::Get().StartKeyring())
        GTEST_SKIP() << "No keyring: " << PrivateKeyring::Get().GetProblem().toStdString();
    CFTPInfo kept = Account(u"Kept", u"ftp.kept.org");
    kept.SetPassword(u"Kept-Password-3");
    kept.SetSavePassword(true);
    SetAccounts({Account(u"Typed", u"ftp.typed.org"), kept});
    manager->SaveLastFTPUsed(CString(u"Kept"));

    Dlg dialog(nullptr, &site.GetDocument(), 0);
    dialog.InitDialog();
    auto* account = Control<QComboBox>(dialog, Dlg::IDC_ACCOUNT);
    auto* password = Control<QLineEdit>(dialog, Dlg::IDC_PASSWORD);
    EXPECT_EQ(account->currentText(), u"Kept"_qs);
    EXPECT_EQ(Control<QLineEdit>(dialog, Dlg::IDC_SERVER)->text(), u"ftp.kept.org"_qs);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(password->isEnabled());
    EXPECT_EQ(password->text(), u"Kept-Password-3"_qs);

    account->setCurrentIndex(0);
    EXPECT_TRUE(password->isEnabled());
    EXPECT_TRUE(password->text().isEmpty());
    password->setText(u"Typed-Password-4"_qs);
    ASSERT_TRUE(dialog.Validate());
    ASSERT_TRUE(dialog.GetChosenAccount());
    EXPECT_EQ(dialog.GetChosenAccount()->GetPassword(), CString(u"Typed-Password-4"));
    std::vector<CFTPInfo> stored;
    manager->LoadFTPAccountDetails(&stored);
    EXPECT_FALSE(stored[0].IsSavePassword());
    QFile registry(VCAppRegistry::Instance()->GetRegistry(0)->GetPath());
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
    const QByteArray text = registry.readAll();
    EXPECT_FALSE(text.contains("Typed-Password-4"));
    EXPECT_FALSE(text.contains("Kept-Password-3"));
    manager->SaveAccountDetails({});
}

// A password typed for an account that does not keep it is offered again
// by the next dialog of the run, so a second publish logs in as the first
// did; it is still never stored.
TEST_F(WebDialog, ATypedPasswordIsOfferedAgainForTheRestOfTheRun)
{
    const CFTPInfo typed = Account(u"Typed", u"ftp.again.org");
    SetAccounts({typed});
    {
        Dlg first(nullptr, &site.GetDocument(), 0);
        first.InitDialog();
        auto* password = Control<QLineEdit>(first, Dlg::IDC_PASSWORD);
        EXPECT_TRUE(password->text().isEmpty()) << "nothing typed yet";
        password->setText(u"Run-Password-8"_qs);
        ASSERT_TRUE(first.Validate());
    }
    Dlg second(nullptr, &site.GetDocument(), 0);
    second.InitDialog();
    auto* password = Control<QLineEdit>(second, Dlg::IDC_PASSWORD);
    EXPECT_TRUE(password->isEnabled()) << "it may still be changed";
    EXPECT_EQ(password->text(), u"Run-Password-8"_qs);
    ASSERT_TRUE(second.Validate());
    EXPECT_EQ(second.GetChosenAccount()->GetPassword(), CString(u"Run-Password-8"));
    QFile registry(VCAppRegistry::Instance()->GetRegistry(0)->GetPath());
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
    EXPECT_FALSE(registry.readAll().contains("Run-Password-8"));
    manager->SetSessionPassword(typed);
    manager->SaveAccountDetails({});
}

// Without accounts OK is disabled; a mismatch of the addresses asks, and
// only OK there lets the publish go on.
TEST_F(WebDialog, TheMismatchDialogStopsOnAnythingButOk)
{
    {
        SetAccounts({});
        Dlg empty(nullptr, &site.GetDocument(), 0);
        empty.InitDialog();
        EXPECT_FALSE(Control(empty, IDOK)->isEnabled());
        EXPECT_FALSE(Control(empty, Dlg::IDC_ACCOUNT)->isEnabled());
    }
    SetAccounts({Account(u"Elsewhere", u"ftp.example.org", u"http://www.example.org/")});
    site.GetDocument().SetSiteBaseUrl(CString(u"http://site.example.net/"));
    for (const int answer : {IDCANCEL, IDNO, IDOK}) {
        SCOPED_TRACE(answer);
        Dlg dialog(nullptr, &site.GetDocument(), 0);
        dialog.InitDialog();
        ScriptedDialogs script;
        script.Answer(answer, [](QWidget&) {});
        Control<QPushButton>(dialog, IDOK)->click();
        EXPECT_EQ(script.GetShown(), std::vector<QString>{u"FtpBaseUrlMismatchDlg"_qs});
        EXPECT_EQ(dialog.IsEnded(), answer == IDOK);
    }
    // The same address asks nothing.
    site.GetDocument().SetSiteBaseUrl(CString(u"http://www.example.org/"));
    Dlg same(nullptr, &site.GetDocument(), 0);
    same.InitDialog();
    ScriptedDialogs none;
    Control<QPushButton>(same, IDOK)->click();
    EXPECT_TRUE(same.IsEnded());
    EXPECT_TRUE(none.GetShown().empty());
}

// An account on the hosting service waits for the service: its ready
// answer closes the dialog, any other text (or no service) gives 1255 and
// the dialog stays; each OK asks again on a new socket; the domain in
// other letter case is another server.
TEST_F(WebDialog, AHostingAccountWaitsForTheStatusAnswer)
{
    StatusServer service;
    ASSERT_GT(service.GetPort(), 0);
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    registry->Set(FTPAccountManager::SettingsKey(), CString(u"HostingDomain"), CString(u".hosting.test"));
    registry->Set(FTPAccountManager::SettingsKey(), CString(u"HostingControlHost"),
                  CString(QStringLiteral("127.0.0.1:%1").arg(service.GetPort())));
    SetAccounts({Account(u"Hosted", u"ftp.hosting.test"), Account(u"Cased", u"ftp.HOSTING.test")});
    manager->SaveLastFTPUsed(CString(u"Hosted"));

    Dlg dialog(nullptr, &site.GetDocument(), 0);
    dialog.InitDialog();
    ScriptedMessageBoxes messages;
    service.SetAnswer("<status><result code=\"PENDING\"/></status>");
    Control<QPushButton>(dialog, IDOK)->click();
    EXPECT_FALSE(dialog.IsEnded()) << "waits for the answer";
    VCAsyncHttpSocket* first = dialog.GetStatusSocket();
    ASSERT_NE(first, nullptr);
    WaitFor([&] { return !messages.GetShown().empty(); });
    EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{Dlg::IDS_NOT_READY});
    EXPECT_FALSE(dialog.IsEnded());
    ASSERT_EQ(service.GetUsers(), std::vector<std::string>{"sailor & co"});

    service.SetAnswer("<status><result code=\"SUCCESS\"/></status>");
    Control<QPushButton>(dialog, IDOK)->click();
    EXPECT_NE(dialog.GetStatusSocket(), nullptr);
    WaitFor([&] { return dialog.IsEnded(); });
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
    EXPECT_EQ(messages.GetShown().size(), 1u);

    // No service at that address: the same message, the dialog stays.
    registry->Set(FTPAccountManager::SettingsKey(), CString(u"HostingControlHost"), CString(u"127.0.0.1:1"));
    Dlg unreachable(nullptr, &site.GetDocument(), 0);
    unreachable.InitDialog();
    Control<QPushButton>(unreachable, IDOK)->click();
    WaitFor([&] { return messages.GetShown().size() == 2; });
    EXPECT_EQ(messages.GetShownIds().back(), Dlg::IDS_NOT_READY);
    EXPECT_FALSE(unreachable.IsEnded());

    // The domain in capitals is not the service's.
    Dlg cased(nullptr, &site.GetDocument(), 0);
    cased.InitDialog();
    Control<QComboBox>(cased, Dlg::IDC_ACCOUNT)->setCurrentIndex(1);
    Control<QPushButton>(cased, IDOK)->click();
    EXPECT_TRUE(cased.IsEnded());
    EXPECT_EQ(cased.GetStatusSocket(), nullptr);
    EXPECT_EQ(service.GetUsers().size(), 2u);
}

// OK records the account and the back-up choice as one undo step, and only
// when one of them changed.
TEST_F(WebDialog, ChangedPublishingOptionsAreOneUndoStep)
{
    SetAccounts({Account(u"Main", u"ftp.example.org")});
    DornelDoc& document = site.GetDocument();
    struct Case
    {
        bool backup;
        int steps;
    };
    // Only a back-up asks to save a modified document first.
    for (const Case& c : {Case{false, 1}, Case{false, 1}, Case{true, 2}, Case{true, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.backup << c.steps);
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) { Control<QCheckBox>(window, Dlg::IDC_BACKUP)->setChecked(c.backup); });
        SavePrompts prompts;
        Dlg dialog(nullptr, &document, 0);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), c.steps);
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100).ToQString(), u"Set web publishing options"_qs);
        EXPECT_EQ(document.GetKeyValues().m_strLastFTPAccount, CString(u"Main"));
        EXPECT_EQ(document.GetKeyValues().m_bBackupDocument, c.backup);
        EXPECT_EQ(dialog.GetBackupDocument(), c.backup);
        EXPECT_EQ(prompts.asked, c.backup && document.IsModified() ? 1 : 0);
    }
}
