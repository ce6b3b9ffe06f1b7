#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <map>

#include "UploadServers.h"
#include "platform/inet/CFTPUtils.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetOperation.h"
#include "platform/inet/CInetSession.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/IInetUploadHost.h"
#include "support/TempDir.h"

namespace {

const CString kList(u"TessaryDb.txt");
const char kServersMissing[] =
    "the test server does not start: scripts/install-deps.sh installs python3-pyftpdlib, python3-asyncssh and "
    "python3-openssl";

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Noise(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Every file under the folder by its path inside it.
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

// Answers host keys as told and never stops.
class Host : public IInetUploadHost
{
public:
    bool keepKeys = true;
    int asked = 0;
    QString shownKey;
    bool AskHostKey(const QString&, const QString& key) override
    {
        ++asked;
        shownKey = key;
        return keepKeys;
    }
    bool Progress(int, int, const QString&) override { return true; }
};

// A small site in a local folder and the list of what its export wrote.
struct LocalSite
{
    TempDir dir;
    CInetFileList published;
    CInetFileList placeholders;

    LocalSite()
    {
        Add(QStringLiteral("index.html"), "<html>home</html>");
        Add(QStringLiteral("about/page one.html"), "<html>about</html>");
        Add(QStringLiteral("images/picture.png"), Noise(3000, 1));
    }
    void Add(const QString& path, const QByteArray& bytes)
    {
        Write(dir.File(path), bytes);
        published.AddWritten(CString(path), 1);
    }
    void Remove(const QString& path)
    {
        QFile::remove(dir.File(path));
        published.RemoveFile(CString(path));
    }
    int Upload(const CFTPInfo& account, Host& host, const CInetUploadOptions* options, bool fullSite = true)
    {
        return CFTPUtils::DoFtpUpdate(CString(u"site"), CString(dir.Path() + QLatin1Char('/')), published,
                                      placeholders, account, kList, fullSite, &host, options, false);
    }
};

// Unattended and incremental, as a user who publishes often sets it.
CInetUploadOptions Incremental(bool deleteUnused = false)
{
    CInetUploadOptions options;
    options.unattended = true;
    options.incremental = true;
    options.deleteUnusedFiles = deleteUnused;
    return options;
}

class Upload : public ::testing::TestWithParam<CFTPInfo::Protocol>
{
protected:
    void SetUp() override
    {
        if (!UploadServer::Available(GetParam()))
            FAIL() << kServersMissing;
        UploadServer::Options options;
        options.protocol = GetParam();
        if (GetParam() == CFTPInfo::Ftps) {
            certificates = TestCertificates::Make(keys.Path(), QStringLiteral("site"));
            ASSERT_TRUE(certificates.error.isEmpty()) << certificates.error.toStdString();
            options.certificate = certificates.serverCertificate;
            options.key = certificates.serverKey;
        }
        if (GetParam() == CFTPInfo::Sftp) {
            options.hostKey = keys.File(QStringLiteral("host.pem"));
            ASSERT_EQ(MakeHostKey(options.hostKey).toStdString(), "");
        }
        settings = CInetSession::GetSettings();
        CInetSession::Settings test = settings;
        test.caFile = certificates.caCertificate;
        test.knownHostsFile = keys.File(QStringLiteral("known_hosts"));
        CInetSession::SetSettings(test);
        server = std::make_unique<UploadServer>(options);
        ASSERT_TRUE(server->GetError().isEmpty()) << server->GetError().toStdString();
    }
    void TearDown() override { CInetSession::SetSettings(settings); }

    QString ServerSite() const { return server->GetRoot() + QStringLiteral("/site"); }
    // The files uploads wrote, by the log: STOR/APPE (FTP) or opens for
    // writing (SFTP).
    int SentFiles() const
    {
        int sent = 0;
        for (const QString& line : server->GetLog())
            if (line.startsWith(QLatin1String("STOR")) || line.startsWith(QLatin1String("APPE")) ||
                line.startsWith(QLatin1String("OPEN")))
                ++sent;
        return sent;
    }

    TempDir keys;
    TestCertificates certificates;
    CInetSession::Settings settings;
    std::unique_ptr<UploadServer> server;
    Host host;
};

} // namespace

// The first upload makes the server's folder equal the local one, list
// file last; unchanged, nothing but the list goes; one page and one
// picture changed, those two.
TEST_P(Upload, SendsWhatChangedAndTheListLast)
{
    LocalSite site;
    const CInetUploadOptions options = Incremental();
    ASSERT_EQ(site.Upload(server->Account(), host, &options), 1) << CFTPUtils::GetLastError().toStdString();
    std::map<QString, QByteArray> expected = Files(site.dir.Path());
    std::map<QString, QByteArray> onServer = Files(ServerSite());
    ASSERT_TRUE(onServer.count(QStringLiteral("TessaryDb.txt")));
    const CSiteListFile::Entries list = CSiteListFile::Read(onServer[QStringLiteral("TessaryDb.txt")]);
    onServer.erase(QStringLiteral("TessaryDb.txt"));
    EXPECT_EQ(onServer, expected) << "byte for byte, no part files left";
    EXPECT_EQ(list.size(), 3u);
    const QStringList log = server->GetLog();
    ASSERT_FALSE(log.isEmpty());
    QString lastRename;
    for (const QString& line : log)
        if (line.startsWith(QLatin1String("RNTO")) || line.startsWith(QLatin1String("RENAME")))
            lastRename = line;
    EXPECT_TRUE(lastRename.endsWith(QLatin1String("TessaryDb.txt"))) << "the list comes last: " << lastRename.toStdString();

    server->ClearLog();
    ASSERT_EQ(site.Upload(server->Account(), host, &options), 1);
    EXPECT_EQ(CFTPUtils::GetLastSentCount(), 0);
    EXPECT_EQ(SentFiles(), 1) << "only the list file: " << server->GetLog().join(QLatin1Char('|')).toStdString();

    site.Add(QStringLiteral("about/page one.html"), "<html>about us</html>");
    site.Add(QStringLiteral("images/picture.png"), Noise(3000, 2));
    server->ClearLog();
    ASSERT_EQ(site.Upload(server->Account(), host, &options), 1);
    EXPECT_EQ(CFTPUtils::GetLastSentCount(), 2);
    EXPECT_EQ(SentFiles(), 3);
    onServer = Files(ServerSite());
    onServer.erase(QStringLiteral("TessaryDb.txt"));
    EXPECT_EQ(onServer, Files(site.dir.Path()));
}

// The program's standard output carries what other programs read from it
// (the road's window dumps): the size checks of an upload write nothing
// there.
TEST_P(Upload, WritesNothingToTheProgramsOutput)
{
    LocalSite site;
    const CInetUploadOptions options = Incremental();
    TempDir out;
    const QByteArray captured = QFile::encodeName(out.File(QStringLiteral("stdout.txt")));
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(captured.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    const int uploaded = site.Upload(server->Account(), host, &options);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ASSERT_EQ(uploaded, 1) << CFTPUtils::GetLastError().toStdString();
    EXPECT_EQ(ReadAll(QString::fromLocal8Bit(captured)).toStdString(), "");
}

// A removed page goes on a full upload that deletes unused files; a
// partial upload deletes nothing; a file the program never sent stays.
TEST_P(Upload, DeletesOnlyWhatItSentOnAFullUpload)
{
    LocalSite site;
    CInetUploadOptions options = Incremental(true);
    ASSERT_EQ(site.Upload(server->Account(), host, &options), 1) << CFTPUtils::GetLastError().toStdString();
    Write(ServerSite() + QStringLiteral("/stats/visits.log"), "kept");
    site.Remove(QStringLiteral("about/page one.html"));

    ASSERT_EQ(site.Upload(server->Account(), host, &options, false), 1);
    EXPECT_TRUE(QFile::exists(ServerSite() + QStringLiteral("/about/page one.html"))) << "partial: nothing deleted";
    ASSERT_EQ(site.Upload(server->Account(), host, &options, true), 1);
    EXPECT_FALSE(QFile::exists(ServerSite() + QStringLiteral("/about/page one.html")));
    EXPECT_EQ(CFTPUtils::GetLastDeletedCount(), 1) << server->GetLog().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ReadAll(ServerSite() + QStringLiteral("/stats/visits.log")), "kept");
    EXPECT_FALSE(CSiteListFile::Read(ReadAll(ServerSite() + QStringLiteral("/TessaryDb.txt")))
                     .count(QStringLiteral("about/page one.html")));
}

// A wrong password is a login error and nothing is sent or recorded.
TEST_P(Upload, AWrongPasswordSendsNothing)
{
    LocalSite site;
    const CInetUploadOptions options = Incremental();
    EXPECT_EQ(site.Upload(server->Account(QStringLiteral("wrong")), host, &options), 0);
    EXPECT_FALSE(CFTPUtils::GetLastError().isEmpty());
    EXPECT_TRUE(Files(ServerSite()).empty());
}

// The connection test logs in with the account's own protocol; a wrong
// password gives the server's reason, which never holds the password.
TEST_P(Upload, TheConnectionTestLogsInOrGivesTheReason)
{
    ASSERT_TRUE(QDir().mkpath(ServerSite()));
    CInetOperation operation;
    EXPECT_TRUE(operation.TestConnection(server->Account(), &host)) << operation.GetLastError().ToQString().toStdString();
    EXPECT_TRUE(operation.GetLastError().IsEmpty());
    EXPECT_FALSE(operation.TestConnection(server->Account(QStringLiteral("Wrong-Password-17")), &host));
    EXPECT_FALSE(operation.GetLastError().IsEmpty());
    EXPECT_FALSE(operation.GetLastError().ToQString().contains(u"Wrong-Password-17"_qs));
    EXPECT_TRUE(Files(ServerSite()).empty()) << "a test writes nothing";
}

// "." and ".." in the account's folder are resolved once, the same for the
// transfers and the server's commands; a folder that climbs above where it
// starts is refused before anything is sent.
TEST_P(Upload, DotSegmentsInTheAccountsFolderAreResolvedOnce)
{
    LocalSite site;
    const CInetUploadOptions options = Incremental();
    const QString folder = server->Account().GetSubFolder().ToQString();
    CFTPInfo account = server->Account();
    account.SetSubFolder(CString(folder + QStringLiteral("/extra/./..")));
    ASSERT_EQ(site.Upload(account, host, &options), 1) << CFTPUtils::GetLastError().toStdString();
    std::map<QString, QByteArray> onServer = Files(server->GetRoot());
    ASSERT_EQ(onServer.erase(QStringLiteral("site/TessaryDb.txt")), 1u);
    std::map<QString, QByteArray> expected;
    for (const auto& [path, bytes] : Files(site.dir.Path()))
        expected[QStringLiteral("site/") + path] = bytes;
    EXPECT_EQ(onServer, expected) << "in the account's folder, no part files left";

    for (const QString& climbing : {folder + QStringLiteral("/../.."), QStringLiteral("a/../../b")}) {
        SCOPED_TRACE(climbing.toStdString());
        server->ClearLog();
        CFTPInfo above = server->Account();
        above.SetSubFolder(CString(climbing));
        EXPECT_EQ(site.Upload(above, host, &options), 0);
        EXPECT_TRUE(CFTPUtils::GetLastError().contains(QStringLiteral("\"..\""))) << CFTPUtils::GetLastError().toStdString();
        EXPECT_EQ(SentFiles(), 0) << server->GetLog().join(QLatin1Char('|')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, Upload, ::testing::Values(CFTPInfo::Ftp, CFTPInfo::Ftps, CFTPInfo::Sftp),
                         [](const auto& info) {
                             return info.param == CFTPInfo::Ftp    ? std::string("Ftp")
                                    : info.param == CFTPInfo::Ftps ? std::string("Ftps")
                                                                   : std::string("Sftp");
                         });

namespace {

// A server of one protocol for the failure rows, with the test's settings.
struct OneServer
{
    explicit OneServer(UploadServer::Options options, const QString& caFile = QString())
    {
        if (!UploadServer::Available(options.protocol))
            return;
        previous = CInetSession::GetSettings();
        CInetSession::Settings test = previous;
        test.caFile = caFile;
        test.knownHostsFile = keys.File(QStringLiteral("known_hosts"));
        test.connectTimeout = 5;
        test.stallTimeout = 2;
        CInetSession::SetSettings(test);
        server = std::make_unique<UploadServer>(options);
    }
    ~OneServer()
    {
        if (server)
            CInetSession::SetSettings(previous);
    }
    TempDir keys;
    CInetSession::Settings previous;
    std::unique_ptr<UploadServer> server;
};

// An SFTP server's options, its host key made in the folder.
UploadServer::Options SftpOptions(const TempDir& keys)
{
    UploadServer::Options options;
    options.protocol = CFTPInfo::Sftp;
    options.hostKey = keys.File(QStringLiteral("host.pem"));
    EXPECT_EQ(MakeHostKey(options.hostKey).toStdString(), "");
    return options;
}

} // namespace

// A transfer dropped at 64 KiB of 1 MiB fails with its reason; the list
// and the file's final name are untouched; the next upload goes on from
// where the partial file stopped and ends byte for byte.
TEST(UploadFailures, ADroppedTransferResumesNextTime)
{
    UploadServer::Options options;
    options.dropName = QStringLiteral("big.bin");
    options.dropBytes = 64 * 1024;
    OneServer one(options);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    LocalSite site;
    const QByteArray big = Noise(1 << 20, 7);
    site.Add(QStringLiteral("media/big.bin"), big);
    Host host;
    const CInetUploadOptions incremental = Incremental();
    const QString serverSite = one.server->GetRoot() + QStringLiteral("/site");

    EXPECT_EQ(site.Upload(one.server->Account(), host, &incremental), 0);
    EXPECT_FALSE(CFTPUtils::GetLastError().isEmpty());
    EXPECT_FALSE(QFile::exists(serverSite + QStringLiteral("/media/big.bin"))) << "no half file under its name";
    EXPECT_FALSE(QFile::exists(serverSite + QStringLiteral("/TessaryDb.txt"))) << "the list is not written";

    one.server->ClearLog();
    ASSERT_EQ(site.Upload(one.server->Account(), host, &incremental), 1) << CFTPUtils::GetLastError().toStdString();
    EXPECT_EQ(ReadAll(serverSite + QStringLiteral("/media/big.bin")), big);
    EXPECT_FALSE(one.server->GetLog().filter(QRegularExpression(QStringLiteral("^APPE big\\.bin\\."))).isEmpty())
        << "resumed: " << one.server->GetLog().join(QLatin1Char('|')).toStdString();
}

// A server that stops answering ends at the stall time-out, with a reason.
TEST(UploadFailures, AStallingServerTimesOut)
{
    UploadServer::Options options;
    options.stall = true;
    OneServer one(options);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    LocalSite site;
    Host host;
    const CInetUploadOptions incremental = Incremental();
    EXPECT_EQ(site.Upload(one.server->Account(), host, &incremental), 0);
    EXPECT_FALSE(CFTPUtils::GetLastError().isEmpty());
}

// FTPS refuses a certificate signed by another authority and never goes
// on in the clear.
TEST(UploadFailures, FtpsRefusesAForeignCertificate)
{
    TempDir certificates;
    const TestCertificates server = TestCertificates::Make(certificates.Path(), QStringLiteral("server"));
    const TestCertificates other = TestCertificates::Make(certificates.Path(), QStringLiteral("other"));
    ASSERT_TRUE(server.error.isEmpty() && other.error.isEmpty());
    UploadServer::Options options;
    options.protocol = CFTPInfo::Ftps;
    options.certificate = server.serverCertificate;
    options.key = server.serverKey;
    OneServer one(options, other.caCertificate);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    LocalSite site;
    Host host;
    const CInetUploadOptions incremental = Incremental();
    EXPECT_EQ(site.Upload(one.server->Account(), host, &incremental), 0);
    const QStringList log = one.server->GetLog();
    EXPECT_TRUE(log.filter(QStringLiteral("USER")).isEmpty()) << "no login in the clear: " << log.join(u'|').toStdString();
    EXPECT_TRUE(Files(one.server->GetRoot() + QStringLiteral("/site")).empty());

    // A plain FTP server is not taken for FTPS either.
    UploadServer::Options plain;
    OneServer clear(plain, server.caCertificate);
    ASSERT_TRUE(clear.server && clear.server->GetError().isEmpty());
    CFTPInfo account = clear.server->Account();
    account.SetProtocol(CFTPInfo::Ftps);
    EXPECT_EQ(site.Upload(account, host, &incremental), 0);
    EXPECT_TRUE(clear.server->GetLog().filter(QStringLiteral("USER")).isEmpty());
}

// An unknown host key is asked about: No sends nothing, Yes keeps it and
// the next upload does not ask; a changed key is refused without asking.
TEST(UploadFailures, SftpHostKeysAreKeptAndAChangedOneRefused)
{
    TempDir keys;
    UploadServer::Options options = SftpOptions(keys);
    OneServer one(options);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    const QString knownHosts = one.keys.File(QStringLiteral("known_hosts"));
    LocalSite site;
    const CInetUploadOptions incremental = Incremental();

    Host refusing;
    refusing.keepKeys = false;
    EXPECT_EQ(site.Upload(one.server->Account(), refusing, &incremental), 0);
    EXPECT_EQ(refusing.asked, 1);
    EXPECT_TRUE(Files(one.server->GetRoot() + QStringLiteral("/site")).empty());
    // The key is shown as ssh shows it, for the user to compare with what
    // the server's owner gives.
    const QString fingerprint = HostKeyFingerprint(options.hostKey);
    ASSERT_TRUE(fingerprint.startsWith(QStringLiteral("SHA256:"))) << fingerprint.toStdString();
    EXPECT_EQ(refusing.shownKey.toStdString(), "ECDSA key fingerprint is " + fingerprint.toStdString());

    Host keeping;
    ASSERT_EQ(site.Upload(one.server->Account(), keeping, &incremental), 1) << CFTPUtils::GetLastError().toStdString();
    EXPECT_EQ(keeping.asked, 1);
    EXPECT_TRUE(ReadAll(knownHosts).contains("127.0.0.1")) << "the key is kept";
    Host again;
    ASSERT_EQ(site.Upload(one.server->Account(), again, &incremental), 1);
    EXPECT_EQ(again.asked, 0);

    // The same address answering with another key.
    const QString otherKey = keys.File(QStringLiteral("other.pem"));
    ASSERT_EQ(MakeHostKey(otherKey).toStdString(), "");
    UploadServer::Options changed = options;
    changed.hostKey = otherKey;
    UploadServer impostor(changed);
    ASSERT_TRUE(impostor.GetError().isEmpty());
    QByteArray entries = ReadAll(knownHosts);
    entries.replace(QByteArray::number(one.server->GetPort()) + "]", QByteArray::number(impostor.GetPort()) + "]");
    Write(knownHosts, entries);
    Host asked;
    EXPECT_EQ(site.Upload(impostor.Account(), asked, &incremental), 0);
    EXPECT_EQ(asked.asked, 0) << "a changed key is not offered";
    EXPECT_TRUE(Files(impostor.GetRoot() + QStringLiteral("/site")).empty());
}

// A file that is there is replaced only once the new one is whole: when
// the server refuses to rename the new one in, the old one stays as it was;
// when it takes it, nothing but the new file is left.
TEST(UploadFailures, AnSftpReplaceKeepsTheOldFileUntilTheNewOneIsIn)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        TempDir keys;
        UploadServer::Options options = SftpOptions(keys);
        if (refused)
            options.refuseRenameFrom = QStringLiteral(".part");
        OneServer one(options);
        if (!one.server)
            FAIL() << kServersMissing;
        ASSERT_TRUE(one.server->GetError().isEmpty());
        const QString site = one.server->GetRoot() + QStringLiteral("/site");
        Write(site + QStringLiteral("/index.html"), "old page");
        CInetSession session(one.server->Account(), [](const QString&, const QString&) { return true; });
        const bool sent = session.UploadBytes("new page", QStringLiteral("index.html"), QStringLiteral("index.html.part"));
        EXPECT_EQ(sent, !refused) << session.GetError().toStdString();
        std::map<QString, QByteArray> files = Files(site);
        if (refused) {
            EXPECT_FALSE(session.GetError().isEmpty());
            EXPECT_EQ(files[QStringLiteral("index.html")], "old page");
            files.erase(QStringLiteral("index.html.part"));
            EXPECT_EQ(files.size(), 1u) << "nothing but the old file and the part";
        } else {
            EXPECT_EQ(files, (std::map<QString, QByteArray>{{QStringLiteral("index.html"), "new page"}}));
        }
    }
}

// An SFTP login with a wrong password is said to be one, also from a server
// that takes its time to refuse it (as servers do against guessing) and
// offers a second way to log in with the same password: the refusal comes
// within the connect time-out, however short.
TEST(UploadFailures, AnSftpWrongPasswordIsAnAuthenticationFailureWhateverTheTimeOut)
{
    TempDir keys;
    UploadServer::Options options = SftpOptions(keys);
    options.refusalDelay = 1.2;
    OneServer one(options);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    for (const long timeout : {2L, 30L}) {
        SCOPED_TRACE(timeout);
        CInetSession::Settings test = CInetSession::GetSettings();
        test.connectTimeout = timeout;
        CInetSession::SetSettings(test);
        CInetSession session(one.server->Account(QStringLiteral("wrong")),
                             [](const QString&, const QString&) { return true; });
        EXPECT_FALSE(session.TestConnection());
        EXPECT_EQ(session.GetError().toStdString(), "The server refused the user name or password.");
    }
}

// With no known-hosts file set (as a program whose settings name none) an
// SFTP server's key is still asked about and kept, in the user's own file
// in the program's settings folder, and a changed one is refused.
TEST(UploadFailures, WithoutAKnownHostsSettingTheKeyIsStillChecked)
{
    TempDir keys;
    // The program's settings folder in the test's own, for the test's time.
    struct ConfigFolder
    {
        explicit ConfigFolder(const QString& folder) : previous(qgetenv("XDG_CONFIG_HOME"))
        {
            qputenv("XDG_CONFIG_HOME", folder.toUtf8());
        }
        ~ConfigFolder()
        {
            if (previous.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", previous);
        }
        QByteArray previous;
    } config(keys.File(QStringLiteral("config")));
    UploadServer::Options options = SftpOptions(keys);
    OneServer one(options);
    if (!one.server)
        FAIL() << kServersMissing;
    ASSERT_TRUE(one.server->GetError().isEmpty());
    {
        CInetSession::Settings unset = CInetSession::GetSettings();
        unset.knownHostsFile.clear();
        CInetSession::SetSettings(unset);
        const QString knownHosts = CInetSession::DefaultKnownHostsFile();
        EXPECT_TRUE(knownHosts.startsWith(keys.File(QStringLiteral("config")))) << knownHosts.toStdString();
        LocalSite site;
        const CInetUploadOptions incremental = Incremental();
        Host keeping;
        ASSERT_EQ(site.Upload(one.server->Account(), keeping, &incremental), 1) << CFTPUtils::GetLastError().toStdString();
        EXPECT_EQ(keeping.asked, 1) << "an unknown key is asked about";
        EXPECT_TRUE(ReadAll(knownHosts).contains("127.0.0.1"));

        const QString otherKey = keys.File(QStringLiteral("other.pem"));
        ASSERT_EQ(MakeHostKey(otherKey).toStdString(), "");
        UploadServer::Options changed = options;
        changed.hostKey = otherKey;
        UploadServer impostor(changed);
        ASSERT_TRUE(impostor.GetError().isEmpty());
        QByteArray entries = ReadAll(knownHosts);
        entries.replace(QByteArray::number(one.server->GetPort()) + "]", QByteArray::number(impostor.GetPort()) + "]");
        Write(knownHosts, entries);
        Host asked;
        EXPECT_EQ(site.Upload(impostor.Account(), asked, &incremental), 0);
        EXPECT_EQ(asked.asked, 0);
        EXPECT_TRUE(Files(impostor.GetRoot() + QStringLiteral("/site")).empty());
    }
}

// The server's answer to PWD becomes part of later rename and delete
// commands: one holding a line break or another control character would
// let the server add commands, so the upload stops there with a reason and
// nothing more is sent. A plain answer still uploads.
TEST(UploadFailures, AFolderAnswerWithControlCharactersStopsTheUpload)
{
    struct Row
    {
        const char* answer;  // as the server script decodes it
        bool refused;
    };
    const Row rows[] = {
        {"/\\rDELE keep.txt", true},
        {"/a\\r\\nDELE x", true},
        {"/\\x1b[2J", true},
        {"/", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        UploadServer::Options options;
        options.pwdAnswer = QString::fromLatin1(row.answer);
        OneServer one(options);
        if (!one.server)
            FAIL() << kServersMissing;
        ASSERT_TRUE(one.server->GetError().isEmpty());
        Write(one.server->GetRoot() + QStringLiteral("/keep.txt"), "kept");
        LocalSite site;
        Host host;
        const CInetUploadOptions incremental = Incremental();
        const int uploaded = site.Upload(one.server->Account(), host, &incremental);
        const QStringList log = one.server->GetLog();
        if (!row.refused) {
            EXPECT_EQ(uploaded, 1) << CFTPUtils::GetLastError().toStdString();
            continue;
        }
        EXPECT_EQ(uploaded, 0);
        EXPECT_TRUE(CFTPUtils::GetLastError().contains(u"control characters"_qs))
            << CFTPUtils::GetLastError().toStdString();
        EXPECT_TRUE(log.filter(QRegularExpression(QStringLiteral("^(STOR|APPE|RNFR|RNTO|DELE)"))).isEmpty())
            << log.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(log.filter(QStringLiteral("DELE")).isEmpty()) << "no command of the server's making";
        EXPECT_EQ(ReadAll(one.server->GetRoot() + QStringLiteral("/keep.txt")), "kept");
        EXPECT_TRUE(Files(one.server->GetRoot() + QStringLiteral("/site")).empty());
    }
}
