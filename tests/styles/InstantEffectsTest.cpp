/*
 * Tests how presets and tables of presets survive being written and read, as a binary archive, as
 * a property tree and as whole files loaded through the proxy. The forms differ in how they fail.
 * An archive with a bad item throws and leaves the table as it was, whereas a property tree with a
 * bad item returns false but still fills the table, with an empty place for that item. The helpers
 * compare presets by value, so a copy read back can be held against the original or against a
 * newly built set.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

#include "InstantEffectsFixture.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace InstantFixture;

namespace {

// The preset the bytes hold, read as a new object; the whole stream must be
// read.
std::unique_ptr<CInstantEffect> ReadPreset(const QByteArray& bytes)
{
    std::unique_ptr<CInstantEffect> read;
    EXPECT_EQ(ArchiveLoad(bytes,
                          [&](CArchive& ar) {
                              // The object is created by the read, so the pointer here becomes its
                              // owner.
                              read.reset(static_cast<CInstantEffect*>(
                                  ar.ReadNewObject(RUNTIME_CLASS(CInstantEffect))));
                          }),
              0);
    return read;
}

// Both presets must have effects and a preview, otherwise the comparison stops with a failure; a
// preset without them has to be checked by hand.
void ExpectSamePreset(const CInstantEffect& a, const CInstantEffect& b)
{
    EXPECT_EQ(a.GetName(), b.GetName());
    ASSERT_TRUE(a.GetEffects() && b.GetEffects());
    EXPECT_TRUE(*a.GetEffects() == *b.GetEffects());
    ASSERT_TRUE(a.GetPreview() && b.GetPreview());
    EXPECT_TRUE(a.GetPreview()->GetImage() == b.GetPreview()->GetImage());
    EXPECT_EQ(a.GetPreview()->IsTransparent(), b.GetPreview()->IsTransparent());
}

void ExpectSameTable(const CInstantEffectsTable& a, const CInstantEffectsTable& b)
{
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (int i = 0; i < a.GetCount(); ++i) {
        SCOPED_TRACE(i);
        // Empty places must lie at the same index in both tables; only then can the presets be
        // compared without meeting a null.
        ASSERT_EQ(a.GetAt(i) == nullptr, b.GetAt(i) == nullptr);
        if (a.GetAt(i))
            ExpectSamePreset(*a.GetAt(i), *b.GetAt(i));
    }
}

} // namespace

TEST(InstantEffectArchiveForm, RoundTripAndTheLegacyFlag)
{
    std::unique_ptr<CInstantEffect> preset(MakePreset(u"Soft", 3000));
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(preset.get()); });
    // The flag closes the preset's data and is always written false.
    ASSERT_FALSE(bytes.isEmpty());
    // The flag is the last byte of the stream, so the loop below can change it without touching
    // anything else.
    EXPECT_EQ(bytes.back(), '\0');

    // Either value must be read to the end and give the same preset, since older data may hold a
    // true flag.
    for (const char flag : {'\0', '\1'}) {
        bytes.back() = flag;
        std::unique_ptr<CInstantEffect> read = ReadPreset(bytes);
        ASSERT_TRUE(read);
        ExpectSamePreset(*preset, *read);
    }
}

TEST(InstantEffectArchiveForm, PresetWithoutEffectsOrPreview)
{
    CInstantEffect bare;
    bare.SetName(u"Nothing");
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&bare); });
    std::unique_ptr<CInstantEffect> read = ReadPreset(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetName(), u"Nothing");
    // The two missing parts come back differently: the effects as an empty set, the preview as
    // null.
    ASSERT_TRUE(read->GetEffects());
    EXPECT_TRUE(*read->GetEffects() == CLayerEffects());
    EXPECT_EQ(read->GetPreview(), nullptr);
}

TEST(InstantEffectArchiveForm, UnknownSchemaIsRefused)
{
    // The stream is put together by hand, as the class would not write this schema number itself:
    // the class record, the number, then a name.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CInstantEffect));
        ar << LONG(2) << CString(u"Later");
    });
    // The delete matters only if the read succeeds against expectation; the exception passes it
    // by.
    EXPECT_EQ(
        ArchiveLoadCause(bytes, [](CArchive& ar) { delete ar.ReadNewObject(RUNTIME_CLASS(CInstantEffect)); }),
        CArchiveException::badSchema);
}

TEST(InstantEffectsTableArchiveForm, RoundTripKeepsOrderAndEmptyPlaces)
{
    auto table = MakeThreePresets();
    // The empty place is added last, at index 3, so it must be written as an item of its own and
    // still be counted.
    table->Add(nullptr);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { table->Serialize(ar); });
    CInstantEffectsTable read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    ExpectSameTable(*table, read);
    EXPECT_EQ(read.GetAt(3), nullptr);
}

TEST(InstantEffectsTableArchiveForm, OnlyNewPresetsAreAccepted)
{
    std::unique_ptr<CInstantEffect> preset(MakePreset(u"One", 10));
    CLayerEffects effects;
    const std::pair<const char*, std::function<void(CArchive&)>> cases[] = {
        {"another class",
         [&](CArchive& ar) {
             // The first item is a good preset, so the failure comes when one has already been
             // read; a table filled while reading would show it.
             ar.WriteCount(2);
             ar.WriteObject(preset.get());
             ar.WriteObject(&effects);
         }},
        {"the same preset twice",
         [&](CArchive& ar) {
             ar.WriteCount(2);
             ar.WriteObject(preset.get());
             // An MFC archive stores an object's second appearance as a reference to the first.
             // Accepting it would put one preset in two places of a table that owns its presets.
             ar.WriteObject(preset.get());
         }},
        {"a count past the end", [&](CArchive& ar) { ar.WriteCount(1000); }},
    };
    // In the last case the count promises 1000 items and none follow, so the stream ends at the
    // first.
    for (const auto& [what, write] : cases) {
        SCOPED_TRACE(what);
        const QByteArray bytes = ArchiveBytes(write);
        // Each case starts with a filled table, because an empty one could not show whether its
        // contents were kept.
        auto table = MakeThreePresets();
        EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { table->Serialize(ar); }), CArchiveException);
        // The table is left as it was.
        ExpectSameTable(*MakeThreePresets(), *table);
    }
}

TEST(InstantEffectsTablePropertyForm, RoundTripThroughXml)
{
    auto table = MakeThreePresets();
    VCClassProperty written;
    ASSERT_TRUE(table->GetProperties(&written));
    ASSERT_NE(written.FindChild(u"InstantEffects"), nullptr);
    VCClassProperty read;
    // The tree goes through XML text and back, so values that the text form would lose or round
    // are noticed too.
    VCPropertyXml::Read(VCPropertyXml::Write(written), read);
    CInstantEffectsTable copy;
    EXPECT_TRUE(copy.SetProperties(&read));
    ExpectSameTable(*table, copy);
}

TEST(InstantEffectsTablePropertyForm, ItemOfAnotherClassLeavesAnEmptyPlace)
{
    auto table = MakeThreePresets();
    VCClassProperty node;
    ASSERT_TRUE(table->GetProperties(&node));
    // Replace the middle item by one holding a layer-effects set, and add an
    // item that holds nothing.
    VCClassProperty* list = static_cast<VCClassProperty*>(node.FindChild(u"InstantEffects"));
    // The indexes used below count on the list holding the presets and nothing else.
    ASSERT_EQ(list->GetChildCount(), 3);
    VCClassProperty* middle = list->GetChildAt(1);
    // The preset's class and data must go first, so that the item holds nothing but the other
    // object.
    middle->Clear();
    CLayerEffects effects;
    middle->PutObject("CLayerEffects", &effects);
    list->AddChild(u"item");

    CInstantEffectsTable read;
    // False means that at least one item was lost, not that nothing was read: the good presets are
    // in the table all the same.
    EXPECT_FALSE(read.SetProperties(&node));
    // Three items and the empty one added make four places; a bad item is not skipped, so the
    // later ones keep their index.
    ASSERT_EQ(read.GetCount(), 4);
    ASSERT_NE(read.GetAt(0), nullptr);
    EXPECT_EQ(read.GetAt(1), nullptr);
    ASSERT_NE(read.GetAt(2), nullptr);
    EXPECT_EQ(read.GetAt(3), nullptr);
    ExpectSamePreset(*table->GetAt(0), *read.GetAt(0));
    ExpectSamePreset(*table->GetAt(2), *read.GetAt(2));
}

TEST(InstantEffectPropertyForm, EffectsAndPreviewOfAnotherClassAreRefused)
{
    for (const char16_t* key : {u"Effects", u"Preview"}) {
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        std::unique_ptr<CInstantEffect> preset(MakePreset(u"Stays", 5));
        VCClassProperty node;
        // The preset "Other" is gone when this statement ends, so the node must hold its values by
        // itself.
        ASSERT_TRUE(std::unique_ptr<CInstantEffect>(MakePreset(u"Other", 7))->GetProperties(&node));
        auto* child = static_cast<VCClassProperty*>(node.FindChild(key));
        ASSERT_NE(child, nullptr);
        // Only the class name is changed and the data below it stays as it was, so the refusal
        // rests on the name.
        child->SetClassName(u"CShadowEffect");
        EXPECT_FALSE(preset->SetProperties(&node));
        // The name "Stays" and the distance 5, not "Other" and 7, show that a refused read changes
        // nothing, not even the parts that were readable.
        EXPECT_EQ(preset->GetName(), u"Stays");
        EXPECT_EQ(static_cast<CShadowEffect*>(preset->GetEffects()->GetEffect(0))->GetDistance(), 5);
    }
}

// Gives each test a folder of its own, since the test framework builds the fixture anew for every
// test; file names can therefore repeat between tests.
class InstantEffectsLoad : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        // The file closes when the function returns, so the bytes are on disk before a test loads
        // them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TempDir m_dir;
};

TEST_F(InstantEffectsLoad, BothFormsGiveTheThreePresets)
{
    auto table = MakeThreePresets();
    // The table lives on the stack and the proxy only points to it, so the proxy must not outlive
    // the table.
    CConfigurableSerializableProxy writer(table.get());
    // Names that do not give the form away: the content decides.
    WritePackage(Path("package.bin"), writer);
    WriteLegacy(Path("legacy.zip"), writer);
    for (const char* name : {"package.bin", "legacy.zip"}) {
        SCOPED_TRACE(name);
        // A new table for each form, so that the second result cannot be left over from the first.
        CInstantEffectsTable read;
        CConfigurableSerializableProxy proxy(&read);
        EXPECT_TRUE(proxy.Load(Path(name)));
        ExpectSameTable(*table, read);
    }
}

TEST_F(InstantEffectsLoad, UnreadableFilesGiveAnEmptyTable)
{
    auto table = MakeThreePresets();
    CConfigurableSerializableProxy writer(table.get());
    WriteLegacy(Path("legacy.bin"), writer);
    QFile legacy(Path("legacy.bin"));
    ASSERT_TRUE(legacy.open(QIODevice::ReadOnly));
    // Real bytes are needed for the truncated file below: its first half begins like a valid
    // archive and breaks off inside the data.
    const QByteArray legacyBytes = legacy.readAll();

    WriteBytes(Path("noise.bin"), QByteArray(300, '\x5a'));
    WriteBytes(Path("empty.bin"), QByteArray());
    // The ZIP signature at the start makes this look like a package, though no archive follows.
    WriteBytes(Path("fake.zip"), QByteArray("PK\x03\x04 this is no archive"));
    WriteBytes(Path("truncated.bin"), legacyBytes.left(legacyBytes.size() / 2));
    {
        // A package without the fork.
        VCCompressionArchive archive;
        // The archive itself is valid here, so the load has to fail over the missing fork.
        ASSERT_EQ(archive.CreateArchive(Path("noroot.pkg")), VCCompressionArchive::kOk);
        ASSERT_EQ(archive.AddFile(u"summary.xml", "x", 1), VCCompressionArchive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
    }
    {
        // A package whose fork holds another class.
        CLayerEffects effects;
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(Path("otherclass.pkg")), VCCompressionArchive::kOk);
        VCClassPropertySession session;
        VCPropertyForkStore store(&session);
        store.GetFork(u"document")->PutObject("CLayerEffects", &effects);
        ASSERT_EQ(XMLSaveAllUsedForksToArchive(store, archive), 1);
        ASSERT_TRUE(archive.CloseArchive());
    }
    {
        // An older archive of another class.
        CLayerEffects effects;
        CFile file(Path("otherclass.bin"), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // The order is the same as in WriteLegacy, with a class record and then the data; only the
        // class differs.
        ar.WriteClass(RUNTIME_CLASS(CLayerEffects));
        effects.Serialize(ar);
        ar.Close();
    }
    {
        // A package whose fork is not XML.
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(Path("badxml.pkg")), VCCompressionArchive::kOk);
        // The tag is never closed. The length 11 counts the characters of the text without the
        // terminating zero.
        ASSERT_EQ(archive.AddFile(u"document.xml", "<properties", 11), VCCompressionArchive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
    }
    // The last name, "missing.bin", is not written above and stands for a path with no file.
    for (const char* name : {"noise.bin", "empty.bin", "fake.zip", "truncated.bin", "noroot.pkg",
                             "otherclass.pkg", "otherclass.bin", "badxml.pkg", "missing.bin"}) {
        SCOPED_TRACE(name);
        CInstantEffectsTable read;
        CConfigurableSerializableProxy proxy(&read);
        EXPECT_FALSE(proxy.Load(Path(name)));
        EXPECT_EQ(read.GetCount(), 0);
    }
}

TEST_F(InstantEffectsLoad, PackageWithABadItemKeepsTheOthers)
{
    auto table = MakeThreePresets();
    CConfigurableSerializableProxy writer(table.get());
    WritePackage(Path("package.bin"), writer);
    // The item still holds a preset's data under the other class name, so it is refused by its
    // name.
    RetypePackageItem(Path("package.bin"), 1, "CLayerEffects");
    CInstantEffectsTable read;
    CConfigurableSerializableProxy proxy(&read);
    // False comes with a filled table here, unlike the unreadable files above, so a caller must
    // look at the table to know what was loaded.
    EXPECT_FALSE(proxy.Load(Path("package.bin")));
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.GetAt(1), nullptr);
    ExpectSamePreset(*table->GetAt(0), *read.GetAt(0));
    ExpectSamePreset(*table->GetAt(2), *read.GetAt(2));
}

TEST(InstantEffectsProxy, PresentsTheHeldObject)
{
    CInstantEffectsTable table;
    CConfigurableSerializableProxy proxy(&table);
    // The proxy answers with the class of the object it holds, which is how the files above come
    // to carry the table's class and not the proxy's.
    EXPECT_EQ(proxy.GetRuntimeClass(), RUNTIME_CLASS(CInstantEffectsTable));
    EXPECT_STREQ(proxy.GetRuntimeClassName(), "CInstantEffectsTable");
    // With nothing to hold, the proxy falls back to its own class name, and reading or writing
    // returns false instead of reaching for an object.
    CConfigurableSerializableProxy empty(nullptr);
    EXPECT_STREQ(empty.GetRuntimeClassName(), "CConfigurableSerializableProxy");
    VCClassProperty node;
    EXPECT_FALSE(empty.GetProperties(&node));
    EXPECT_FALSE(empty.SetProperties(&node));
    EXPECT_FALSE(empty.Load(u"/nonexistent"));
}
