// The quick publish configuration driven offscreen: what OK stores in the
// document, the account it takes, and its mismatch question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "PublishSiteFixture.h"
#include "document/DocumentKeyValues.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/PrivateKeyring.h"
#include "web/publish/ui/BrowserCombo.h"
#include "web/publish/ui/QuickPublishDlg.h"

namespace {

using Dlg = QuickPublishDlg;

// Finds a control by its resource id, which the dialogs use in decimal as the object name. The
// result is null if no child of the wanted type has that name; the default type is enough for
// checks such as isEnabled.
template <typename Widget = QWidget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Makes accounts that differ in name and place of storage but share server, folder and user name,
// so a changed user name can only come from what a test typed.
CFTPInfo Account(const char16_t* name, bool inDocument)
{
    CFTPInfo account;
    account.SetFriendlyName(name);
    account.SetServer(u"ftp.example.org");
    account.SetSubFolder(u"www");
    account.SetUserName(u"anna");
    account.SetStoredInDocument(inDocument);
    return account;
}

class QuickPublishDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrivateKeyring::Get();
        // The manager is a singleton and holds a pointer to this test's document. TearDown
        // detaches it while the document still exists, because the site member is destroyed after
        // TearDown.
        manager->SetFTPInfoContainer(&site.GetDocument());
    }
    void TearDown() override { manager->SetFTPInfoContainer(nullptr); }

    // Runs the dialog with the action, then OK.
    int Run(const std::function<void(QWidget&)>& action)
    {
        // The answer has to be queued before DoModal, which returns only after the dialog has
        // ended.
        ScriptedDialogs script;
        script.AnswerOK(action);
        Dlg dialog(&site.GetDocument());
        return int(dialog.DoModal());
    }

    PublishSiteFixture site;
    FTPAccountManager* manager = FTPAccountManager::Instance();
};

} // namespace

