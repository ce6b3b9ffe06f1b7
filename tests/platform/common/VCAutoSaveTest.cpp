#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/common/VCAutoSave.h"

namespace {

// Runs the thread's event loop until the condition holds or a generous
// bound passes; true when it held.
template <typename Condition> bool ProcessEventsUntil(Condition condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

// Lets the timer of the service tick at least this many times.
void LetTicksPass(VCAutoSave& save, int ticks)
{
    int seen = 0;
    QTimer counter;
    counter.setInterval(save.GetInterval());
    QObject::connect(&counter, &QTimer::timeout, [&seen] { ++seen; });
    counter.start();
    ProcessEventsUntil([&] { return seen >= ticks; });
}

TEST(VCAutoSave, BacksUpAModifiedDocumentOnItsTimer)
{
    VCAutoSave save;
    int backups = 0;
    save.SetInterval(1);
    save.Attach([&backups] { ++backups; });

    LetTicksPass(save, 5);
    EXPECT_EQ(backups, 0) << "an unmodified document needs no backup";

    save.SetModified(true);
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups >= 2; })) << "the timer repeats";

    save.Pause();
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
        save.Detach();
    });
    EXPECT_TRUE(ProcessEventsUntil([&] { return backups == 1; }));
    LetTicksPass(save, 3);
    EXPECT_EQ(backups, 1);
}

TEST(VCAutoSave, SettingsAndTheirBounds)
{
    VCAutoSave save;
    EXPECT_EQ(save.GetInterval(), VCAutoSave::kDefaultInterval);
    EXPECT_TRUE(save.IsEnabled());
    EXPECT_FALSE(save.IsPaused());
    EXPECT_FALSE(save.IsModified());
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
    EXPECT_EQ(QDir::cleanPath(QFileInfo(folder).path()), QDir::cleanPath(QDir::tempPath()));
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("Tessary ")));
    EXPECT_TRUE(QFileInfo(folder).fileName().endsWith(QStringLiteral(" Autosaves")));
    EXPECT_FALSE(folder.contains(QStringLiteral("%=")));

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString backups = temp.filePath(QStringLiteral("nested/backups"));
    VCAutoSave first;
    VCAutoSave second;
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
        QFile backup(path);
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
        backup.write("backup");
    }
    VCAutoSave::DeleteAllAutoSaves();
    EXPECT_FALSE(QFile::exists(first.GetBackupName().ToQString()));
    EXPECT_FALSE(QFile::exists(second.GetBackupName().ToQString()));
}

} // namespace
