// The printers' manual duplex records: the setup table, lookups, and the
// store kept in the registry (defaults left out, older records converted).
#include <gtest/gtest.h>

#include "platform/common/VCRegistry.h"
#include "print/CManualDuplexPrinterSettings.h"
#include "print/CManualDuplexPrinterStore.h"
#include "support/TempDir.h"

namespace {

struct Values
{
    int feed, edge, face, rotation, order;
    bool operator==(const Values&) const = default;
};

Values Of(const CManualDuplexPrinterSettings& record)
{
    return {record.m_nFeed, record.m_nEdge, record.m_nFace, record.m_nRotation, record.m_nOrder};
}

void PrintTo(const Values& v, std::ostream* out)
{
    *out << "feed " << v.feed << " edge " << v.edge << " face " << v.face << " rotation " << v.rotation
         << " order " << v.order;
}

const CString kKey(u"ManualDuplexSettings");

} // namespace

TEST(ManualDuplexStore, TheSetupAnswersGiveTheRecord)
{
    struct Case
    {
        int feed, edge, corner, side;
        Values expected;
    };
    const Case cases[] = {
        // Bottom feed, long edge, printed side up, number 1.
        {0, 0, 0, 0, {0, 0, 0, 1, 1}},
        {0, 0, 0, 1, {0, 0, 0, 1, 0}},
        {1, 1, 1, 0, {1, 1, 1, 1, 0}},
        {1, 0, 1, 1, {1, 0, 1, 1, 1}},
        {0, 1, 2, 0, {0, 1, 0, 0, 1}},
        {0, 1, 2, 1, {0, 1, 0, 0, 0}},
        {1, 1, 3, 0, {1, 1, 1, 0, 0}},
        // Number 4 with the first side printed face down.
        {1, 1, 3, 1, {1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        CManualDuplexPrinterSettings record;
        record.SetFromSetup(c.feed, c.edge, c.corner, c.side);
        EXPECT_EQ(Of(record), c.expected) << "corner " << c.corner << " side " << c.side;
    }
}

TEST(ManualDuplexStore, FindCreatesARecordOnlyWhenAsked)
{
    VCRegistry registry(0);
    CManualDuplexPrinterStore store(&registry);
    EXPECT_EQ(store.Find(CString(u"Office"), false), nullptr);
    CManualDuplexPrinterSettings* created = store.Find(CString(u"Office"), true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Of(*created), (Values{1, 1, 1, 1, 0}));
    EXPECT_EQ(store.Find(CString(u"Office"), false), created);
    EXPECT_EQ(store.Find(CString(u"office"), false), created) << "case ignored, as the registry's keys";
}

// Two spellings of one printer name differing only in case land in one
// registry key; they must be one record, or the later setup is lost on the
// next read of the file.
TEST(ManualDuplexStore, NamesDifferingInCaseAreOnePrinter)
{
    TempDir dir;
    const QString file = dir.File(QStringLiteral("user.txt"));
    {
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(file));
        CManualDuplexPrinterStore store(&registry);
        store.SetPrinterSettings(CString(u"Office Laser"), 0, 0, 0, 0);
        store.SetPrinterSettings(CString(u"OFFICE LASER"), 1, 3, 1, 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(registry.GetKeyList(kKey).size(), 1u);
    }
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Open(file));
    CManualDuplexPrinterStore store(&registry);
    for (const char16_t* name : {u"Office Laser", u"OFFICE LASER", u"office laser"}) {
        const CManualDuplexPrinterSettings* record = store.Find(CString(name), false);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(Of(*record), (Values{1, 1, 1, 0, 1})) << "the later setup stands";
    }
}

// Saved and read back by a new store on the same file: a record of
// defaults stores no values and still comes back, names that hold the key
// separator stay one printer.
TEST(ManualDuplexStore, RecordsSurviveAReadOfTheFile)
{
    TempDir dir;
    const QString file = dir.File(QStringLiteral("user.txt"));
    {
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(file));
        CManualDuplexPrinterStore store(&registry);
        store.Find(CString(u"Plain"), true);
        store.SetPrinterSettings(CString(u"\\\\server\\laser 100%"), 1, 3, 0, 0);
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(registry.GetValueNameList(CString(u"ManualDuplexSettings\\Plain")).empty())
            << "defaults are left out";
    }
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Open(file));
    CManualDuplexPrinterStore store(&registry);
    const CManualDuplexPrinterSettings* plain = store.Find(CString(u"Plain"), false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Of(*plain), (Values{1, 1, 1, 1, 0}));
    const CManualDuplexPrinterSettings* shared = store.Find(CString(u"\\\\server\\laser 100%"), false);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(Of(*shared), (Values{0, 0, 1, 0, 1}));
    EXPECT_EQ(registry.GetKeyList(kKey).size(), 2u);
}

// A record of the older form (the corner and a side mark) reads as set up
// from the bottom with that corner, and is written in the new form.
TEST(ManualDuplexStore, AnOlderRecordIsConvertedAndStoredAnew)
{
    VCRegistry registry(0);
    const CString old(u"ManualDuplexSettings\\Old");
    registry.Set(old, CString(u"Side"), 1);
    registry.Set(old, CString(u"Corner"), 2);
    const CString marked(u"ManualDuplexSettings\\SideOnly");
    registry.Set(marked, CString(u"Side"), 0);
    // "Face" makes a record new, whatever else it holds.
    const CString newer(u"ManualDuplexSettings\\Newer");
    registry.Set(newer, CString(u"Corner"), 3);
    registry.Set(newer, CString(u"Face"), 0);
    CManualDuplexPrinterStore store(&registry);
    EXPECT_EQ(Of(*store.Find(CString(u"Old"), false)), (Values{0, 1, 0, 0, 1}));
    EXPECT_EQ(Of(*store.Find(CString(u"SideOnly"), false)), (Values{0, 1, 1, 1, 0}))
        << "corner 1 when absent";
    EXPECT_EQ(Of(*store.Find(CString(u"Newer"), false)), (Values{1, 1, 0, 1, 0}));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(registry.GetInt(old, CString(u"Feed"), -1), 0);
    EXPECT_EQ(registry.GetInt(old, CString(u"Face"), -1), 0);
    EXPECT_EQ(registry.GetInt(old, CString(u"Rotation"), -1), 0);
    EXPECT_EQ(registry.GetInt(old, CString(u"Order"), -1), 1);
    EXPECT_FALSE(registry.GetValueType(old, CString(u"Side")).has_value());
    EXPECT_FALSE(registry.GetValueType(old, CString(u"Corner")).has_value());
}

// Without a registry the store is empty and saves nothing.
TEST(ManualDuplexStore, WithoutARegistryNothingIsKept)
{
    CManualDuplexPrinterStore store(nullptr);
    EXPECT_EQ(store.Find(CString(u"Office"), false), nullptr);
    store.SetPrinterSettings(CString(u"Office"), 0, 0, 0, 0);
    EXPECT_FALSE(store.Save());
}