// The typed address is stored with "/" at its end, every "\" made "/";
// "http://" alone in any letter case stores no address.
TEST_F(QuickPublishDialog, TheTypedAddressIsStoredAsTheSitesAddress)
{
    struct Case
    {
        QString typed;
        const char16_t* stored;
    };
    const Case cases[] = {
        {u"http://"_qs, u""},
        {u"HTTP://"_qs, u""},
        {u"http://www.example.org"_qs, u"http://www.example.org/"},
        {u"http://www.example.org/site/"_qs, u"http://www.example.org/site/"},
        {u"http://www.example.org\\site\\"_qs, u"http://www.example.org/site/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each row starts from a known address, so an empty result shows that OK cleared it and
        // not that it was never set.
        site.GetDocument().SetSiteBaseUrl(CString(u"http://before.example.org/"));
        ASSERT_EQ(Run([&](QWidget& window) { Control<QComboBox>(window, Dlg::IDC_ADDRESS)->setEditText(c.typed); }),
                  IDOK);
        EXPECT_EQ(site.GetDocument().GetSiteBaseUrl(), CString(c.stored));
    }
}

// The selected account becomes the document's; a changed user name or
// password is taken only for an account kept in the document; with no
// browser selected the document's choice stays.
TEST_F(QuickPublishDialog, OnlyTheDocumentsOwnAccountTakesATypedUserName)
{
    ASSERT_TRUE(manager->SaveAccountDetails({Account(u"Shared", false), Account(u"Own", true)}));
    site.GetDocument().GetKeyValues().m_strWebSiteBrowser = CString(u"Kept browser");
    struct Case
    {
        // Row in the account list, which follows the order of saving: 0 is "Shared" and 1 is
        // "Own".
        int account;
        const char16_t* name;
        // User name expected in the document after "bert" was typed: the own account takes it, the
        // shared one keeps "anna".
        const char16_t* userAfter;
    };
    // The document holds one account: its own first, then a shared one
    // takes its place.
    for (const Case& c : {Case{1, u"Own", u"bert"}, Case{0, u"Shared", u"anna"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        ASSERT_EQ(Run([&](QWidget& window) {
                      auto* accounts = Control<QComboBox>(window, Dlg::IDC_ACCOUNT);
                      // In this lambda ASSERT leaves the action alone; OK is still pressed
                      // afterwards and the checks below still run.
                      ASSERT_EQ(accounts->count(), 2) << accounts->currentText().toStdString();
                      accounts->setCurrentIndex(c.account);
                      EXPECT_EQ(accounts->currentText(), QString::fromUtf16(c.name));
                      EXPECT_EQ(Control<QLineEdit>(window, Dlg::IDC_FTP_ADDRESS)->text(), u"ftp://ftp.example.org/www"_qs);
                      Control<QLineEdit>(window, Dlg::IDC_USER_NAME)->setText(u"bert"_qs);
                      Control<QLineEdit>(window, Dlg::IDC_PASSWORD)->setText(u"Typed-7"_qs);
                      // An index of -1 leaves no browser selected, so the name stored before the
                      // loop must survive OK.
                      Control<BrowserCombo>(window, Dlg::IDC_BROWSER)->setCurrentIndex(-1);
                  }),
                  IDOK);
        const CFTPInfo& account = site.GetDocument().GetFTPInfo();
        EXPECT_EQ(account.GetFriendlyName(), CString(c.name));
        EXPECT_EQ(account.GetUserName(), CString(c.userAfter));
        // Unlike the user name, the typed password is expected in the document for both rows.
        EXPECT_EQ(account.GetPassword(), CString(u"Typed-7")) << "typed, it lasts for the run";
        EXPECT_EQ(manager->LoadLastFTPUsed(), CString(c.name));
        EXPECT_EQ(site.GetDocument().GetKeyValues().m_strWebSiteBrowser, CString(u"Kept browser"));
    }
    // The accounts are loaded anew from the manager, to tell a change of the document's copy from
    // a change of the stored account.
    std::vector<CFTPInfo> stored;
    manager->LoadFTPAccountDetails(&stored);
    ASSERT_GE(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetUserName(), CString(u"anna")) << "the shared account itself is unchanged";
}

// The account's address is shown with its own protocol's scheme.
TEST_F(QuickPublishDialog, TheAccountsAddressNamesItsProtocol)
{
    struct Case
    {
        CFTPInfo::Protocol protocol;
        const char16_t* name;
        const char16_t* shown;
    };
    const Case cases[] = {
        {CFTPInfo::Ftp, u"Plain", u"ftp://ftp.example.org/www"},
        {CFTPInfo::Ftps, u"Secure", u"ftps://ftp.example.org/www"},
        {CFTPInfo::Sftp, u"Shell", u"sftp://ftp.example.org/www"},
    };
    // The accounts share one server and folder, so the scheme is the part of the shown address
    // that has to follow the selection.
    std::vector<CFTPInfo> accounts;
    for (const Case& c : cases) {
        accounts.push_back(Account(c.name, false));
        accounts.back().SetProtocol(c.protocol);
    }
    ASSERT_TRUE(manager->SaveAccountDetails(accounts));
    ASSERT_EQ(Run([&](QWidget& window) {
                  auto* combo = Control<QComboBox>(window, Dlg::IDC_ACCOUNT);
                  for (const Case& c : cases) {
                      // The row is looked up by name, so this test does not depend on the order of
                      // the list.
                      combo->setCurrentIndex(combo->findText(QString::fromUtf16(c.name)));
                      EXPECT_EQ(Control<QLineEdit>(window, Dlg::IDC_FTP_ADDRESS)->text(), QString::fromUtf16(c.shown));
                  }
              }),
              IDOK);
    // The manager outlives the test, so its list is emptied again.
    manager->SaveAccountDetails({});
}

// Without accounts the account controls are disabled and OK still stores
// the address and the browser.
TEST_F(QuickPublishDialog, WithoutAccountsOkStillStoresTheAddressAndBrowser)
{
    // Saving an empty list makes the starting state certain, whatever accounts the manager held
    // before.
    ASSERT_TRUE(manager->SaveAccountDetails({}));
    ASSERT_EQ(Run([](QWidget& window) {
                  EXPECT_FALSE(Control(window, Dlg::IDC_ACCOUNT)->isEnabled());
                  EXPECT_FALSE(Control(window, Dlg::IDC_USER_NAME)->isEnabled());
                  EXPECT_FALSE(Control(window, Dlg::IDC_PASSWORD)->isEnabled());
                  Control<QComboBox>(window, Dlg::IDC_ADDRESS)->setEditText(u"http://www.example.org"_qs);
                  auto* browsers = Control<BrowserCombo>(window, Dlg::IDC_BROWSER);
                  // The test adds an entry of its own and selects the last row, so it needs no
                  // browser to be listed on the machine.
                  browsers->addItem(u"Chosen"_qs, QString());
                  browsers->setCurrentIndex(browsers->count() - 1);
              }),
              IDOK);
    EXPECT_EQ(site.GetDocument().GetSiteBaseUrl(), CString(u"http://www.example.org/"));
    EXPECT_EQ(site.GetDocument().GetKeyValues().m_strWebSiteBrowser, CString(u"Chosen"));
}

// An account publishing to another address asks; declined, the dialog
// stays open showing the document's address.
TEST_F(QuickPublishDialog, AnAddressMismatchDeclinedKeepsTheDialogOpen)
{
    CFTPInfo elsewhere = Account(u"Elsewhere", false);
    elsewhere.SetHttpUrl(u"http://www.example.org/");
    ASSERT_TRUE(manager->SaveAccountDetails({elsewhere}));
    Dlg dialog(&site.GetDocument());
    // The dialog is set up without DoModal, so the test can click OK itself and then look at a
    // dialog that is still open. After DoModal had returned, there would be nothing left to check.
    dialog.InitDialog();
    Control<QComboBox>(dialog, Dlg::IDC_ADDRESS)->setEditText(u"http://site.example.net/"_qs);
    ScriptedDialogs script;
    script.AnswerCancel();
    Control<QPushButton>(dialog, IDOK)->click();
    EXPECT_EQ(script.GetShown(), std::vector<QString>{u"FtpBaseUrlMismatchDlg"_qs});
    EXPECT_FALSE(dialog.IsEnded());
    // The address now ends in "/", although the user declined: the text shown is the corrected
    // form of what was typed.
    EXPECT_EQ(Control<QComboBox>(dialog, Dlg::IDC_ADDRESS)->currentText(), u"http://site.example.net/"_qs);
}
