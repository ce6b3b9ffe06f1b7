// Each application table written with SaveConfiguration under a key of the
// test's own and read back by a new instance with LoadConfiguration of that
// key: what the user changed comes back, and it comes from that key, not
// from the table's usual place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "settings/AppFillTables.h"
#include "settings/AppLineStyleTable.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "ui/AppFillTableBitmap.h"

namespace {

// The install registry's section "Pictures Elsewhere" naming the picture
// gallery's thumbnail root.
QByteArray InstallRegistry(const QString& thumbs)
{
    const QString name = QStringLiteral("BMTHUMBNAILROOTDIR");
    return (QStringLiteral("tessary-registry 1\nkey 18:Pictures Elsewhere\nstring %1:%2 %3:%4\n")
                .arg(name.size())
                .arg(name)
                .arg(thumbs.size())
                .arg(thumbs))
        .toUtf8();
}

// The user's folder and both registries of one row, put back afterwards;
// the picture gallery's install root is the row's folder "thumbs".
struct TableRun
{
    TableRun()
    {
        QFile file(dir.File(QStringLiteral("install.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(InstallRegistry(dir.File(QStringLiteral("thumbs"))));
        file.close();
        VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")),
                                            dir.File(QStringLiteral("install.txt")));
    }
    ~TableRun()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }
    TempDir dir;
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.File(QStringLiteral("config")).toUtf8()};
};

struct Row
{
    const char* name;
    std::function<void(TableRun&)> check;
};

// A stored gallery of fills or transparencies with one entry added.
template <typename Table>
Row GalleryRow(const char* name, std::function<std::unique_ptr<VorelGDI::CFill>()> added)
{
    return {name, [added](TableRun& run) {
                const CString key(run.dir.File(QStringLiteral("elsewhere/table.zip")));
                Table first;
                const int builtIn = first.GetCount();
                ASSERT_GT(builtIn, 0);
                const std::unique_ptr<VorelGDI::CFill> fill = added();
                ASSERT_EQ(first.Find(*fill), -1);
                first.Add(*fill);
                ASSERT_TRUE(first.SaveConfiguration(key));

                Table second;
                ASSERT_TRUE(second.LoadConfiguration(key));
                ASSERT_EQ(second.GetCount(), builtIn + 1);
                EXPECT_EQ(second.Find(*fill), builtIn);
                EXPECT_TRUE(second.HasSameEntries(first));
                Table usual;
                EXPECT_EQ(usual.Find(*fill), -1) << "the table's own file was written";
            }};
}

VorelGDI::ColourIntPairs RgbStops(DWORD first, DWORD second)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(1250, VorelGDI::CRGBColour(first, CString(), 0, 255));
    pairs.Add(3750, VorelGDI::CRGBColour(second, CString(), 0, 255));
    return pairs;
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
                const CString key(u"Pictures Elsewhere");
                QDir().mkpath(run.dir.File(QStringLiteral("thumbs/Stone")));
                AppFillTableBitmap first;
                ASSERT_TRUE(first.LoadConfiguration(key));
                ASSERT_EQ(first.GetCategoryCount(), 1);
                first.AddCategory(CString(u"Mine"));
                ASSERT_TRUE(first.SaveConfiguration(key));

                AppFillTableBitmap second;
                ASSERT_TRUE(second.LoadConfiguration(key));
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
    const std::vector<Row> rows = {
        GalleryRow<AppFillTableSolid>("solid colours",
                                      [] { return std::make_unique<VorelGDI::CFillSolid>(DWORD(0x0A0B0C)); }),
        GalleryRow<AppFillTableLinear>("linear gradients",
                                       [] {
                                           auto fill = std::make_unique<VorelGDI::CFillLinear>(
                                               RgbStops(0xFF, 0xFF00));
                                           fill->SetControlPoints(CPoint(0, 0), CPoint(500, 1000));
                                           return fill;
                                       }),
        GalleryRow<AppFillTableEllipse>("elliptical gradients",
                                        [] {
                                            auto fill = std::make_unique<VorelGDI::CFillEllipse>(
                                                RgbStops(0xFFFF, 0xFF0000));
                                            fill->SetControls(CPoint(1, 2), CPoint(1001, 2), CPoint(1, 1002));
                                            return fill;
                                        }),
        GalleryRow<AppFillTableConical>("conical gradients",
                                        [] {
                                            auto fill = std::make_unique<VorelGDI::CFillConical>(
                                                RgbStops(0x102030, 0x405060));
                                            fill->SetControls(CPoint(3, 4), CPoint(1003, 4));
                                            return fill;
                                        }),
        GalleryRow<AppTransTableSolid>("flat transparencies",
                                       [] { return std::make_unique<VorelGDI::CTransparencyFlat>(BYTE(3)); }),
        GalleryRow<AppTransTableGradient>("gradient transparencies",
                                          [] {
                                              VorelGDI::ColourIntPairs pairs;
                                              pairs.Add(1250, VorelGDI::CMonoColour(BYTE(255)));
                                              pairs.Add(3750, VorelGDI::CMonoColour(BYTE(255)));
                                              auto fill =
                                                  std::make_unique<VorelGDI::CTransparencyLinear>(pairs);
                                              fill->SetControlPoints(CPoint(0, 0), CPoint(700, 300));
                                              return fill;
                                          }),
        LineStyleRow(),
        BitmapRow(),
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableRun run;
        row.check(run);
    }
}

} // namespace
