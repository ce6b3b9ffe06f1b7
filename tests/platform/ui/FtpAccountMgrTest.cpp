/*
 * Plays the user in the FTP account dialogs and then looks at what was kept. The fixture points
 * the account manager at a registry file in a temporary directory and at a site held in memory,
 * and stores the accounts First and Second before each test. Where a dialog runs modally, a script
 * is prepared before DoModal, and its callback works the controls, found by their numeric ids.
 * Results are read back through the dialog, the manager, the site or the registry file itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/common/VCRegistry.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/FTPInfoContainer.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/FtpAccountMgr.h"
#include "platform/ui/FtpBaseUrlMismatchDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

namespace {

class SiteContainer : public FTPInfoContainer
{
public:
    void SetSiteBaseUrl(const CString& url) override { m_url = url; }
    CString GetSiteBaseUrl() const override { return m_url; }

private:
    CString m_url;
};

// A control's object name is its id in decimal. The result is null unless a child has both that
// name and the type Widget, so callers must ask for the type the dialog builds.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Accounts made here share user name and address, so the tests tell them apart by name and server.
CFTPInfo Account(const char16_t* name, const char16_t* server)
{
    CFTPInfo account;
    account.SetFriendlyName(name);
    account.SetServer(server);
    account.SetUserName(u"anna");
    account.SetHttpUrl(u"http://www.example.org/");
    return account;
}

class FtpAccountDialogs : public ::testing::Test
{
protected:
    // The registry must be open and handed to the manager before the accounts are saved. If the
    // save fails, the test body does not run.
    void SetUp() override
    {
        // Keeps any keyring call of these tests on a bus of their own.
        PrivateKeyring::Get();
        registry.Open(dir.File(QStringLiteral("registry.txt")));
        manager->SetRegistry(&registry);
        manager->SetFTPInfoContainer(&site);
        ASSERT_TRUE(manager->SaveAccountDetails({Account(u"First", u"ftp.one.org"), Account(u"Second", u"ftp.two.org")}));
    }
    // The manager is not owned by the fixture, but registry and site are its members and end with
    // it, so the manager has to let go of both first.
    void TearDown() override
    {
        manager->SetRegistry(nullptr);
        manager->SetFTPInfoContainer(nullptr);
    }
    std::vector<CFTPInfo> Stored()
    {
        std::vector<CFTPInfo> accounts;
        manager->LoadFTPAccountDetails(&accounts);
        return accounts;
    }

    // Declared before registry and therefore destroyed after it, so the directory outlasts the
    // registry whose file it holds.
    TempDir dir;
    VCRegistry registry{0};
    SiteContainer site;
    FTPAccountManager* manager = FTPAccountManager::Instance();
};

} // namespace

// Choosing: the default account is selected at the start, OK gives the one
// selected then and records it as the last used.
TEST_F(FtpAccountDialogs, ModeZeroChoosesTheSelectedAccount)
{
    FtpAccountMgr chooser(0);
    chooser.SetDefaultAccount(CString(u"Second"));
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto* list = Control<QListWidget>(window, FtpAccountMgr::IDC_ACCOUNTS);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(Control<QLineEdit>(window, FtpAccountMgr::IDC_SERVER)->text(), u"ftp.two.org"_qs);
        list->setCurrentRow(0);
    });
    // The script finds row 1, Second, selected and moves to row 0, so the default must give way to
    // First.
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetFtpInfo().GetFriendlyName(), CString(u"First"));
    EXPECT_EQ(manager->LoadLastFTPUsed(), CString(u"First"));

    // Nothing to choose: OK is disabled.
    ASSERT_TRUE(manager->SaveAccountDetails({}));
    FtpAccountMgr empty(0);
    empty.InitDialog();
    EXPECT_FALSE(Control<QPushButton>(empty, IDOK)->isEnabled());
}

// Managing: a new account's fields reach the list as typed; an account is
// removed; a nameless, serverless or doubled account keeps the dialog open
// with its message.
TEST_F(FtpAccountDialogs, ModeTwoEditsTheListAndChecksEveryAccount)
{
    FtpAccountMgr accounts(2);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        Control<QPushButton>(window, FtpAccountMgr::IDC_NEW)->click();
        Control<QLineEdit>(window, FtpAccountMgr::IDC_FRIENDLY_NAME)->setText(u"Secure"_qs);
        auto* protocol = Control<QComboBox>(window, FtpAccountMgr::IDC_PROTOCOL);
        // If the protocol were not listed, findText would give -1 and clear the selection, which
        // the Sftp check below would catch.
        protocol->setCurrentIndex(protocol->findText(u"SFTP"_qs));
        Control<QLineEdit>(window, FtpAccountMgr::IDC_SERVER)->setText(u"sftp.three.org"_qs);
        Control<QSpinBox>(window, FtpAccountMgr::IDC_PORT)->setValue(2222);
        Control<QLineEdit>(window, FtpAccountMgr::IDC_USER_NAME)->setText(u"bert"_qs);
        Control<QLineEdit>(window, FtpAccountMgr::IDC_PASSWORD)->setText(u"Session-Only-9"_qs);
        Control<QCheckBox>(window, FtpAccountMgr::IDC_IN_DOCUMENT)->setChecked(true);
        // Remove "First".
        Control<QListWidget>(window, FtpAccountMgr::IDC_ACCOUNTS)->setCurrentRow(0);
        // New made the list First, Second, Secure; deleting row 0 leaves Second and Secure. The
        // selection has left the new account by now, so its typed fields must already have been
        // taken over.
        Control<QPushButton>(window, FtpAccountMgr::IDC_DELETE)->click();
    });
    ASSERT_EQ(accounts.DoModal(), IDOK);
    const std::vector<CFTPInfo> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].GetFriendlyName(), CString(u"Second"));
    EXPECT_EQ(stored[1].GetFriendlyName(), CString(u"Secure"));
    EXPECT_EQ(stored[1].GetProtocol(), CFTPInfo::Sftp);
    EXPECT_EQ(stored[1].GetPort(), 2222);
    EXPECT_EQ(stored[1].GetPassword(), CString(u"Session-Only-9")) << "typed, it lasts for the run";
    EXPECT_TRUE(site.GetFTPInfo().IsStoredInDocument());
    QFile file(registry.GetPath());
    // A file that failed to open would read as empty and let the password check pass, hence the
    // assertion.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Session-Only-9"));

    struct Case
    {
        const char* what;
        UINT field;
        QString text;
        UINT message;
    };
    // Each case edits row 1, which is Secure. Typing "second" there collides with Second in row 0,
    // so names that differ only in case count as the same.
    const Case cases[] = {
        {"no name", FtpAccountMgr::IDC_FRIENDLY_NAME, QString(), FtpAccountMgr::IDS_NAME_NEEDED},
        {"no server", FtpAccountMgr::IDC_SERVER, QString(), FtpAccountMgr::IDS_SERVER_NEEDED},
        {"the name twice", FtpAccountMgr::IDC_FRIENDLY_NAME, u"second"_qs, FtpAccountMgr::IDS_NAME_TWICE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FtpAccountMgr dialog(2);
        dialog.InitDialog();
        Control<QListWidget>(dialog, FtpAccountMgr::IDC_ACCOUNTS)->setCurrentRow(1);
        Control<QLineEdit>(dialog, c.field)->setText(c.text);
        ScriptedMessageBoxes messages;
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{c.message});
        EXPECT_EQ(Stored().size(), 2u) << "nothing stored";
    }
}

// Only OK goes on; with it the site takes the account's address or keeps
// its own as chosen.
TEST_F(FtpAccountDialogs, TheMismatchDialogGoesOnOnlyWithOk)
{
    const CFTPInfo account = Account(u"First", u"ftp.one.org");
    struct Case
    {
        const char* what;
        int result;
        bool useAccount;
        const char16_t* siteUrl;
    };
    // The cancelled case also picks the account's address, so it is the cancelling that leaves the
    // site's URL alone, not the choice of button.
    const Case cases[] = {
        {"the account's address", IDOK, true, u"http://www.example.org/"},
        {"the site's own", IDOK, false, u"http://site.example.net/"},
        {"cancelled", IDCANCEL, true, u"http://site.example.net/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew each round, because the first case leaves the account's address in the site.
        site.SetSiteBaseUrl(CString(u"http://site.example.net/"));
        FtpBaseUrlMismatchDlg dialog(account);
        ScriptedDialogs script;
        script.Answer(c.result, [&](QWidget& window) {
            auto* use = Control<QRadioButton>(window, FtpBaseUrlMismatchDlg::IDC_USE_ACCOUNT_URL);
            EXPECT_TRUE(use->isChecked());
            (c.useAccount ? use : Control<QRadioButton>(window, FtpBaseUrlMismatchDlg::IDC_KEEP_SITE_URL))
                ->setChecked(true);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(site.GetSiteBaseUrl(), CString(c.siteUrl));
    }
}
