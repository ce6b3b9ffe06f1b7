#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#include "document/DornelDoc.h"
#include "platform/common/VCCloakroom.h"
#include "platform/mfc/COleDateTime.h"
#include "support/TempDir.h"
#include "support/document/PackageDocument.h"

namespace {

// Whether this process holds the file open.
bool HeldOpen(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    return false;
}

// The bytes this process has read through read calls so far.
qint64 BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

// A package with no embedded file waiting in it is read once (the bytes read
// while opening it are its size), once open the document holds nothing of
// the file (no second opening to keep it), and
// what it saves opens to a document that saves the same members, byte for
// byte (but the summary, whose revision rises with every save).
TEST(PackageReadOnce, APackageWithNothingWaitingIsNotOpenedAgainAndSavesTheSame)
{
    TempDir dir;
    const QString first = dir.File(QStringLiteral("first.tsy"));
    const QString second = dir.File(QStringLiteral("second.tsy"));
    const QString third = dir.File(QStringLiteral("third.tsy"));
    COleDateTime::SetClock([] { return QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC); });
    struct Restore
    {
        ~Restore() { COleDateTime::SetClock({}); }
    } restore;
    {
        DornelDoc document;
        BuildPackageDocument(document, 8, QStringLiteral("once"));
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(first)));
    }
    {
        // The first open in a process reads files of its own (formats, settings).
        DornelDoc warm;
        warm.SetQuiet(true);
        ASSERT_TRUE(warm.OpenPackage(CString(first)));
    }
    const auto openAndSave = [](const QString& from, const QString& to) {
        DornelDoc opened;
        opened.SetQuiet(true);
        const qint64 readBefore = BytesReadSoFar();
        ASSERT_TRUE(opened.OpenPackage(CString(from)));
        const qint64 read = BytesReadSoFar() - readBefore;
        const qint64 size = QFileInfo(from).size();
        ASSERT_GE(readBefore, 0);
        EXPECT_LE(read, size + size / 20) << "read " << read << " bytes of a package of " << size;
        ASSERT_NE(opened.GetCloakroom(), nullptr);
        EXPECT_FALSE(opened.GetCloakroom()->IsGripped());
        EXPECT_FALSE(HeldOpen(from)) << "the opened package is held open again";
        ASSERT_TRUE(opened.SavePackageFile(CString(to)));
        EXPECT_FALSE(HeldOpen(to));
    };
    openAndSave(first, second);
    openAndSave(second, third);

    const auto before = PackageMembers(second);
    const auto after = PackageMembers(third);
    ASSERT_GT(before.size(), 2u);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].first, before[i].first);
        if (before[i].first != QLatin1String("summary.xml"))
            EXPECT_TRUE(after[i].second == before[i].second) << before[i].first.toStdString();
    }
}
