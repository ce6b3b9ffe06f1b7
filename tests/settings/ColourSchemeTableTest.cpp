/*
 * Runs the application's colour scheme table against a scheme file in a temporary folder and
 * records the update hints it sends. SchemeFiles redirects the registry and names the scheme file
 * there, so it has to exist before a table looks for its file. Several tables made one after
 * another on the same SchemeFiles play the part of successive program runs. HintRecorder takes the
 * place of the global hint target, and Named makes small schemes that differ in name and red
 * value.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <vector>

#include "model/ColourScheme.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/ColourSchemeHint.h"
#include "settings/UpdateHint.h"
#include "support/TempDir.h"

namespace {

// The user's registry in a folder of the test's own, naming the scheme file.
class SchemeFiles
{
public:
    SchemeFiles()
    {
        // The files are switched first, so that the directory entry set next goes into the test's
        // own registry and not into the user's.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), m_dir.File(QStringLiteral("install.txt")));
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"ColourSchemes"),
                                                       CString(SchemeFile()));
    }
    ~SchemeFiles()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString SchemeFile() const { return m_dir.File(QStringLiteral("schemes.zip")); }

private:
    TempDir m_dir;
};

// Every global hint the table sends.
class HintRecorder : public IUpdateHintTarget
{
public:
    // The target is one global pointer. The destructor clears it, so no hint can reach a recorder
    // that is gone.
    HintRecorder() { SetUpdateHintTarget(this); }
    ~HintRecorder() override { SetUpdateHintTarget(nullptr); }
    // The values are copied out during the call, because the test looks at them only after the
    // table has finished. A hint that is no ColourSchemeHint is noted with -1 for kind and index,
    // which the comparison would then show.
    bool OnCmdMsg(UINT, int, void* extra) override
    {
        const auto* update = static_cast<UpdateHint*>(extra);
        const auto* hint = dynamic_cast<const ColourSchemeHint*>(update->GetObject());
        seen.push_back({update->GetHint(), hint ? hint->GetKind() : -1, hint ? hint->GetIndex() : -1,
                        hint ? hint->GetScheme()->GetName() : CString()});
        return true;
    }
    struct Seen
    {
        int hint, kind, index;
        CString name;
    };
    std::vector<Seen> seen;
};

// Sets the Main colour alone; the red part is what a test reads back to recognise the scheme.
Kernel::CPtr<ColourScheme> Named(const char16_t* name, BYTE red)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(name));
    const VorelGDI::CRGBColour colour(red, 20, 30, 255);
    scheme->SetColour(ColourScheme::Main, &colour);
    return scheme;
}

} // namespace

// Without a file the table holds the built-in scheme alone, found by name
// in any case.
TEST(ColourSchemeTableTest, MissingFileGivesTheBuiltInScheme)
{
    SchemeFiles files;
    AppColourSchemeTable table;
    // A table just made reports that it is not loaded, yet the count asked for next already
    // includes the built-in scheme.
    EXPECT_FALSE(table.IsLoaded());
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetAt(0)->GetName(), CString(u"Atlantis"));
    EXPECT_EQ(table.FindByName(CString(u"atlantis")), 0);
    EXPECT_EQ(table.FindByName(CString(u"Nowhere")), -1);
    EXPECT_EQ(table.GetByName(CString(u"Nowhere")), nullptr);
    const struct
    {
        UINT index;
        QRgb rgb;
    } colours[] = {{0, qRgb(0, 0, 0)},       {1, qRgb(255, 0, 0)},    {4, qRgb(255, 255, 255)},
                   {5, qRgb(10, 33, 255)},   {8, qRgb(0, 0, 255)},    {10, qRgb(255, 255, 255)}};
    for (const auto& c : colours)
        EXPECT_EQ(table.GetAt(0)->GetColour(c.index)->ToQColor().rgb(), c.rgb) << c.index;
}

// What was added is there after the next start; a table never used writes
// nothing, so the user's file survives.
TEST(ColourSchemeTableTest, SavedSchemesComeBackAndAnUnusedTableWritesNothing)
{
    SchemeFiles files;
    {
        AppColourSchemeTable unused;
        EXPECT_FALSE(unused.SaveDefaultConfiguration());
        EXPECT_FALSE(QFile::exists(files.SchemeFile()));
    }
    {
        // The block ends the first table's life before the next one reads the file, as between two
        // runs.
        AppColourSchemeTable table;
        table.Append(*Named(u"Harbour", 200), false);
        EXPECT_TRUE(table.SaveDefaultConfiguration());
    }
    AppColourSchemeTable reread;
    // The saved file holds the built-in scheme as well: it stays at 0 and the added one follows at
    // 1.
    ASSERT_EQ(reread.GetCount(), 2);
    EXPECT_EQ(reread.GetAt(1)->GetName(), CString(u"Harbour"));
    EXPECT_EQ(reread.GetAt(1)->GetColour(ColourScheme::Main)->ToQColor().red(), 200);
    {
        // Opening for writing empties the file first, and the end of the block closes it, so the
        // new bytes are on disk before the next table reads them.
        QFile damaged(files.SchemeFile());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a package");
    }
    AppColourSchemeTable fallback;
    ASSERT_EQ(fallback.GetCount(), 1);
    EXPECT_EQ(fallback.GetAt(0)->GetName(), CString(u"Atlantis"));
}

TEST(ColourSchemeTableTest, ChangesAreToldToEveryDocument)
{
    SchemeFiles files;
    AppColourSchemeTable table;
    // The count is taken before the recorder exists, so whatever the table does to fill itself is
    // not recorded, and three changes must give exactly three hints.
    ASSERT_EQ(table.GetCount(), 1);
    HintRecorder hints;
    table.Append(*Named(u"Two", 1), true);
    table.Replace(1, *Named(u"Three", 2));
    table.Remove(0);
    ASSERT_EQ(hints.seen.size(), 3u);
    // Append and Replace both send kind 1 with the new scheme, and Remove sends kind 2 with the
    // scheme taken out. After the append the table is Atlantis, Two; Replace turns index 1 into
    // Three; Remove(0) then names Atlantis, which is no longer in the table.
    const struct
    {
        int kind, index;
        const char16_t* name;
    } expected[] = {{1, 1, u"Two"}, {1, 1, u"Three"}, {2, 0, u"Atlantis"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hints.seen[i].hint, 24);
        EXPECT_EQ(hints.seen[i].kind, expected[i].kind) << i;
        EXPECT_EQ(hints.seen[i].index, expected[i].index) << i;
        EXPECT_EQ(hints.seen[i].name, CString(expected[i].name)) << i;
    }
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetAt(0)->GetName(), CString(u"Three"));
    // The table keeps copies, not the caller's scheme.
    Kernel::CPtr<ColourScheme> mine = Named(u"Mine", 3);
    table.Append(*mine, true);
    // Three moved down to index 0 when Atlantis went, so the appended scheme is at 1. Different
    // pointers mean that later changes to the caller's scheme do not reach the table.
    EXPECT_NE(table.GetAt(1), mine.get());
}
