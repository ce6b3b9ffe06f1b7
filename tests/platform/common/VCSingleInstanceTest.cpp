/*
 * Exercises the hand-over between program starts, which runs over a local socket inside a private
 * folder. Message parsing is checked directly, while the hand-over and the takeover after a kill
 * use real child processes that report over standard output: "ready" once started, "open" plus a
 * path for a file received. Raw bytes can also be written straight to the socket to imitate
 * malformed senders. The folder checks and the late-handler case run the service inside the test
 * process, where its events have to be pumped by hand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>

#include <sys/stat.h>

#include "support/TempDir.h"
#include "platform/common/VCSingleInstance.h"

namespace {

// One start of the program's single-instance service in its own process.
class Start
{
public:
    // The file argument is added only when there is one, so a plain start gets the folder alone
    // and not an additional empty argument.
    explicit Start(const QString& folder, const QString& file = QString())
    {
        QStringList arguments{folder};
        if (!file.isEmpty())
            arguments << file;
        m_process.start(QStringLiteral(TESSARY_SINGLE_INSTANCE_CHILD), arguments);
    }
    // A failed ASSERT leaves the test early, so the child is ended here; otherwise it could go on
    // holding the socket.
    ~Start()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // The next line the process prints; empty when none comes.
    QString ReadLine()
    {
        // One wait may deliver only part of a line, hence the loop. The ten seconds apply to each
        // wait, not to the whole call.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    int Finish()
    {
        m_process.waitForFinished(10000);
        return m_process.exitCode();
    }
    QProcess& Process() { return m_process; }

private:
    QProcess m_process;
};

// ASSERT_TRUE needs a void function and returns only from this one, so after a failed connect the
// calling test still continues. The blocking waits replace an event loop.
void Send(const QString& socketPath, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(bytes);
    socket.waitForBytesWritten(5000);
    socket.disconnectFromServer();
    // With nothing left to write the socket may already be unconnected after the call above, and
    // waiting for a disconnect is only valid before that state.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(5000);
}

// Must match the name the service gives its socket; the tests that call Create(100, 1, 0) in this
// process look for it under the same name.
QString SocketPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("instance-TessaryFrame100"));
}

} // namespace

TEST(VCSingleInstanceTest, MessagesOpenOnlyExistingRegularFilesByAbsolutePath)
{
    TempDir dir;
    const QString file = dir.File(QStringLiteral("site.tsy"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QDir(dir.Path()).mkdir(QStringLiteral("folder"));

    struct Case
    {
        QByteArray message;
        bool accepted;
        QString path;
    };
    // An activate message is accepted with an empty path, so callers must tell "no file" from
    // "refused" by the return value. The handwritten open messages each break one rule: no final
    // newline, an additional line, an embedded zero byte, an unknown command.
    const Case cases[] = {
        {VCSingleInstance::OpenMessage(file), true, file},
        {"tessary-activate\n", true, QString()},
        {VCSingleInstance::OpenMessage(QStringLiteral("site.tsy")), false, {}},
        {VCSingleInstance::OpenMessage(dir.File(QStringLiteral("folder"))), false, {}},
        {VCSingleInstance::OpenMessage(dir.File(QStringLiteral("missing.tsy"))), false, {}},
        {"tessary-open\n" + file.toUtf8(), false, {}},
        {"tessary-open\n" + file.toUtf8() + "\nmore\n", false, {}},
        {"tessary-open\n" + file.toUtf8() + QByteArray(1, '\0') + "\n", false, {}},
        {"tessary-print\n" + file.toUtf8() + "\n", false, {}},
        {QByteArray(VCSingleInstance::kMaxMessage + 1, 'x'), false, {}},
        {QByteArray("\xff\xfe garbage"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.left(60).toStdString());
        // Starts empty for each case, so the comparison below also proves that a refused message
        // leaves no path behind.
        QString path;
        EXPECT_EQ(VCSingleInstance::ParseMessage(c.message, path), c.accepted);
        EXPECT_EQ(path, c.path);
    }
}

TEST(VCSingleInstanceTest, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("run"));
    const QString file = dir.File(QStringLiteral("site.tsy"));
    QFile(file).open(QIODevice::WriteOnly);

    Start first(folder);
    // Waiting for "ready" ensures that the socket exists before anything is sent to it.
    ASSERT_EQ(first.ReadLine(), QStringLiteral("ready"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    // The test never made this folder, so the mode is the one the service gave it. The mask drops
    // the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Nothing of these may open anything.
    Send(SocketPath(folder), "garbage");
    Send(SocketPath(folder), QByteArray(VCSingleInstance::kMaxMessage * 4, 'x'));
    Send(SocketPath(folder), VCSingleInstance::OpenMessage(QStringLiteral("relative/site.tsy")));
    Send(SocketPath(folder), VCSingleInstance::OpenMessage(dir.Path()));
    Send(SocketPath(folder), VCSingleInstance::OpenMessage(dir.File(QStringLiteral("missing.tsy"))));

    Start second(folder, file);
    // Exit code 3 is how the child reports that it passed its file on instead of becoming the
    // running instance.
    EXPECT_EQ(second.Finish(), 3);
    // This is the first line read since "ready", so had one of the bad messages opened something,
    // its line would turn up here instead.
    EXPECT_EQ(first.ReadLine(), QStringLiteral("open ") + file) << "only the real file was opened";
}

TEST(VCSingleInstanceTest, TheSocketOfAKilledInstanceIsTakenOver)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("run"));
    {
        Start killed(folder);
        ASSERT_EQ(killed.ReadLine(), QStringLiteral("ready"));
        // A kill gives the process no chance to clean up, which is what leaves the socket file for
        // the next start to replace.
        killed.Process().kill();
        killed.Process().waitForFinished();
    }
    ASSERT_TRUE(QFile::exists(SocketPath(folder))) << "the killed instance left its socket";
    Start next(folder);
    EXPECT_EQ(next.ReadLine(), QStringLiteral("ready"));
}

TEST(VCSingleInstanceTest, AFolderThatIsNotPrivateIsNotUsed)
{
    TempDir dir;
    const QString target = dir.File(QStringLiteral("elsewhere"));
    QDir(dir.Path()).mkdir(QStringLiteral("elsewhere"));
    const QString link = dir.File(QStringLiteral("run"));
    ASSERT_TRUE(QFile::link(target, link));

    VCSingleInstance instance;
    instance.SetFolder(link);
    // Create returning true means "go on starting", not "listening"; IsListening has to be asked
    // separately. With a symbolic link as folder the service does without its socket and writes
    // nothing into the link's target.
    EXPECT_TRUE(instance.Create(100, 1, 0)) << "the program still starts";
    EXPECT_FALSE(instance.IsListening());
    EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("instance-TessaryFrame100"))));

    // A folder of ours that others could read is made private.
    const QString open = dir.File(QStringLiteral("open"));
    // The mode given by mkdir depends on the umask, so chmod sets 0755 explicitly to have group
    // and other bits that must disappear.
    ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("open")));
    ::chmod(QFile::encodeName(open).constData(), 0755);
    instance.SetFolder(open);
    EXPECT_TRUE(instance.Create(100, 1, 0));
    EXPECT_TRUE(instance.IsListening());
    struct stat st {};
    ::stat(QFile::encodeName(open).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    instance.Close();
}

// A file handed over while the first instance is still starting (no handler
// yet) is opened once the handler is set, not lost.
TEST(VCSingleInstanceTest, AFileHandedOverBeforeTheHandlerIsSetWaitsForIt)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("early"));
    const QString file = dir.File(QStringLiteral("site.tsy"));
    QFile(file).open(QIODevice::WriteOnly);
    VCSingleInstance* instance = VCSingleInstance::Instance();
    instance->SetFolder(folder);
    ASSERT_TRUE(instance->Create(100, 1, 0));
    ASSERT_TRUE(instance->IsListening());
    Send(SocketPath(folder), VCSingleInstance::OpenMessage(file));
    // Client and service share this thread, so the message is only taken in while events are
    // processed. At 20 ms a round the loop is bounded to roughly two seconds.
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<QString> opened;
    instance->SetOpenHandler([&](const CString& path) { opened.push_back(path.ToQString()); });
    // No events run between setting the handler and this check, so the waiting file must be
    // delivered from within SetOpenHandler itself.
    EXPECT_EQ(opened, std::vector<QString>{file});
    // The handler refers to the local vector, but the shared instance outlives this test, so it
    // must be removed before returning.
    instance->SetOpenHandler({});
}
