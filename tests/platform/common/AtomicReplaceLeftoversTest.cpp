/*
 * Fills one folder with fresh, old, locked and look-alike names and checks which of them
 * AtomicReplace removes for a single target. The steps build on each other: the pass with an age
 * limit takes the old temporary, the pass without one takes the fresh one, and the locked one goes
 * only in the final write, once its lock is released. Each expected count therefore depends on
 * what the steps before it left in the folder.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/common/files/AtomicReplace.h"

namespace {

QString Touch(const QDir& dir, const QString& name, qint64 ageSeconds = 0)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("left");
    // The bytes must reach the file before its time is set back; written at close instead, they
    // would set the time to now and the file would no longer look old.
    file.flush();
    if (ageSeconds > 0)
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    return path;
}

// Only the target's own temporaries go, and only those no living write holds
// and old enough; every other name stays.
TEST(AtomicReplaceLeftovers, OnlyTheTargetsOwnDeadTemporariesGo)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    const QString target = dir.filePath(QStringLiteral("site.tsy"));
    const QString dead = Touch(dir, QStringLiteral(".site.tsy.tessary-Ab12Cd"));
    const QString old = Touch(dir, QStringLiteral(".site.tsy.tessary-zzzzzz"), 3 * 24 * 3600);
    // Each name misses the pattern in one place: another target, seven characters for six, a
    // hyphen among the six, no leading dot, no "tessary-" part, and last the target itself.
    const QStringList others = {Touch(dir, QStringLiteral(".other.tsy.tessary-Ab12Cd")), Touch(dir, QStringLiteral(".site.tsy.tessary-Ab12Cd7")),
                                Touch(dir, QStringLiteral(".site.tsy.tessary-Ab-2Cd")), Touch(dir, QStringLiteral("site.tsy.tessary-Ab12Cd")),
                                Touch(dir, QStringLiteral(".site.tsy.Ab12Cd")), Touch(dir, QStringLiteral("site.tsy"))};
    const QString held = Touch(dir, QStringLiteral(".site.tsy.tessary-HELD00"));
    // A flock lock belongs to the open file, not to the process, so this descriptor can play the
    // living writer although the removal runs in the same process.
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const QString outside = Touch(dir, QStringLiteral("outside"));
    // The link's name fits the pattern, yet neither the link nor the file it points to may go.
    ASSERT_TRUE(QFile::link(outside, dir.filePath(QStringLiteral(".site.tsy.tessary-LINK00"))));

    // Start-up's rule: a day old.
    EXPECT_EQ(AtomicReplace::RemoveLeftoversOf(target, 24 * 3600), 1);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(dead));
    // A save's rule: any age.
    EXPECT_EQ(AtomicReplace::RemoveLeftoversOf(target), 1);
    EXPECT_FALSE(QFile::exists(dead));
    for (const QString& other : others)
        EXPECT_TRUE(QFile::exists(other)) << other.toStdString();
    EXPECT_TRUE(QFile::exists(held)) << "a write still going keeps its temporary";
    // isSymLink looks at the link itself, where QFile::exists would follow it and answer for the
    // file behind it.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".site.tsy.tessary-LINK00"))).isSymLink());
    EXPECT_TRUE(QFile::exists(outside));
    ::close(holder);

    // A write asked to clean up does, and leaves none of its own.
    AtomicReplace::Options options;
    // Closing the descriptor released the lock, so the held temporary now counts as dead and this
    // write has to remove it.
    options.removeLeftovers = true;
    ASSERT_TRUE(AtomicReplace::Write(target, "new", options));
    EXPECT_FALSE(QFile::exists(held));
    for (const QString& other : others)
        EXPECT_TRUE(QFile::exists(other)) << other.toStdString();
}

} // namespace
