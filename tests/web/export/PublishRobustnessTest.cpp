#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>
#include <memory>

#include "platform/common/files/AtomicReplace.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"

namespace {

const QStringList kPages = {QStringLiteral("index.html"), QStringLiteral("page2.html"),
                            QStringLiteral("page3.html")};

// The site built with the tag, saved into the file.
void SaveTextSite(const QString& path, const QString& tag)
{
    DornelDoc document;
    document.SetQuiet(true);
    BuildTextSiteDocument(document, tag);
    ASSERT_TRUE(document.SavePackageFile(CString(path)));
}

// Every file under the folder that is not hidden, with its bytes, by
// relative path.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// Opens the saved site afresh, as a user reopens it, and publishes it.
std::map<QString, QByteArray> PublishSavedSite(const QString& site, const QString& folder)
{
    DornelDoc document;
    document.SetQuiet(true);
    EXPECT_TRUE(document.OpenPackage(CString(site)));
    EXPECT_TRUE(PublishSiteOnAllCores(document, folder));
    return Snapshot(folder);
}

// The temporary files of writes under the folder, by relative path.
QStringList Temporaries(const QString& folder)
{
    QStringList found;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (AtomicReplace::IsTemporaryName(QFileInfo(path).fileName()))
            found << QDir(folder).relativeFilePath(path);
    }
    return found;
}

bool IsWholePage(const QByteArray& bytes)
{
    return bytes.trimmed().endsWith("</html>");
}

} // namespace

// A site opened from its file composes its text on the page writers; the
// fonts they make are used by the other writers and by later publishes,
// after the thread that made them has ended. Run under ThreadSanitizer too.
TEST(PublishThreadsTest, AReopenedSiteIsPublishedTwentyTimesOnAllCoresAlike)
{
    TempDir dir;
    const QString site = dir.File(QStringLiteral("site.tsy"));
    SaveTextSite(site, QStringLiteral("quay"));
    std::map<QString, QByteArray> first;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Every second round over the last publish, the others into an empty folder.
        const QString folder = dir.File(QStringLiteral("out%1").arg(round % 2 ? 0 : round));
        const std::map<QString, QByteArray> files = PublishSavedSite(site, folder);
        for (const QString& page : kPages) {
            ASSERT_TRUE(files.count(page)) << page.toStdString();
            EXPECT_TRUE(IsWholePage(files.at(page))) << page.toStdString();
        }
        if (round == 0) {
            first = files;
            for (const QString& page : kPages)
                EXPECT_TRUE(IsValidHtml401(QDir(folder).filePath(page))) << page.toStdString();
            EXPECT_TRUE(first.at(kPages[0]).contains("quay0")) << "the story's text is in the first page";
            EXPECT_TRUE(first.at(kPages[2]).contains("quay2"));
            continue;
        }
        EXPECT_EQ(files.size(), first.size());
        for (const auto& [name, bytes] : first) {
            const auto found = files.find(name);
            ASSERT_NE(found, files.end()) << name.toStdString();
            EXPECT_EQ(found->second, bytes) << name.toStdString();
        }
    }
}

// Pages that cannot be written make the publish fail, and the pages of
// the earlier publish stay as they were.
TEST(PublishKilledTest, APublishWhosePagesCannotBeWrittenFailsAndKeepsTheEarlierPages)
{
    TempDir dir;
    const QString site = dir.File(QStringLiteral("site.tsy"));
    SaveTextSite(site, QStringLiteral("quay"));
    const QString folder = dir.File(QStringLiteral("out"));
    const std::map<QString, QByteArray> before = PublishSavedSite(site, folder);
    DornelDoc document;
    document.SetQuiet(true);
    ASSERT_TRUE(document.OpenPackage(CString(site)));
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    const bool published = PublishSiteOnAllCores(document, folder);
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_FALSE(published);
    EXPECT_EQ(Snapshot(folder), before);
}

