#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/files/DeferredFileSync.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Resets the failing step however the test ends.
struct FailingStep
{
    explicit FailingStep(AtomicReplace::Step step) { AtomicReplace::SetFailingStepForTest(step); }
    ~FailingStep() { AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None); }
};

} // namespace

// With the sync made to fail, only a new file inside a batch is written:
// it waits for the batch's sync, while an existing file is never replaced
// by one that was not synced.
TEST(DeferredFileSyncTest, OnlyNewFilesInABatchLeaveTheirSyncForLater)
{
    struct Case
    {
        const char* name;
        bool inBatch;
        bool exists;
        bool written;
    };
    const Case cases[] = {
        {"new file in a batch", true, false, true},
        {"existing file in a batch", true, true, false},
        {"new file outside a batch", false, false, false},
        {"existing file outside a batch", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("picture.png");
        if (c.exists) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old bytes");
        }
        DeferredFileSync batch;
        {
            const FailingStep failing(AtomicReplace::Step::Sync);
            std::optional<DeferredFileSync::Scope> scope;
            if (c.inBatch)
                scope.emplace(batch);
            EXPECT_EQ(AtomicReplace::Write(path, "new bytes"), c.written);
        }
        EXPECT_EQ(ReadAll(path), c.written ? QByteArray("new bytes")
                                           : c.exists ? QByteArray("old bytes") : QByteArray("(missing)"));
        // No temporary sibling stays behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.written || c.exists ? 1 : 0);
        EXPECT_TRUE(batch.SyncAll(2));
    }
}

TEST(DeferredFileSyncTest, TheBatchSyncsItsFilesOnceAndForgivesFilesRemovedSince)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("images"));
    DeferredFileSync batch;
    {
        const DeferredFileSync::Scope scope(batch);
        EXPECT_EQ(DeferredFileSync::Current(), &batch);
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(AtomicReplace::Write(dir.filePath(QStringLiteral("images/%1.png").arg(i)),
                                             QByteArray(1000 + i, char('a' + i % 26))));
    }
    EXPECT_EQ(DeferredFileSync::Current(), nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("images/%1.png").arg(i))).size(), 1000 + i);
    ASSERT_TRUE(QFile::remove(dir.filePath("images/3.png")));
    EXPECT_TRUE(batch.SyncAll(4));
    // A folder that is gone as well.
    DeferredFileSync gone;
    gone.Add(dir.filePath("missing/x.png"), dir.filePath("missing"));
    EXPECT_TRUE(gone.SyncAll(1));
}

// A sync started early and the final one answer together: a file that
// cannot be synced (its folder is a plain file) makes SyncAll fail whether
// it was added before or after the start, once.
TEST(DeferredFileSyncTest, AStartedSyncCountsInTheBatchsAnswer)
{
    struct Case
    {
        const char* name;
        int unsyncable; // index among six files, the sync starting after three; -1 for none
    };
    const Case cases[] = {{"all sync", -1}, {"failure before the start", 1}, {"failure after the start", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile plain(dir.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        DeferredFileSync batch;
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                batch.StartSync(2);
            const QString file = dir.filePath(QStringLiteral("%1.png").arg(i));
            if (i == c.unsyncable) {
                batch.Add(dir.filePath("plain/x.png"), dir.path());
                continue;
            }
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
            written.write("bytes");
            written.close();
            batch.Add(file, dir.path());
        }
        EXPECT_EQ(batch.SyncAll(2), c.unsyncable < 0);
        // The batch starts again empty.
        EXPECT_TRUE(batch.SyncAll(1));
    }
}

// A new file gets the mode the process's mask gives, read without
// changing the mask for other threads; in a batch, as the mask stood when
// the batch made its first file.
TEST(DeferredFileSyncTest, NewFilesFollowTheProcessMask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const mode_t saved = ::umask(022);
    for (const bool batched : {false, true})
        for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(077)}) {
            ::umask(mask);
            DeferredFileSync batch;
            std::optional<DeferredFileSync::Scope> scope;
            if (batched)
                scope.emplace(batch);
            for (int i = 0; i < 2; ++i) {
                const QString path = dir.filePath(QStringLiteral("file%1-%2-%3").arg(mask, 0, 8).arg(batched).arg(i));
                ASSERT_TRUE(AtomicReplace::Write(path, "bytes"));
                struct stat info{};
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
                EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << std::oct << mask << " batched " << batched;
            }
            scope.reset();
            EXPECT_TRUE(batch.SyncAll(1));
            EXPECT_EQ(::umask(mask), mask);
        }
    ::umask(saved);
}

// A new file of a batch has no name until it is whole: while its bytes are
// written the folder shows nothing, neither the file nor a temporary.
// When another writer takes the name meanwhile, the write still ends with
// the new bytes under it, as a replace does.
TEST(DeferredFileSyncTest, ANewFileInABatchIsNamedOnlyOnceWhole)
{
    struct Case
    {
        const char* name;
        bool takenDuringWrite;
    };
    const Case cases[] = {{"the name stays free", false}, {"another writer takes the name", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("picture.png");
        const QByteArray bytes(20000, 'n');
        QStringList seen;
        int writes = 0;
        AtomicReplace::SetWriteHookForTest([&](int) {
            if (++writes > 1)
                return;
            seen = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            if (c.takenDuringWrite) {
                QFile other(path);
                ASSERT_TRUE(other.open(QIODevice::WriteOnly));
                other.write("the other writer's");
            }
        });
        DeferredFileSync batch;
        {
            const DeferredFileSync::Scope scope(batch);
            EXPECT_TRUE(AtomicReplace::Write(path, bytes));
        }
        AtomicReplace::SetWriteHookForTest({});
        EXPECT_EQ(seen, QStringList());
        EXPECT_EQ(ReadAll(path), bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"picture.png"});
        EXPECT_TRUE(batch.SyncAll(2));
    }
}

// A new file of a batch whose creation, writing or naming fails is not
// there afterwards, leaves nothing else behind, and the answer says so
// with the path.
TEST(DeferredFileSyncTest, ANewFileThatCannotBeWrittenLeavesNothing)
{
    for (const AtomicReplace::Step step :
         {AtomicReplace::Step::Create, AtomicReplace::Step::Write, AtomicReplace::Step::Rename}) {
        SCOPED_TRACE(int(step));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("page.html");
        DeferredFileSync batch;
        QString error;
        {
            const FailingStep failing(step);
            const DeferredFileSync::Scope scope(batch);
            EXPECT_FALSE(AtomicReplace::Write(path, "new page", &error));
        }
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        EXPECT_TRUE(batch.SyncAll(1));
    }
}
