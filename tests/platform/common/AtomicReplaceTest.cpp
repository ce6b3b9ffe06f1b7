#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/common/files/AtomicReplace.h"

namespace {

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct ResetHook
{
    ~ResetHook() { AtomicReplace::SetWriteHookForTest({}); }
};

} // namespace

// A writer's sibling, seen while it is written, has the temporary name;
// left without its writer it is removed, while a sibling whose write is
// under way stays and the write ends well.
TEST(AtomicReplaceTest, LeftoversOfKilledWritesGoAndWritesUnderWayStay)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.html"));
    const ResetHook reset;
    QStringList seen;
    int removedDuringWrite = -1;
    AtomicReplace::SetWriteHookForTest([&](int) {
        seen = Entries(dir.path());
        removedDuringWrite = AtomicReplace::RemoveLeftovers(dir.path());
    });
    ASSERT_TRUE(AtomicReplace::Write(target, "new page"));
    AtomicReplace::SetWriteHookForTest({});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(AtomicReplace::IsTemporaryName(seen.front())) << seen.front().toStdString();
    EXPECT_EQ(removedDuringWrite, 0) << "the write under way keeps its sibling";
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("new page"));

    // The sibling of a writer that died, under the same name.
    Put(dir.filePath(seen.front()), "half a pa");
    EXPECT_EQ(AtomicReplace::RemoveLeftovers(dir.path()), 1);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("page.html")});
}

// Only the temporary siblings go: hidden files of the user's, names that
// are nearly temporary ones, folders and links stay, and so do siblings
// in sub-folders.
TEST(AtomicReplaceTest, RemovingLeftoversLeavesEveryOtherFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QStringList kept = {QStringLiteral(".htaccess"),
                              QStringLiteral(".index.html.backup"),
                              QStringLiteral(".index.html.abcdef"),
                              QStringLiteral("index.html.tessary-Ab12Cd"),
                              QStringLiteral(".index.html.tessary-Ab12"),
                              QStringLiteral(".index.html.tessary-Ab12Cd7"),
                              QStringLiteral(".index.html.tessary-Ab_2Cd")};
    for (const QString& name : kept)
        Put(QDir(folder).filePath(name), "user's");
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral(".sub.tessary-Ab12Cd")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("more")));
    Put(QDir(folder).filePath(QStringLiteral("more/.page.html.tessary-Ab12Cd")), "half");
    Put(dir.filePath(QStringLiteral("linked")), "linked");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("linked")), QDir(folder).filePath(QStringLiteral(".l.tessary-Ab12Cd"))));
    for (const QString& name : kept)
        EXPECT_FALSE(AtomicReplace::IsTemporaryName(name)) << name.toStdString();
    const QStringList before = Entries(folder);

    EXPECT_EQ(AtomicReplace::RemoveLeftovers(folder), 0);
    EXPECT_EQ(Entries(folder), before);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("more/.page.html.tessary-Ab12Cd"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("linked"))));
    EXPECT_EQ(AtomicReplace::RemoveLeftovers(dir.filePath(QStringLiteral("missing"))), 0);
}
