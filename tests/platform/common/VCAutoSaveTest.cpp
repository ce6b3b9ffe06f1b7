/*
 * Checks the service that runs a document's backup handler on a timer, names and deletes its
 * backup files, and offers files left by ended runs to an opener. The timer tests run the event
 * loop themselves, since a Qt timer does not fire without one. The tests of left backups point
 * XDG_STATE_HOME into a temporary folder and ask for the default backup folder again after each
 * change. File names carry a process number and a counter, and a held lock file marks a run as
 * living.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/common/VCAutoSave.h"

namespace {

// Runs the thread's event loop until the condition holds or a generous
// bound passes; true when it held.
template <typename Condition> bool ProcessEventsUntil(Condition condition)
{
    // The ten seconds bound a failing test, not a passing one: the condition is tested before each
    // round of events, so one that already holds returns at once.
    const QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, because the last events before the deadline may have made it true.
    return condition();
}

// Lets the timer of the service tick at least this many times.
void LetTicksPass(VCAutoSave& save, int ticks)
{
    // The service's ticks cannot be counted from outside while no backup is made, so a second
    // timer with the same interval is counted instead. Once it has fired often enough, the service
    // has had about the same time to act.
    int seen = 0;
    QTimer counter;
    counter.setInterval(save.GetInterval());
    // The handler holds seen by reference. The timer is declared after it and so is destroyed
    // first, which ends the connection while seen still exists.
    QObject::connect(&counter, &QTimer::timeout, [&seen] { ++seen; });
    counter.start();
    ProcessEventsUntil([&] { return seen >= ticks; });
}

TEST(VCAutoSave, BacksUpAModifiedDocumentOnItsTimer)
{
    VCAutoSave save;
    int backups = 0;
    // One millisecond, the shortest interval the service takes, keeps the waits below short.
    save.SetInterval(1);
    save.Attach([&backups] { ++backups; });

    LetTicksPass(save, 5);
    EXPECT_EQ(backups, 0) << "an unmodified document needs no backup";

    save.SetModified(true);
    // The handler does not reset the modified state, so later ticks back up again; a second backup
    // shows that the timer is no single shot.
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups >= 2; })) << "the timer repeats";

    save.Pause();
    // Taken after Pause, so a backup made up to then is not counted against the pause. The checks
    // for disabling and detaching follow the same order.
    const int beforePause = backups;
    LetTicksPass(save, 5);
    EXPECT_EQ(backups, beforePause) << "paused";
    save.Resume();
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups > beforePause; })) << "resumed";

    save.SetEnabled(false);
    const int beforeDisable = backups;
    LetTicksPass(save, 5);
    EXPECT_EQ(backups, beforeDisable) << "disabled";
    save.SetEnabled(true);
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups > beforeDisable; })) << "enabled again";

    save.Detach();
    const int beforeDetach = backups;
    LetTicksPass(save, 5);
    EXPECT_EQ(backups, beforeDetach) << "detached";
}

TEST(VCAutoSave, AHandlerMayDetachTheServiceWhileItRuns)
{
    VCAutoSave save;
    int backups = 0;
    save.SetInterval(1);
    save.SetModified(true);
    save.Attach([&] {
        ++backups;
        // The handler takes itself away while it is being called. A service that destroyed the
        // stored callable at once would free the captures in use, so the callable has to outlive
        // the call.
        save.Detach();
    });
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups == 1; }));
    // The document is still modified and the interval unchanged, so a handler left attached would
    // make a second backup here.
    LetTicksPass(save, 3);
    EXPECT_EQ(backups, 1);
}

// Loader threads make scratch documents, each with its service, while the
// UI thread makes its own: the list of living services is shared by all.
TEST(VCAutoSave, ServicesComeAndGoOnSeveralThreadsAtOnce)
{
    // Both services of a round live at the same time, so entries of different threads mix in the
    // shared list. Three runs of 300 rounds make 1800 services.
    auto churn = [] {
        for (int i = 0; i < 300; ++i) {
            VCAutoSave first;
            VCAutoSave second;
        }
    };
    std::thread a(churn);
    std::thread b(churn);
    churn();
    // Both threads have to end before the list is walked below, and a std::thread destroyed
    // without a join would end the program.
    a.join();
    b.join();
    // No service of this test is alive any more; an entry left in the list would lead this call to
    // a destroyed one.
    VCAutoSave::DeleteAllAutoSaves();
}

TEST(VCAutoSave, SettingsAndTheirBounds)
{
    VCAutoSave save;
    EXPECT_EQ(save.GetInterval(), VCAutoSave::kDefaultInterval);
    EXPECT_TRUE(save.IsEnabled());
    EXPECT_FALSE(save.IsPaused());
    EXPECT_FALSE(save.IsModified());
    // 0 and -5 are both raised to 1, neither refused nor replaced by the default. A QTimer with
    // interval 0 would fire whenever the event loop has nothing else to do.
    save.SetInterval(0);
    EXPECT_EQ(save.GetInterval(), 1);
    save.SetInterval(-5);
    EXPECT_EQ(save.GetInterval(), 1);
    // Pausing does not nest: the document counts its suspensions.
    save.Pause();
    save.Pause();
    save.Resume();
    EXPECT_FALSE(save.IsPaused());
}

TEST(VCAutoSave, BackupFilesLiveInTheBackupFolder)
{
    const QString folder = VCAutoSave::GetDefaultBackupFolder().ToQString();
    // The test's own user folders may lie under the temporary folder (a
    // checkout there): the rule is the user's state folder, never the
    // temporary folder itself.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An empty variable counts as an unset one, and the folder under the home directory takes its
    // place.
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    EXPECT_TRUE(folder.startsWith(QDir(state).filePath(QStringLiteral("tessary/")))) << "in the user's state folder";
    EXPECT_NE(QFileInfo(folder).path(), QDir::tempPath()) << "never in the folder all users share";
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("Tessary ")));
    EXPECT_TRUE(QFileInfo(folder).fileName().endsWith(QStringLiteral(" Autosaves")));
    EXPECT_FALSE(folder.contains(QStringLiteral("%=")));

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Neither level exists yet, so asking for a name has to make the whole path and not only its
    // last folder.
    const QString backups = temp.filePath(QStringLiteral("nested/backups"));
    VCAutoSave first;
    VCAutoSave second;
    // With one folder for both, the file names alone keep the two documents' backups apart.
    first.SetBackupFolder(CString(backups));
    second.SetBackupFolder(CString(backups));
    const QString name = first.GetBackupName().ToQString();
    EXPECT_TRUE(QDir(backups).exists()) << "made when a name is asked for";
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(backups).absoluteFilePath());
    EXPECT_EQ(first.GetBackupName().ToQString(), name) << "stable";
    EXPECT_NE(second.GetBackupName().ToQString(), name) << "each document its own file";

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("backup");
    file.close();
    first.DeleteBackup();
    EXPECT_FALSE(QFile::exists(name));
    second.DeleteBackup(); // no file written: nothing to do

    // At a normal exit every living service's backup goes.
    for (const QString& path : {first.GetBackupName().ToQString(), second.GetBackupName().ToQString()}) {
        // The file object ends with each round, which flushes and closes the backup before it is
        // deleted below.
        QFile backup(path);
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
        backup.write("backup");
    }
    VCAutoSave::DeleteAllAutoSaves();
    // Asking for the name again must give the path without making the file, or this check could
    // not hold.
    EXPECT_FALSE(QFile::exists(first.GetBackupName().ToQString()));
    EXPECT_FALSE(QFile::exists(second.GetBackupName().ToQString()));
}

// Backups in the default folder, which follows the user's state folder.
class LeftBackupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        // Has to be read before UseStateHome overwrites the variable, as TearDown puts it back
        // from here.
        m_previous = qgetenv("XDG_STATE_HOME");
        UseStateHome(m_temp.filePath(QStringLiteral("state")));
        // Write opens files but makes no folders, so the backup folder must exist before a test
        // leaves something in it.
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    void TearDown() override
    {
        // The opener is static and the tests' lambdas capture locals by reference; left in place,
        // it could be called after those are gone.
        VCAutoSave::SetBackupOpener({});
        // qgetenv gives an empty array for an unset variable as for an empty one. Unsetting suits
        // both, since an empty value falls back to the home directory just the same.
        if (m_previous.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", m_previous);
    }
    void UseStateHome(const QString& home)
    {
        // The variable first, then the question: the folder is worked out from the environment as
        // it is at the time of the call.
        qputenv("XDG_STATE_HOME", home.toUtf8());
        m_folder = VCAutoSave::GetDefaultBackupFolder().ToQString();
    }
    QString Write(const QString& name)
    {
        const QString path = QDir(m_folder).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
        return path;
    }

    QTemporaryDir m_temp;
    QByteArray m_previous;
    // Follows the last UseStateHome call, so Write puts files into the folder of the state home
    // chosen last.
    QString m_folder;
};

TEST_F(LeftBackupsTest, OnlyTheUsersBackupsOfEndedRunsAreOpened)
{
    // The made-up runs have numbers far above the process numbers Linux gives out, so none of them
    // can belong to a running process by chance.
    const qint64 own = QCoreApplication::applicationPid();
    Write(QStringLiteral("Backup-4000000001-2"));
    // As text "10" sorts before "2", so the expected order holds only if the numbers are compared
    // as numbers.
    Write(QStringLiteral("Backup-4000000001-10"));
    Write(QStringLiteral("Backup-4000000003-1"));
    Write(QStringLiteral("Backup-%1-1").arg(own));
    Write(QStringLiteral("Backup-4000000002-1"));
    Write(QStringLiteral("Backup-x-1"));
    Write(QStringLiteral("Other-4000000001-1"));
    const QString outside = m_temp.filePath(QStringLiteral("outside"));
    QFile(outside).open(QIODevice::WriteOnly);
    // The link is named like a proper backup of an ended run and would come between 2 and 10, so
    // being a link is the one reason to pass it over.
    ASSERT_TRUE(QFile::link(outside, QDir(m_folder).filePath(QStringLiteral("Backup-4000000001-5"))));
    // No process has this number; the held lock alone makes Backup-4000000002-1 count as the file
    // of a living run.
    QLockFile live(QDir(m_folder).filePath(QStringLiteral("Run-4000000002.lock")));
    // Zero turns off expiry by age, so the lock does not turn stale while it is held.
    live.setStaleLockTime(0);
    ASSERT_TRUE(live.tryLock(0));

    std::vector<QString> asked;
    VCAutoSave::SetBackupOpener([&](const CString& path) {
        asked.push_back(QFileInfo(path.ToQString()).fileName());
        // Answers false for the third backup, which must then be renamed with ".unopened", while
        // LoadBackup as a whole still answers true.
        return !path.ToQString().endsWith(QStringLiteral("4000000003-1"));
    });
    EXPECT_TRUE(VCAutoSave::LoadBackup(0));
    // By run, then by number; a link, this run, a live run and other names
    // are left alone.
    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("Backup-4000000001-2"), QStringLiteral("Backup-4000000001-10"),
                                           QStringLiteral("Backup-4000000003-1")}));
    EXPECT_TRUE(QFile::exists(QDir(m_folder).filePath(QStringLiteral("Backup-4000000003-1.unopened"))))
        << "a backup that did not open is kept aside";
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(QFileInfo(m_folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0)
        << "the folder is the user's alone";

    VCAutoSave::SetBackupOpener({});
    EXPECT_FALSE(VCAutoSave::LoadBackup(0)) << "nothing opens without an opener";
}

TEST_F(LeftBackupsTest, NoBackupGoesIntoAFolderThatIsALink)
{
    const QString real = m_temp.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real));
    const QString linked = m_temp.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(real, linked));
    VCAutoSave save;
    save.SetBackupFolder(CString(linked));
    // The refusal shows as an empty name, so a caller has to test for that before it writes.
    EXPECT_TRUE(save.GetBackupName().IsEmpty());
    // The same folder by its real path is accepted, which shows that the link was the reason.
    save.SetBackupFolder(CString(real));
    EXPECT_FALSE(save.GetBackupName().IsEmpty());
    // Whatever permissions mkpath gave it, the folder cannot be read by group or others once a
    // name was asked for.
    EXPECT_EQ(QFileInfo(real).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

// Two starts with their own state folders: each is offered only the
// backups of its own.
TEST_F(LeftBackupsTest, EachStateHomeHasItsOwnBackups)
{
    const QString first = m_temp.filePath(QStringLiteral("first"));
    const QString second = m_temp.filePath(QStringLiteral("second"));
    UseStateHome(first);
    EXPECT_TRUE(m_folder.startsWith(first + QStringLiteral("/tessary/"))) << m_folder.toStdString();
    VCAutoSave firstRun;
    // Asking for the name is also what makes the folder that Write needs next.
    ASSERT_FALSE(firstRun.GetBackupName().IsEmpty());
    Write(QStringLiteral("Backup-4000000001-1"));
    UseStateHome(second);
    VCAutoSave secondRun;
    ASSERT_FALSE(secondRun.GetBackupName().IsEmpty());
    Write(QStringLiteral("Backup-4000000002-1"));
    // The first service keeps its path although the variable has moved on; worked out anew, both
    // would lie in the second home.
    EXPECT_NE(QFileInfo(firstRun.GetBackupName().ToQString()).path(), QFileInfo(secondRun.GetBackupName().ToQString()).path());

    std::vector<QString> asked;
    VCAutoSave::SetBackupOpener([&](const CString& path) {
        asked.push_back(QFileInfo(path.ToQString()).fileName());
        return true;
    });
    EXPECT_TRUE(VCAutoSave::LoadBackup(0));
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("Backup-4000000002-1")});
    // The opener still adds to this list, so names from the first load would otherwise show up in
    // the second result.
    asked.clear();
    UseStateHome(first);
    EXPECT_TRUE(VCAutoSave::LoadBackup(0));
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("Backup-4000000001-1")});
    // The folders are the user's alone, up to the program's own.
    for (const QString& home : {first, second})
        for (const QString& folder : {home + QStringLiteral("/tessary"), QDir(home).filePath(QStringLiteral("tessary/") + QFileInfo(m_folder).fileName())})
            EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther | QFileDevice::WriteGroup), 0)
                << folder.toStdString();
}

// A backup folder others could write into may hold what they put there: it
// is neither written nor read.
TEST_F(LeftBackupsTest, AFolderOpenToOthersOrAnotherUsersIsNotUsed)
{
    // This backup would be offered from a proper folder, so an empty list below is due to the
    // folder alone.
    Write(QStringLiteral("Backup-4000000001-1"));
    std::vector<QString> asked;
    VCAutoSave::SetBackupOpener([&](const CString& path) {
        asked.push_back(path.ToQString());
        return true;
    });
    // The folder and then its parent: whoever may write into the parent can rename the folder and
    // put another in its place.
    for (const QString& folder : {m_folder, QFileInfo(m_folder).path()}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::WriteOther | QFileDevice::ExeOther));
        VCAutoSave save;
        EXPECT_TRUE(save.GetBackupName().IsEmpty());
        EXPECT_FALSE(VCAutoSave::LoadBackup(0));
        EXPECT_TRUE(asked.empty());
        // Set back before the next round, or the parent's turn would be refused because of the
        // folder and show nothing.
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // The checks above have run by now, although the test is then reported as skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving the folder to another user needs the super-user";
    // The permissions are back to the owner's alone, so from here the owner is what makes the
    // folder unfit.
    ASSERT_EQ(::chown(QFile::encodeName(m_folder).constData(), 65534, 65534), 0);
    VCAutoSave save;
    EXPECT_TRUE(save.GetBackupName().IsEmpty());
    EXPECT_FALSE(VCAutoSave::LoadBackup(0));
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(::chown(QFile::encodeName(m_folder).constData(), ::getuid(), ::getgid()), 0);
}

} // namespace
