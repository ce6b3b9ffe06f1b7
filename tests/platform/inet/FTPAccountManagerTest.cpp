/*
 * Saves accounts through the one FTPAccountManager instance and loads them back to check what is
 * stored where. The fixture points that instance at a registry file in a temporary folder and at
 * an in-memory document before each test, and unhooks both afterwards. The tests then compare
 * three views of a save: the list a fresh load returns, the raw registry file, and the keyring.
 * The last test writes registry values directly and reads them back as connection settings.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/common/VCPasswordKeyring.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/FTPInfoContainer.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

namespace {

// Stands in for a site document: the base URL is kept in memory, and the account the manager puts
// in through the base class is read with GetFTPInfo.
class SiteContainer : public FTPInfoContainer
{
public:
    void SetSiteBaseUrl(const CString& url) override { m_url = url; }
    CString GetSiteBaseUrl() const override { return m_url; }

private:
    CString m_url;
};

class AccountManagerTest : public ::testing::Test
{
protected:
    // The registry is opened before the manager gets it, so each test starts on a file in its own
    // new folder although the manager itself is shared.
    void SetUp() override
    {
        registry.Open(dir.File(QStringLiteral("registry.txt")));
        manager->SetRegistry(&registry);
        manager->SetFTPInfoContainer(&document);
    }
    // The registry and document are members of the fixture and die with it, while the manager
    // instance lives on; without this it would keep pointers to destroyed objects.
    void TearDown() override
    {
        manager->SetRegistry(nullptr);
        manager->SetFTPInfoContainer(nullptr);
    }
    // Gives the bytes on disk rather than what the manager reports, so a test can look for text
    // that should not have been written anywhere in the file.
    QByteArray RegistryFile() const { return ReadAll(registry.GetPath()); }
    std::vector<CFTPInfo> Load()
    {
        std::vector<CFTPInfo> accounts;
        manager->LoadFTPAccountDetails(&accounts);
        return accounts;
    }

    // Declared before the registry, and so destroyed after it: the folder outlives the object
    // whose file lies in it.
    TempDir dir;
    VCRegistry registry{0};
    SiteContainer document;
    FTPAccountManager* manager = FTPAccountManager::Instance();
};

// Sets only what tells accounts apart; every other field keeps its CFTPInfo default until a test
// changes it.
CFTPInfo Account(const char16_t* name, const char16_t* server, const char16_t* user)
{
    CFTPInfo account;
    account.SetFriendlyName(name);
    account.SetServer(server);
    account.SetUserName(user);
    return account;
}

} // namespace

// The user's accounts come back field for field in their order, then the
// document's own; the protocol is stored, and an older entry without one
// is plain FTP.
TEST_F(AccountManagerTest, AccountsComeBackWholeInOrderThenTheDocumentsOwn)
{
    CFTPInfo secure = Account(u"Secure", u"sftp.example.org", u"anna");
    secure.SetProtocol(CFTPInfo::Sftp);
    secure.SetPort(2222);
    secure.SetSubFolder(u"www/site");
    secure.SetHttpUrl(u"https://example.org/");
    secure.SetTransferType(CFTPInfo::Binary);
    CFTPInfo plain = Account(u"Plain", u"ftp.example.org", u"bert");
    plain.SetProtocol(CFTPInfo::Ftps);
    plain.SetPassiveMode(1);
    CFTPInfo own = Account(u"In the site", u"ftp.example.net", u"carl");
    // This flag sends the account to the document instead of the registry, though all three are
    // saved in one call.
    own.SetStoredInDocument(true);
    ASSERT_TRUE(manager->SaveAccountDetails({secure, plain, own}));
    EXPECT_TRUE(document.GetFTPInfo() == own);

    const std::vector<CFTPInfo> accounts = Load();
    ASSERT_EQ(accounts.size(), 3u);
    // Loading marks the user's accounts as coming from the registry. The saved objects never had
    // that mark, so the expected ones need it before they can compare equal.
    secure.SetStoredInRegistry(true);
    plain.SetStoredInRegistry(true);
    EXPECT_TRUE(accounts[0] == secure);
    EXPECT_TRUE(accounts[1] == plain);
    EXPECT_TRUE(accounts[2] == own);

    // An entry written before accounts had a protocol.
    const CString key = FTPAccountManager::SettingsKey() + CString(u"\\Accounts\\1");
    // Entries are numbered from 0, so key 1 is "Plain", the second account. It was saved as Ftps;
    // deleting the whole key first makes sure that the Ftp read back is the default and not a
    // stored value.
    ASSERT_TRUE(registry.DeleteKey(key));
    ASSERT_TRUE(registry.Set(key, CString(u"FriendlyName"), CString(u"Old")));
    EXPECT_EQ(Load()[1].GetProtocol(), CFTPInfo::Ftp);

    manager->SaveLastFTPUsed(CString(u"Secure"));
    EXPECT_EQ(manager->LoadLastFTPUsed(), CString(u"Secure"));
    manager->SetFTPInfoContainer(nullptr);
    EXPECT_EQ(Load().size(), 2u) << "without a document only the user's";
}

// A typed password that is not kept lasts for the run and is never
// stored; one the user keeps goes to the keyring alone, and with no keyring
// keeping it fails with a message and it lasts for the run instead.
TEST_F(AccountManagerTest, PasswordsGoOnlyToTheKeyringOrLastTheRun)
{
    PrivateKeyring& bus = PrivateKeyring::Get();
    if (!bus.GetProblem().isEmpty())
        GTEST_SKIP() << "No private D-Bus session: " << bus.GetProblem().toStdString();
    const QByteArray typed = "Typed-Password-31";
    const QByteArray kept = "Kept-Password-77";

    CFTPInfo session = Account(u"Session", u"one.example.org", u"anna");
    session.SetPassword(CString(QString::fromLatin1(typed)));
    CFTPInfo keeping = Account(u"Keeping", u"two.example.org", u"bert");
    keeping.SetPassword(CString(QString::fromLatin1(kept)));
    keeping.SetSavePassword(true);

    // No keyring on the bus yet.
    EXPECT_FALSE(manager->SaveAccountDetails({session, keeping}));
    // The failure is about the password only: both accounts are stored all the same, as the load
    // below finds two.
    EXPECT_FALSE(manager->GetLastError().isEmpty());
    std::vector<CFTPInfo> accounts = Load();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].GetPassword().ToQString().toLatin1(), typed);
    EXPECT_FALSE(accounts[1].IsSavePassword()) << "not kept, so not marked kept";
    EXPECT_EQ(accounts[1].GetPassword().ToQString().toLatin1(), kept) << "it lasts for the run";

    if (!bus.StartKeyring())
        GTEST_SKIP() << "No keyring: " << bus.GetProblem().toStdString();
    // Saves the same objects again. The flag missing from the loaded copy is still set on
    // "keeping" itself, so this time its password goes to the keyring.
    ASSERT_TRUE(manager->SaveAccountDetails({session, keeping})) << manager->GetLastError().toStdString();
    QString inKeyring;
    ASSERT_EQ(VCPasswordKeyring::Read(u"two.example.org"_qs, u"bert"_qs, inKeyring), VCPasswordKeyring::Result::Ok);
    EXPECT_EQ(inKeyring.toLatin1(), kept);
    // The session account was in the same successful save, yet has no entry: only the save flag
    // puts a password in the keyring. Entries are found by server and user name.
    EXPECT_EQ(VCPasswordKeyring::Read(u"one.example.org"_qs, u"anna"_qs, inKeyring),
              VCPasswordKeyring::Result::Missing);
    accounts = Load();
    EXPECT_TRUE(accounts[1].IsSavePassword());
    EXPECT_EQ(accounts[1].GetPassword().ToQString().toLatin1(), kept);

    // The document's own account keeps its password the same way.
    CFTPInfo own = Account(u"Own", u"three.example.org", u"carl");
    own.SetStoredInDocument(true);
    own.SetSavePassword(true);
    own.SetPassword(u"Own-Password-55");
    ASSERT_TRUE(manager->SaveAccountDetails({session, keeping, own}));
    // Empties the password in the document object itself; otherwise the load could pass by
    // returning what was left there.
    document.GetFTPInfo().SetPassword(CString());
    accounts = Load();
    ASSERT_EQ(accounts.size(), 3u);
    EXPECT_EQ(accounts[2].GetPassword(), CString(u"Own-Password-55"));

    const QByteArray file = RegistryFile();
    ASSERT_FALSE(file.isEmpty());
    // Finding the server name shows that the file does hold the accounts, so the absence of the
    // passwords below means something.
    EXPECT_TRUE(file.contains("two.example.org"));
    for (const QByteArray& secret : {typed, kept, QByteArray("Own-Password-55")})
        EXPECT_FALSE(file.contains(secret)) << secret.constData();

    // No longer kept: it leaves the keyring, and still lasts for the run.
    keeping.SetSavePassword(false);
    // Saving with the flag off has to remove the entry made earlier, not merely skip writing a new
    // one.
    ASSERT_TRUE(manager->SaveAccountDetails({session, keeping}));
    EXPECT_EQ(VCPasswordKeyring::Read(u"two.example.org"_qs, u"bert"_qs, inKeyring),
              VCPasswordKeyring::Result::Missing);
    EXPECT_EQ(Load()[1].GetPassword().ToQString().toLatin1(), kept);
    // The document's account was not in the last save, so its entry is deleted here by hand; the
    // keyring object is shared and would carry it beyond this test.
    EXPECT_EQ(VCPasswordKeyring::Delete(u"three.example.org"_qs, u"carl"_qs), VCPasswordKeyring::Result::Ok);
}


// The connections' time-outs, trusted certificates and known-hosts file
// come from the FTP settings; a time-out missing or not above zero keeps
// the default.
TEST_F(AccountManagerTest, ConnectionSettingsComeFromTheFtpSettings)
{
    // The expected defaults come from a fresh Settings object, so changing a default does not
    // break this test.
    const CInetSession::Settings defaults;
    CInetSession::Settings read = manager->LoadConnectionSettings();
    EXPECT_EQ(read.connectTimeout, defaults.connectTimeout);
    EXPECT_EQ(read.stallTimeout, defaults.stallTimeout);
    EXPECT_TRUE(read.caFile.isEmpty());
    EXPECT_TRUE(read.knownHostsFile.isEmpty());

    // The two values written to the registry, then the two that should be read back.
    struct Row
    {
        int connect, stall;
        long connectRead, stallRead;
    };
    // 12 and 3 come back as they are; 0 and -5 are both not above zero, so each gives its default.
    const Row rows[] = {
        {12, 3, 12, 3},
        {0, -5, defaults.connectTimeout, defaults.stallTimeout},
    };
    const CString key = FTPAccountManager::SettingsKey();
    // Both rows write to the same key. The second therefore also shows that 12 and 3 from the
    // first do not linger once they are overwritten with unusable values.
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.connect << ' ' << row.stall);
        ASSERT_TRUE(registry.Set(key, CString(u"ConnectTimeout"), row.connect));
        ASSERT_TRUE(registry.Set(key, CString(u"StallTimeout"), row.stall));
        ASSERT_TRUE(registry.Set(key, CString(u"CAFile"), CString(u"/etc/site/ca.pem")));
        ASSERT_TRUE(registry.Set(key, CString(u"KnownHostsFile"), CString(u"/etc/site/known_hosts")));
        read = manager->LoadConnectionSettings();
        EXPECT_EQ(read.connectTimeout, row.connectRead);
        EXPECT_EQ(read.stallTimeout, row.stallRead);
        EXPECT_EQ(read.caFile, u"/etc/site/ca.pem"_qs);
        EXPECT_EQ(read.knownHostsFile, u"/etc/site/known_hosts"_qs);
    }
}