// A publish killed while it writes leaves every file under its real name
// whole: as the earlier publish wrote it, or as the new one does.
TEST(PublishKilledTest, APublishKilledAtAWriteLeavesEachFileOldOrNew)
{
    TempDir dir;
    const QString oldSite = dir.File(QStringLiteral("old.tsy"));
    const QString newSite = dir.File(QStringLiteral("new.tsy"));
    SaveTextSite(oldSite, QStringLiteral("old"));
    SaveTextSite(newSite, QStringLiteral("new"));
    const std::map<QString, QByteArray> newFiles = PublishSavedSite(newSite, dir.File(QStringLiteral("reference")));

    const auto run = [&](const QString& folder, int killAfter) {
        QProcess publisher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (killAfter > 0)
            env.insert(QStringLiteral("TESSARY_KILL_AFTER_WRITE"), QString::number(killAfter));
        publisher.setProcessEnvironment(env);
        publisher.start(QStringLiteral(TESSARY_SITE_PUBLISHER), {newSite, folder});
        EXPECT_TRUE(publisher.waitForFinished(300000));
        return std::make_tuple(publisher.exitStatus(), publisher.exitCode(),
                               publisher.readAllStandardOutput().trimmed().toInt());
    };
    // A whole publish in the child says how many writes it makes, and
    // that it writes what the publish here wrote.
    const auto [status, code, writes] = run(dir.File(QStringLiteral("whole")), 0);
    ASSERT_EQ(status, QProcess::NormalExit);
    ASSERT_EQ(code, 0);
    ASSERT_GT(writes, 10) << "the publish must be more than a few writes for the kills to mean anything";
    EXPECT_EQ(Snapshot(dir.File(QStringLiteral("whole"))), newFiles);

    int leftovers = 0;
    for (const int n : {1, 10, writes / 2, writes - 1}) {
        SCOPED_TRACE(n);
        const QString folder = dir.File(QStringLiteral("site%1").arg(n));
        const std::map<QString, QByteArray> oldFiles = PublishSavedSite(oldSite, folder);
        for (const QString& page : kPages)
            ASSERT_NE(oldFiles.at(page), newFiles.at(page)) << page.toStdString();

        const auto [killedStatus, unusedCode, unusedWrites] = run(folder, n);
        EXPECT_EQ(killedStatus, QProcess::CrashExit);
        const std::map<QString, QByteArray> after = Snapshot(folder);
        int oldPages = 0;
        for (const auto& [name, bytes] : after) {
            const auto old = oldFiles.find(name);
            const auto now = newFiles.find(name);
            const bool isOld = old != oldFiles.end() && old->second == bytes;
            const bool isNew = now != newFiles.end() && now->second == bytes;
            EXPECT_TRUE(isOld || isNew) << name.toStdString() << " is neither the old file nor the new one ("
                                        << bytes.size() << " bytes)";
            if (kPages.contains(name)) {
                EXPECT_TRUE(IsWholePage(bytes)) << name.toStdString();
                oldPages += isOld && !isNew;
            }
        }
        for (const QString& page : kPages)
            EXPECT_TRUE(after.count(page)) << page.toStdString() << " went";
        if (n <= 10)
            EXPECT_GT(oldPages, 0) << "the kill came after every page was written";

        // The next publish into the folder takes away what the killed one
        // left under temporary names, and nothing of the user's.
        leftovers += int(Temporaries(folder).size());
        const QString notes = QDir(folder).filePath(QStringLiteral(".index.html.notes"));
        QFile user(notes);
        ASSERT_TRUE(user.open(QIODevice::WriteOnly));
        user.write("the user's");
        user.close();
        const std::map<QString, QByteArray> again = PublishSavedSite(newSite, folder);
        for (const QString& page : kPages)
            EXPECT_EQ(again.at(page), newFiles.at(page)) << page.toStdString();
        EXPECT_EQ(Temporaries(folder), QStringList());
        EXPECT_TRUE(QFile::exists(notes));
    }
    EXPECT_GT(leftovers, 0) << "a kill in the middle of a write leaves its temporary file";
}
