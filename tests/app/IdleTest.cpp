#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

#include <sys/stat.h>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/ResourceStrings.h"

namespace {

// Records which spreads got their preview, in order.
class RecordingPreviews : public IDocumentDialogs
{
public:
    RecordingPreviews() { IDocumentDialogs::Set(this); }
    ~RecordingPreviews() override { IDocumentDialogs::Set(nullptr); }

    bool AskPackageOptions(int&, bool) override { return false; }
    int ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>&, bool&) override { return 0; }
    bool HasSpreadPreview(const Spread& spread) const override { return m_made.count(&spread) != 0; }
    bool MakeSpreadPreview(Spread& spread, int /*dpi*/) override
    {
        m_made.insert(&spread);
        m_order.push_back(&spread);
        return true;
    }

    std::set<const Spread*> m_made;
    std::vector<const Spread*> m_order;
};

bool BelongsTo(DornelDoc& doc, const Spread* spread)
{
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        if (doc.GetSpread(i) == spread)
            return true;
    for (int i = 0; i < doc.GetMasterSpreadCount(); ++i)
        if (doc.GetMasterSpread(i) == spread)
            return true;
    return doc.GetSpecialSpread(0) == spread;
}

} // namespace

TEST(IdleTest, OneUnitPerCallTheFirstDocumentFirstAndNothingAtCountZero)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    app->OnFileNew();
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 2u);
    auto* first = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments()[0]);
    auto* second = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments()[1]);
    RecordingPreviews previews;

    EXPECT_TRUE(app->OnIdle(0));
    EXPECT_TRUE(previews.m_order.empty()) << "count 0 runs no document's work";

    long count = 1;
    while (app->OnIdle(count) && count < 200)
        ++count;
    ASSERT_LT(count, 200);
    ASSERT_GE(previews.m_order.size(), 2u);
    EXPECT_EQ(static_cast<long>(previews.m_order.size()), count - 1) << "one unit of work per idle call";
    // All of the first site's previews come before any of the second's.
    size_t switchAt = 0;
    while (switchAt < previews.m_order.size() && BelongsTo(*first, previews.m_order[switchAt]))
        ++switchAt;
    EXPECT_GT(switchAt, 0u);
    for (size_t i = switchAt; i < previews.m_order.size(); ++i)
        EXPECT_TRUE(BelongsTo(*second, previews.m_order[i])) << i;
    EXPECT_FALSE(app->OnIdle(count + 1));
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
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(root).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QString preview = root + QLatin1Char('/') + LoadResStringWithPlaceholders(7123).ToQString();
    ASSERT_TRUE(QDir(preview).exists());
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
    QFile::remove(pack);
    EXPECT_EQ(LoadResString(5508), CString(u"Standard")) << "exit unloads the pack";
}
