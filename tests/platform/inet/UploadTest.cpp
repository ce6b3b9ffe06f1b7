#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <map>

#include "UploadServers.h"
#include "platform/inet/CFTPUtils.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetSession.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/IInetUploadHost.h"

namespace {

const CString kList(u"TessaryDb.txt");

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        files[QDir(folder).relativeFilePath(path)] = Read(path);
    }
    return files;
}

// Answers host keys as told and never stops.
class Host : public IInetUploadHost
{
public:
    bool keepKeys = true;
    int asked = 0;
    bool AskHostKey(const QString&, const QString&) override
    {
        ++asked;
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
        published.Add(path, 1);
    }
    void Remove(const QString& path)
    {
        QFile::remove(dir.File(path));
        published.Remove(path);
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
            GTEST_SKIP() << "scripts/install-deps.sh installs the test servers";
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
    EXPECT_EQ(Read(ServerSite() + QStringLiteral("/stats/visits.log")), "kept");
    EXPECT_FALSE(CSiteListFile::Read(Read(ServerSite() + QStringLiteral("/TessaryDb.txt")))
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

INSTANTIATE_TEST_SUITE_P(Protocols, Upload, ::testing::Values(CFTPInfo::Ftp, CFTPInfo::Ftps, CFTPInfo::Sftp),
                         [](const auto& info) {
                             return info.param == CFTPInfo::Ftp    ? std::string("Ftp")
                                    : info.param == CFTPInfo::Ftps ? std::string("Ftps")
                                                                   : std::string("Sftp");
                         });
