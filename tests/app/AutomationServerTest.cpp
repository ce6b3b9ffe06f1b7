/*
 * Runs the built program as a separate process and calls it over D-Bus as an outside client would.
 * The test first sets up a private session bus, an X server and a temporary folder holding two
 * site files and a text file, then starts the program in an environment pointing at them. Once the
 * service name is on the bus it asks for metadata, tries two paths that must be refused, and sends
 * Close last. Windows are counted before Close, while the process still runs; the exit code is
 * read after it.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace {

// Serves as both the bus name and the interface name.
constexpr const char* kService = "Dornel.AutomationSvr";

// The windows of the process the X server has mapped; xdotool fails a
// search that finds none.
int MappedWindows(const QString& display, qint64 pid)
{
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(pid)});
    search.waitForFinished(20000);
    // One window id stands on each line, so "12\n34\n" counts as 2; skipping empty parts drops the
    // piece after the last newline and makes empty output 0.
    return QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size();
}

} // namespace

// Another program starts ours for automation: it serves the metadata of
// site files on the session bus without a window, and ends on Close.
TEST(AutomationServerTest, TheProgramStartedForAutomationServesMetadataWithoutAWindow)
{
    // Declared before the process below, so that on an early return the process is destroyed, and
    // with it killed, while bus, display and folder still exist.
    PrivateSessionBus bus;
    ASSERT_NO_FATAL_FAILURE(bus.Start());
    XvfbServer server;
    ASSERT_NO_FATAL_FAILURE(server.Start());
    TempDir dir;

    const QString package = dir.File(QStringLiteral("harbour.tsy"));
    const QString compound = dir.File(QStringLiteral("older.tsy"));
    {
        DornelDoc site;
        site.OnNewDocument();
        site.SetQuiet(true);
        VCFFSummaryInfo& summary = site.GetSummary().GetSummaryInfo();
        summary.SetTitle(u"Harbour Walks");
        summary.SetAuthor(u"Ada Lovelace");
        ASSERT_TRUE(site.SaveCopyAs(CString(package)));
        // A sub-type a new document does not have shows the head was read.
        site.GetKeyValues().m_nModelSubType = 3;
        ASSERT_TRUE(site.SaveToNewCompoundFile(CString(compound)));
    }
    const QString text = dir.File(QStringLiteral("notes.txt"));
    {
        // The inner scope closes the file, so its text is on disk before the program is asked
        // about it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Not a site, only notes.\n");
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    // With a platform plugin that draws elsewhere, the X server would have no windows to count
    // whatever the program did.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A leak report at exit would turn the exit code non-zero, and the test ends by expecting 0.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
#if defined(TESSARY_TSAN_PRELOAD)
    // Under ThreadSanitizer, the thread set-up the test programs have.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSARY_TSAN_PRELOAD));
#endif
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"}) {
        QDir().mkpath(dir.File(QString::fromLatin1(name)));
        environment.insert(QString::fromLatin1(name), dir.File(QString::fromLatin1(name)));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARY_PROGRAM), {QStringLiteral("-Automation")});
    ASSERT_TRUE(program.waitForStarted(20000));

    QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("automation-client"));
    ASSERT_TRUE(client.isConnected());
    // A started process has not yet claimed its name on the bus, so the name is polled every 100
    // ms for at most two minutes.
    const QDeadlineTimer deadline(120000);
    while (!client.interface()->isServiceRegistered(QString::fromLatin1(kService)) && !deadline.hasExpired() &&
           program.state() == QProcess::Running)
        QThread::msleep(100);
    ASSERT_TRUE(client.interface()->isServiceRegistered(QString::fromLatin1(kService)))
        << QString::fromUtf8(program.readAllStandardError()).toStdString();

    QDBusInterface automation(QString::fromLatin1(kService), QStringLiteral("/AutomationSvr"),
                              QString::fromLatin1(kService), client);
    automation.setTimeout(60000);
    const QDBusReply<QString> fromPackage = automation.call(QStringLiteral("GetMetadata"), package);
    ASSERT_TRUE(fromPackage.isValid()) << fromPackage.error().message().toStdString();
    // Splitting first makes the match a whole line: a longer title that merely begins this way
    // would fail.
    EXPECT_TRUE(fromPackage.value().split(u'\n').contains(QStringLiteral("Title=Harbour Walks")))
        << fromPackage.value().toStdString();
    EXPECT_TRUE(fromPackage.value().split(u'\n').contains(QStringLiteral("Author=Ada Lovelace")));

    // An older compound file: its "contents" stream's head, the site's model.
    const QDBusReply<QString> fromCompound = automation.call(QStringLiteral("GetMetadata"), compound);
    ASSERT_TRUE(fromCompound.isValid()) << fromCompound.error().message().toStdString();
    EXPECT_TRUE(fromCompound.value().split(u'\n').contains(QStringLiteral("ModelSubType=3")))
        << fromCompound.value().toStdString();

    // One path exists but holds no site, the other does not exist; both must give the same error
    // name and a message naming the path.
    for (const QString& path : {text, dir.File(QStringLiteral("missing.tsy"))}) {
        SCOPED_TRACE(path.toStdString());
        const QDBusReply<QString> refused = automation.call(QStringLiteral("GetMetadata"), path);
        EXPECT_FALSE(refused.isValid());
        EXPECT_EQ(refused.error().name(), QStringLiteral("Dornel.AutomationSvr.Error.Failed"));
        EXPECT_TRUE(refused.error().message().contains(path)) << refused.error().message().toStdString();
    }
    EXPECT_TRUE(QDBusReply<void>(automation.call(QStringLiteral("ExtractPreviewBitmap"))).isValid());
    EXPECT_EQ(MappedWindows(server.Display(), program.processId()), 0);

    EXPECT_TRUE(QDBusReply<void>(automation.call(QStringLiteral("Close"))).isValid());
    // The result is kept instead of asserted, so that the kill and the disconnect below also
    // happen after a timeout.
    const bool ended = program.waitForFinished(60000);
    if (!ended)
        program.kill();
    EXPECT_TRUE(ended) << "Close left the server running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << QString::fromUtf8(program.readAllStandardError()).toStdString();
    // Qt keeps a named connection open until it is disconnected by that name.
    QDBusConnection::disconnectFromBus(QStringLiteral("automation-client"));
}
