/*
 * Checks work the program does outside direct commands: previews made in idle time, the preview
 * folders on disk, and the loading of a localisation pack. The idle test moves ModelClock by hand
 * and calls OnIdle itself, so it never waits for real time. The other two put files into the
 * test's folder or the installation path and look at what the program leaves, removes or reads.
 * The model clock and the current folder are shared by the whole process, so they are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/ModelClock.h"
#include "model/Spread.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/ResourceStrings.h"
#include "support/PreviewRecorder.h"

TEST(IdleTest, OneUnitPerCallTheFirstDocumentFirstAndNothingAtCountZero)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    app->OnFileNew();
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 2u);
    auto* first = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments()[0]);
    auto* second = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments()[1]);
    ModelClock::SetTime(ModelClock::Now());
    PreviewLog log;
    std::vector<const DrawObject*> firsts, seconds;
    // Shapes are added alternately, the second site's first: s1, f1, s2, f2. The expected order
    // f1, f2, s1, s2 therefore cannot come from mere creation order.
    for (int i = 0; i < 2; ++i) {
        for (DornelDoc* doc : {second, first}) {
            auto* shape = new RecordingPreviewShape(log);
            doc->GetSpread(0)->GetNextLayer()->AppendChild(shape);
            (doc == first ? firsts : seconds).push_back(shape);
        }
    }
    ModelClock::Advance(1000);

    // True asks for more idle calls although no preview was made yet.
    EXPECT_TRUE(app->OnIdle(0));
    EXPECT_TRUE(log.made.empty()) << "count 0 runs no document's work";
    long count = 1;
    // OnIdle returns false once no work is left. The limit of 10000 stops a run that never
    // finishes, and the assertion after it tells the two endings apart.
    while (app->OnIdle(count) && count < 10000)
        ++count;
    ASSERT_LT(count, 10000);
    std::vector<const DrawObject*> order;
    for (const auto& made : log.made)
        order.push_back(made.first);
    // All of the first site's previews come before any of the second's.
    std::vector<const DrawObject*> expected = firsts;
    expected.insert(expected.end(), seconds.begin(), seconds.end());
    EXPECT_EQ(order, expected);
    // A further call must not find new work once everything is done.
    EXPECT_FALSE(app->OnIdle(count + 1));
    ModelClock::Reset();
    app->ExitInstance();
}

TEST(IdleTest, PreviewFoldersArePrivateAndEmptiedWithoutFollowingLinks)
{
    AppTestEnvironment env;
    const QString outside = env.m_dir.File(QStringLiteral("outside"));
    QDir().mkpath(outside);
    QFile keep(outside + QStringLiteral("/keep.txt"));
    keep.open(QIODevice::WriteOnly);
    keep.close();

    ASSERT_TRUE(DornelApp::ResetPreviewFolders());
    const QString root = DornelApp::PreviewFolderRoot();
    EXPECT_TRUE(root.startsWith(env.m_dir.Path())) << "under the user's own cache folder";
    // lstat does not follow links, so the mode read is that of the root itself. The mask 0777
    // drops the file type bits, and 0700 leaves access to the owner alone.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(root).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QString preview = root + QLatin1Char('/') + LoadResStringWithPlaceholders(7123).ToQString();
    ASSERT_TRUE(QDir(preview).exists());
    // An ordinary file and a link to a folder are both planted, so the second reset has to remove
    // each kind.
    QFile old(preview + QStringLiteral("/old.html"));
    old.open(QIODevice::WriteOnly);
    old.close();
    ASSERT_TRUE(QFile::link(outside, preview + QStringLiteral("/link")));

    ASSERT_TRUE(DornelApp::ResetPreviewFolders());
    EXPECT_TRUE(QDir(preview).isEmpty()) << "emptied";
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep.txt"))) << "a link's target is left alone";
}

TEST(IdleTest, TheLocalisationPackIsReadOnlyFromTheInstallation)
{
    AppTestEnvironment env;
    const QString pack = DornelApp::LocalisationPackPath();
    // The test later writes and removes a pack at this very path, so it must not begin with one
    // there.
    ASSERT_FALSE(QFile::exists(pack));
    // A pack where the program was started from is not the installation's.
    const QString here = QDir::currentPath();
    QDir::setCurrent(env.m_dir.Path());
    QFile stray(env.m_dir.File(QStringLiteral("TessaryLoc.tsv")));
    stray.open(QIODevice::WriteOnly);
    stray.write("5508\tStray\n");
    stray.close();
    {
        auto app = env.MakeApp({QStringLiteral("/Embedding")});
        EXPECT_TRUE(app->InitInstance());
        EXPECT_FALSE(app->IsLocalisationLoaded());
        EXPECT_EQ(LoadResString(5508), CString(u"Standard"));
        app->ExitInstance();
    }
    QDir::setCurrent(here);

    QDir().mkpath(QFileInfo(pack).absolutePath());
    QFile installed(pack);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    // The pack holds a tab between id and text. The doubled backslash writes a backslash and an n,
    // two characters that loading turns into one line break.
    installed.write("# test pack\n5508\tNormal\\nBar\n");
    installed.close();
    {
        auto app = env.MakeApp({QStringLiteral("/Embedding")});
        EXPECT_TRUE(app->InitInstance());
        EXPECT_TRUE(app->IsLocalisationLoaded());
        EXPECT_EQ(LoadResString(5508), CString(u"Normal\nBar"));
        EXPECT_EQ(LoadResString(5506), CString(u"Standard Objects")) << "the rest is the program's own";
        app->ExitInstance();
    }
    // The file goes after the app has exited; the string must be back to the built-in one by then.
    QFile::remove(pack);
    EXPECT_EQ(LoadResString(5508), CString(u"Standard")) << "exit unloads the pack";
}
