/*
 * Checks how line style tables are stored and read back: in the user registry through
 * AppLineStyleTable, as raw archive bytes, and as a property tree. UserRegistry points the
 * registry singleton at files in a temporary folder, and its Restart names them again, so that a
 * second table must read what the first one saved. StoredBytes and LoadBytes run a lambda over an
 * archive, which lets a test make or read a value without the registry. The LineStyleTable tests
 * at the end work on tables in memory alone.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

#include "model/settings/LineStyleTable.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CException.h"
#include "settings/AppLineStyleTable.h"
#include "settings/SettingsArchive.h"
#include "support/ArchiveBytes.h"
#include "support/TempDir.h"

namespace {

using VorelGDI::CLineStyleDashed;

// A registry of the test's own, read again from its file for each run.
struct UserRegistry
{
    UserRegistry() { Restart(); }
    // The registry is a singleton that outlives the test, so the default files are named again
    // here. This body runs before dir is destroyed, so the registry never names files in a folder
    // already gone.
    ~UserRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // What a new start of the program sees.
    void Restart() { VCAppRegistry::Instance()->SetFiles(dir.File("user.txt"), dir.File("install.txt")); }
    QByteArray Value() const
    {
        QByteArray bytes;
        VCAppRegistry::User()->Get(CString(u"LineStyles"), CString(u"LineStyleTable"), bytes);
        return bytes;
    }
    // A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
    void SetValue(const QByteArray& bytes)
    {
        ASSERT_TRUE(VCAppRegistry::User()->Set(CString(u"LineStyles"), CString(u"LineStyleTable"), bytes));
    }
    TempDir dir;
};

// The expected order is one empty style at 0, a solid one at 1, five dashed ones at 2 to 6 and
// four solid ones at 7 to 10, which makes 11. The count is asserted first because the GetAt calls
// below rely on it.
void ExpectBuiltIn(const LineStyleTable& table)
{
    ASSERT_EQ(table.GetCount(), 11);
    EXPECT_TRUE(dynamic_cast<VorelGDI::CLineStyleNone*>(table.GetAt(0)));
    const std::vector<std::vector<int>> dashes = {
        {100, 100}, {100, 100, 200, 100}, {200, 200, 400, 200}, {100, 100, 100, 100, 400, 100}, {200, 200}};
    for (int i = 1; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.GetAt(i)->GetWidth(), 3000);
        const auto* dashed = dynamic_cast<CLineStyleDashed*>(table.GetAt(i));
        if (i >= 2 && i <= 6) {
            ASSERT_TRUE(dashed);
            // The list starts with the first dashed style, hence the offset: style 2 is compared
            // with dashes[0], {100, 100}, and style 6 with dashes[4], {200, 200}.
            EXPECT_EQ(dashed->GetSegmentSpacing(), dashes[std::size_t(i - 2)]);
        } else {
            EXPECT_TRUE(dynamic_cast<VorelGDI::CLineStyleSolid*>(table.GetAt(i)));
        }
    }
}

// Builds a value in the older form: the class record of AppLineStyleTable followed directly by the
// table's contents, with no package around them.
QByteArray LegacyValue(AppLineStyleTable& table)
{
    return StoredBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(AppLineStyleTable));
        table.Serialize(ar);
    });
}

TEST(AppLineStyleTable, AValueThatDoesNotReadGivesTheBuiltInStylesWrittenAtOnce)
{
    struct Case
    {
        const char* name;
        QByteArray value;
    };
    // The third value opens with the zip signature and then turns into plain text, so it resembles
    // a package only in its first four bytes.
    for (const Case& c : {Case{"missing", QByteArray()}, Case{"garbage", QByteArray("not a line style table")},
                          Case{"package of another class", QByteArray("PK\x03\x04", 4) + " broken"}}) {
        SCOPED_TRACE(c.name);
        UserRegistry registry;
        // The empty value stands for a missing one: nothing is set, and the load meets a registry
        // without the key.
        if (!c.value.isEmpty())
            registry.SetValue(c.value);
        AppLineStyleTable first;
        // False tells the caller that no stored value was used, although the table is filled all
        // the same. The second load below returns true because it finds the package that this call
        // wrote.
        EXPECT_FALSE(first.LoadDefaultConfiguration());
        ExpectBuiltIn(first);
        // Written back at once, as a package.
        const QByteArray written = registry.Value();
        EXPECT_TRUE(SettingsArchive::IsPackage(written));
        registry.Restart();
        AppLineStyleTable second;
        EXPECT_TRUE(second.LoadDefaultConfiguration());
        ExpectBuiltIn(second);
    }
}

TEST(AppLineStyleTable, AChangedTableSurvivesSaveNewInstanceAndLoad)
{
    UserRegistry registry;
    AppLineStyleTable first;
    first.LoadDefaultConfiguration();
    // Takes out a dashed style, {100, 100, 200, 100}. One removed and one added keeps the count at
    // 11, and the new style lands last, at index 10.
    first.RemoveAt(3);
    auto* dashed = new CLineStyleDashed(4500);
    dashed->SetSegmentSpacing({10, 20, 30, 40});
    first.Add(dashed);
    ASSERT_TRUE(first.SaveDefaultConfiguration());

    registry.Restart();
    AppLineStyleTable second;
    EXPECT_TRUE(second.LoadDefaultConfiguration());
    EXPECT_TRUE(second == first);
    ASSERT_EQ(second.GetCount(), 11);
    EXPECT_EQ(dynamic_cast<CLineStyleDashed*>(second.GetAt(10))->GetSegmentSpacing(), std::vector<int>({10, 20, 30, 40}));
}

// Reading and converting are separate steps: a readable older value stays as it is in the registry
// until SaveDefaultConfiguration replaces it. Only a value that cannot be read is replaced during
// the load.
TEST(AppLineStyleTable, AnOlderValueIsReadAndRewrittenAsAPackage)
{
    UserRegistry registry;
    AppLineStyleTable old;
    old.Add(new VorelGDI::CLineStyleSolid(1500));
    auto* dashed = new CLineStyleDashed(6000);
    dashed->SetSegmentSpacing({300, 100});
    old.Add(dashed);
    registry.SetValue(LegacyValue(old));

    AppLineStyleTable read;
    EXPECT_TRUE(read.LoadDefaultConfiguration());
    EXPECT_TRUE(read == old);
    EXPECT_FALSE(SettingsArchive::IsPackage(registry.Value())) << "reading alone rewrote the value";
    ASSERT_TRUE(read.SaveDefaultConfiguration());
    EXPECT_TRUE(SettingsArchive::IsPackage(registry.Value()));
    registry.Restart();
    AppLineStyleTable again;
    EXPECT_TRUE(again.LoadDefaultConfiguration());
    EXPECT_TRUE(again == old);
}

// The archive of the built-in table, byte for byte: the class record, the
// schema (0), the count (11) and each style with its class.
TEST(AppLineStyleTable, BuiltInTableArchiveBytes)
{
    AppLineStyleTable table;
    table.BuildDefaults();
    // The styles are copied into a plain LineStyleTable because WriteObject records the class of
    // the object it is given; the application's table would put its own class name into the bytes.
    LineStyleTable plain;
    plain.CopyFrom(table);
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&plain); });
    // Numbers are little-endian, so b80b0000 is 0x0bb8, or 3000. Classes and objects share one
    // running index in the archive: the table's class is 1, the table 2, the empty style's class 3
    // and its object 4, the solid class 5 and its object 6, the dashed class 7. A repeated class
    // is written as 0x8000 plus its index, so a new style class placed earlier would shift the
    // later tags.
    const QByteArray expected = QByteArray::fromHex(
        // New class "LineStyleTable", schema 10; the table's schema 0, 11 styles.
        "ffff0a000e00" "4c696e655374796c655461626c65" "00000000" "0b000000"
        // New class "CLineStyleNone": part version 1, width 0.
        "ffff01000e00" "434c696e655374796c654e6f6e65" "01" "00000000"
        // New class "CLineStyleSolid": width 3000.
        "ffff01000f00" "434c696e655374796c65536f6c6964" "01" "b80b0000"
        // New class "CLineStyleDashed": width 3000, two segments 100, 100.
        "ffff01001000" "434c696e655374796c65446173686564" "01" "b80b0000" "02000000" "6400000064000000"
        // The dashed class again (tag 0x8007) with its segments.
        "0780" "01" "b80b0000" "04000000" "6400000064000000c800000064000000"
        "0780" "01" "b80b0000" "04000000" "c8000000c800000090010000c8000000"
        "0780" "01" "b80b0000" "06000000" "640000006400000064000000640000009001000064000000"
        "0780" "01" "b80b0000" "02000000" "c8000000c8000000"
        // Four solid lines (the solid class, tag 0x8005).
        "0580" "01" "b80b0000" "0580" "01" "b80b0000" "0580" "01" "b80b0000" "0580" "01" "b80b0000");
    // Compared as hex text so that a failure prints both archives in readable form.
    EXPECT_EQ(bytes.toHex().toStdString(), expected.toHex().toStdString());
    LineStyleTable read;
    // The result counts the bytes left unread; zero shows that reading stops exactly where writing
    // did.
    const qint64 left = LoadBytes(bytes, [&](CArchive& ar) {
        // ReadObject creates the object on the heap, so the unique_ptr frees it once its styles
        // are copied out.
        std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(LineStyleTable)));
        ASSERT_TRUE(object);
        read.CopyFrom(dynamic_cast<LineStyleTable&>(*object));
    });
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(read == plain);
}

TEST(LineStyleTable, ArchiveReadsRefuseWhatIsNoTable)
{
    LineStyleTable two;
    two.Add(new VorelGDI::CLineStyleSolid(1500));
    two.Add(new VorelGDI::CLineStyleNone);
    // Serialize alone writes no class record, so the schema takes bytes 0 to 3 and the count bytes
    // 4 to 7. The edits below depend on that layout.
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { two.Serialize(ar); });
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray negative = bytes;
    // Four ff bytes turn the count into -1.
    negative[4] = char(0xff), negative[5] = char(0xff), negative[6] = char(0xff), negative[7] = char(0xff);
    QByteArray huge = bytes;
    // Only the top byte changes: the count of 2 becomes 0x7f000002, over two thousand million
    // styles, which the few bytes that follow cannot supply.
    huge[7] = char(0x7f);
    // The cut takes three of the four width bytes of the last style, so reading runs out in the
    // middle of a number.
    for (const Case& c : {Case{"cut", bytes.left(bytes.size() - 3)}, Case{"negative count", negative},
                          Case{"count past the end", huge}}) {
        SCOPED_TRACE(c.name);
        LineStyleTable table;
        EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { table.Serialize(ar); }), CArchiveException);
    }
}

TEST(LineStyleTable, PropertyForm)
{
    // An empty table writes no key; a missing key leaves the styles.
    LineStyleTable empty;
    VCClassPropertySession write(nullptr, false, false);
    EXPECT_TRUE(empty.GetProperties(write.GetRoot()));
    EXPECT_FALSE(write.GetRoot()->FindChild(u"Styles"));
    LineStyleTable kept;
    kept.Add(new VorelGDI::CLineStyleSolid(1500));
    EXPECT_TRUE(kept.SetProperties(write.GetRoot()));
    EXPECT_EQ(kept.GetCount(), 1);

    // An item that holds no line style is left out, the others read.
    VCClassPropertySession two(nullptr, false, false);
    LineStyleTable written;
    written.Add(new VorelGDI::CLineStyleSolid(1500));
    written.Add(new CLineStyleDashed(2000));
    ASSERT_TRUE(written.GetProperties(two.GetRoot()));
    IClassProperty* styles = two.GetRoot()->FindChild(u"Styles");
    ASSERT_TRUE(styles);
    // The added item is empty and comes after the two good ones. SetProperties then returns false,
    // yet keeps both styles it could read, so false does not mean that the table is unchanged.
    styles->AddChild(u"_item");
    LineStyleTable read;
    EXPECT_FALSE(read.SetProperties(two.GetRoot()));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_TRUE(*read.GetAt(1) == *written.GetAt(1));
}

TEST(LineStyleTable, ABadIndexIsRefused)
{
    LineStyleTable table;
    table.Add(new VorelGDI::CLineStyleNone);
    // With one style the only valid index is 0, so 1 tests the first index past the end. The
    // refused calls leave the table usable, as the removal below shows.
    EXPECT_THROW(table.GetAt(1), CInvalidArgException);
    EXPECT_THROW(table.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(table.RemoveAt(1), CInvalidArgException);
    table.RemoveAt(0);
    EXPECT_EQ(table.GetCount(), 0);
}

} // namespace
