// Each application table written with SaveConfiguration under a key of the
// test's own and read back by a new instance with LoadConfiguration of that
// key: what the user changed comes back, and it comes from that key, not
// from the table's usual place.
#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/lines/CLineStyleDashed.h"
#include "settings/AppLineStyleTable.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedRegistryFiles.h"
#include "support/StoredGalleries.h"
#include "support/TempDir.h"
#include "ui/AppFillTableBitmap.h"

namespace {

const CString kPicturesKey(u"Pictures Elsewhere");

// One row's user folder and registries; the install registry's section
// kPicturesKey names the row's folder "thumbs" as the picture gallery's
// thumbnail root.
struct TableRun
{
    TempDir dir;
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.File(QStringLiteral("config")).toUtf8()};
    ScopedRegistryFiles registry{[this](VCRegistry& install) {
        install.Set(kPicturesKey, CString(u"BMTHUMBNAILROOTDIR"),
                    CString(dir.File(QStringLiteral("thumbs"))));
    }};
};

struct Row
{
    const char* name;
    std::function<void(TableRun&)> check;
};

// A stored gallery of fills or transparencies with one entry added.
Row GalleryRow(const StoredGallery& gallery)
{
    return {gallery.name, [gallery](TableRun& run) {
                const CString key(run.dir.File(QStringLiteral("elsewhere/table.zip")));
                const std::unique_ptr<FillTable> first = gallery.make();
                const int builtIn = first->GetCount();
                ASSERT_GT(builtIn, 0);
                const std::unique_ptr<VorelGDI::CFill> fill = gallery.added();
                ASSERT_EQ(first->Find(*fill), -1);
                first->Add(*fill);
                ASSERT_TRUE(StoredGallery::Store(*first).SaveConfiguration(key));

                const std::unique_ptr<FillTable> second = gallery.make();
                ASSERT_TRUE(StoredGallery::Store(*second).LoadConfiguration(key));
                ASSERT_EQ(second->GetCount(), builtIn + 1);
                EXPECT_EQ(second->Find(*fill), builtIn);
                EXPECT_TRUE(second->HasSameEntries(*first));
                const std::unique_ptr<FillTable> usual = gallery.make();
                EXPECT_EQ(usual->Find(*fill), -1) << "the table's own file was written";
            }};
}

Row LineStyleRow()
{
    return {"line styles", [](TableRun&) {
                const CString key(u"Line Styles Elsewhere");
                AppLineStyleTable first;
                first.LoadDefaultConfiguration();
                first.RemoveAt(3);
                auto* dashed = new VorelGDI::CLineStyleDashed(4500);
                dashed->SetSegmentSpacing({10, 20, 30, 40});
                first.Add(dashed);
                ASSERT_TRUE(first.SaveConfiguration(key));

                AppLineStyleTable second;
                ASSERT_TRUE(second.LoadConfiguration(key));
                EXPECT_TRUE(second == first);
                AppLineStyleTable usual;
                usual.LoadDefaultConfiguration();
                EXPECT_FALSE(usual == first) << "the table's own value was written";
            }};
}

// The gallery of pictures is its folders: a category the user adds is a
// folder, which a new instance lists again; the install roots come from
// the key's section.
Row BitmapRow()
{
    return {"picture fills", [](TableRun& run) {
                QDir().mkpath(run.dir.File(QStringLiteral("thumbs/Stone")));
                AppFillTableBitmap first;
                ASSERT_TRUE(first.LoadConfiguration(kPicturesKey));
                ASSERT_EQ(first.GetCategoryCount(), 1);
                first.AddCategory(CString(u"Mine"));
                ASSERT_TRUE(first.SaveConfiguration(kPicturesKey));

                AppFillTableBitmap second;
                ASSERT_TRUE(second.LoadConfiguration(kPicturesKey));
                ASSERT_EQ(second.GetCategoryCount(), 2);
                EXPECT_EQ(second.GetCategoryName(0), CString(u"Stone"));
                EXPECT_EQ(second.GetCategoryName(1), CString(u"Mine"));
                AppFillTableBitmap usual;
                usual.LoadDefaultConfiguration();
                for (int i = 0; i < usual.GetCategoryCount(); ++i)
                    EXPECT_NE(usual.GetCategoryName(i), CString(u"Stone")) << "the roots are the key's alone";
            }};
}

TEST(StoredTables, EachTableComesBackFromTheKeyItWasSavedUnder)
{
    std::vector<Row> rows;
    for (const StoredGallery& gallery : StoredGalleries())
        rows.push_back(GalleryRow(gallery));
    rows.push_back(LineStyleRow());
    rows.push_back(BitmapRow());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableRun run;
        row.check(run);
    }
}

} // namespace
