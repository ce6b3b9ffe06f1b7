/*
 * Checks how the application's settings store gets its values and keeps them: built-in defaults,
 * then the archive on disk, then registry values, with a save going back to both. The fixture
 * points those locations into a temporary folder, so tests exchange state through real files there
 * and through the one process-wide registry object. A typical test prepares an archive or registry
 * entries, lets a new AppAttributesMgr load them, and reads single keys back with ValueOf. Further
 * helpers build damaged archives byte by byte, and the last tests cover the default helpers and
 * the wrap borders without loading from disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "model/WrapOutline.h"
#include "settings/AppAttributesMgr.h"
#include "settings/SettingsArchive.h"
#include "support/TempDir.h"

namespace {

// The user's folders (registry and settings archive) in a fresh folder.
class AppSettingsTest : public ::testing::Test
{
protected:
    // Runs before each test body. The variable is set first so that the user file asked for on the
    // next line can resolve inside this test's folder. Environment and registry object are both
    // process-wide, so every new fixture points them at its own folder again.
    AppSettingsTest()
    {
        qputenv("XDG_CONFIG_HOME", dir.Path().toUtf8());
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), dir.File("no-install.txt"));
    }
    // The failing step is global state. Clearing it here covers a test that leaves early through
    // an ASSERT, which would otherwise make saves in later tests fail.
    ~AppSettingsTest() override { AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None); }

    static VCRegistry& Registry() { return *VCAppRegistry::Instance()->GetRegistry(0); }
    static QString ArchivePath() { return AppAttributesMgr::GetConfigFile().ToQString(); }

    // An archive written by a store holding one value under a key.
    static void WriteArchiveWith(const CString& key, const CVariant& value)
    {
        // No defaults are loaded into this store, so the test decides what the archive holds. A
        // second call replaces the first archive rather than adding to it.
        AppAttributesMgr stored;
        stored.Set(key, value);
        // The temporary folder starts out fresh, so the parent folder is made before the direct
        // save. A failing ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ArchivePath()).absolutePath()));
        ASSERT_TRUE(SettingsArchive::Save(AppAttributesMgr::GetConfigFile(), stored));
    }

    // As a member it is built before the constructor body uses its path, and destroyed only after
    // the destructor body has run.
    TempDir dir;
};

CVariant ValueOf(const VCAttributesMgr& attributes, const CString& key)
{
    // The result of Get is not passed on, so a caller that has to tell a missing key from a stored
    // value uses Contains or GetConst instead.
    CVariant value;
    attributes.Get(key, value);
    return value;
}

TEST_F(AppSettingsTest, FirstStartGivesEveryOptionItsDefault)
{
    AppAttributesMgr attributes;
    // False means there was no archive to read; the store is filled with defaults all the same, as
    // the checks below show.
    EXPECT_FALSE(attributes.LoadDefaultConfiguration());

    const auto defaults = AppAttributesMgr::GetOptionDefaults();
    EXPECT_EQ(defaults.size(), 157u);
    for (const auto& [key, value] : defaults) {
        // Loading puts a detected value here in place of the table's default, so this key is
        // checked on its own among the spots below.
        if (key == u"Renderer Available")
            continue;
        EXPECT_EQ(ValueOf(attributes, key), value) << key.ToQString().toStdString();
    }

    const struct
    {
        const char16_t* key;
        // The literal fixes the expected type as well as the value: 99 is an integer, 15000.0 a
        // floating-point number, true a boolean.
        CVariant value;
    } spots[] = {
        {u"AutoSave Interval", 900000},
        {u"Undo/Redo Levels", 99},
        {u"Sticky Guides", true},
        {u"Snap To Objects", false},
        {u"Grid Dots Value", 15000.0},
        {u"Replicate Rotation", 0.0},
        {u"Picture Import Type", -1},
        {u"Grid Dots Colour", 12498100},
        {u"Send HTML Mail using Server", CString()},
        {u"Colour Scheme", CString(u"Atlantis")},
        {u"Default Palette", CString(u"Standard RGB.plt")},
        {u"Author Name", AppAttributesMgr::DefaultAuthorName()},
        {u"MediaBar Add Folder", AppAttributesMgr::PicturesFolder()},
        {u"Renderer Available", 14},
        {u"Crop Preview", false},
    };
    for (const auto& spot : spots) {
        const CVariant value = ValueOf(attributes, spot.key);
        // Types are compared separately, so the test does not depend on how equality treats values
        // of different types, such as 0.0 and 0.
        EXPECT_EQ(value.GetType(), spot.value.GetType()) << QString::fromUtf16(spot.key).toStdString();
        EXPECT_EQ(value, spot.value) << QString::fromUtf16(spot.key).toStdString();
    }
    // The renderers were stored at once: the archive exists.
    EXPECT_TRUE(QFile::exists(ArchivePath()));
}

TEST_F(AppSettingsTest, PasteboardColoursFollowTheirBase)
{
    // Colours close to mid grey are replaced by grey 136, others pass unchanged. The second and
    // third rows sit on either side of the limit: red 122 is 6 below 128 and still snaps, while
    // red 121 is 7 below and stays. The fifth row shows that a single channel too far off, blue
    // 140, is enough to keep the colour.
    const struct
    {
        DWORD system;
        DWORD base;
    } bases[] = {
        {VorelGDI::MakeColourWord(128, 128, 128), VorelGDI::MakeColourWord(136, 136, 136)},
        {VorelGDI::MakeColourWord(122, 127, 129), VorelGDI::MakeColourWord(136, 136, 136)},
        {VorelGDI::MakeColourWord(121, 127, 134), VorelGDI::MakeColourWord(121, 127, 134)},
        {VorelGDI::MakeColourWord(120, 120, 120), VorelGDI::MakeColourWord(120, 120, 120)},
        {VorelGDI::MakeColourWord(128, 128, 140), VorelGDI::MakeColourWord(128, 128, 140)},
        {VorelGDI::MakeColourWord(255, 255, 225), VorelGDI::MakeColourWord(255, 255, 225)},
    };
    for (const auto& row : bases)
        EXPECT_EQ(AppAttributesMgr::PasteboardBaseColour(row.system), row.base) << row.system;

    // Grey 136: lightness 136 - 25 = 111, no saturation to raise.
    EXPECT_EQ(AppAttributesMgr::PasteboardColour2(VorelGDI::MakeColourWord(136, 136, 136)),
              VorelGDI::MakeColourWord(111, 111, 111));
    // Black cannot get darker.
    EXPECT_EQ(AppAttributesMgr::PasteboardColour2(0), 0u);
    // Tinting by 90 moves towards white.
    const DWORD tinted = AppAttributesMgr::PasteboardColour1(VorelGDI::MakeColourWord(136, 136, 136));
    // The base is a grey with equal channels, so looking at the low byte alone is enough to see
    // the direction; the next check pins the exact colour.
    EXPECT_GT(tinted & 0xFF, 136u);
    EXPECT_EQ(tinted, VorelGDI::CColour::GetTintedRGB(VorelGDI::MakeColourWord(136, 136, 136), 90));
}

TEST_F(AppSettingsTest, SaveThenLoadKeepsEveryKeyAndType)
{
    // Declared outside the block so that it outlives the store that is given its address.
    VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    {
        // This store is gone before the second one loads, so the values found later can only have
        // come from disk. The keys are chosen to cover boolean, integer, floating point, non-ASCII
        // text, a rectangle with a negative coordinate, and an object.
        AppAttributesMgr attributes;
        attributes.LoadDefaultConfiguration();
        attributes.Set(u"Sticky Guides", false);
        attributes.Set(u"Undo/Redo Levels", 12);
        attributes.Set(u"Grid Dots Value", 1234.5);
        attributes.Set(u"File Save Location", CString(u"/tmp/sites \u00e9"));
        attributes.Set(u"Some Rectangle", CRect(1, -2, 3, 4));
        attributes.Set(u"DefaultBrushFill", &red);
        ASSERT_TRUE(attributes.Save());
    }
    AppAttributesMgr attributes;
    EXPECT_TRUE(attributes.LoadDefaultConfiguration());
    const struct
    {
        const char16_t* key;
        CVariant value;
    } kept[] = {
        {u"Sticky Guides", false},
        {u"Undo/Redo Levels", 12},
        {u"Grid Dots Value", 1234.5},
        {u"File Save Location", CString(u"/tmp/sites \u00e9")},
        {u"Some Rectangle", CRect(1, -2, 3, 4)},
        {u"Renderer Available", 14},
    };
    for (const auto& row : kept) {
        const CVariant value = ValueOf(attributes, row.key);
        EXPECT_EQ(value.GetType(), row.value.GetType()) << QString::fromUtf16(row.key).toStdString();
        EXPECT_EQ(value, row.value) << QString::fromUtf16(row.key).toStdString();
    }
    const VorelGDI::CFillSolid* fill = nullptr;
    // Objects are fetched through a typed pointer. ASSERT stops the test here if the lookup fails,
    // before the null pointer would be followed.
    ASSERT_TRUE(attributes.GetConst(u"DefaultBrushFill", fill));
    EXPECT_EQ(fill->GetColour().GetRGB(), VorelGDI::MakeColourWord(255, 0, 0));
}

TEST_F(AppSettingsTest, EveryStartResetsCropPreviewAndTheMediaFolder)
{
    // Besides writing a first archive, this call creates the folder that the direct save in the
    // block below needs. That save then replaces the archive with one holding both keys.
    WriteArchiveWith(u"Crop Preview", true);
    {
        AppAttributesMgr stored;
        stored.Set(u"Crop Preview", true);
        stored.Set(u"MediaBar Add Folder", CString(u"/elsewhere"));
        ASSERT_TRUE(SettingsArchive::Save(AppAttributesMgr::GetConfigFile(), stored));
    }
    AppAttributesMgr attributes;
    // True shows that the archive was read, so the values below result from the reset and not from
    // a failed load.
    EXPECT_TRUE(attributes.LoadDefaultConfiguration());
    EXPECT_EQ(ValueOf(attributes, u"Crop Preview"), CVariant(false));
    EXPECT_EQ(ValueOf(attributes, u"MediaBar Add Folder"), CVariant(AppAttributesMgr::PicturesFolder()));
}

TEST_F(AppSettingsTest, RenderersAreDetectedOnce)
{
    // A stored answer is kept: the test does not run again.
    WriteArchiveWith(u"Renderer Available", 6);
    // The stored 6 differs from the 14 that detection yields on a first start, so finding 6 proves
    // that the archive's answer was used.
    AppAttributesMgr attributes;
    attributes.LoadDefaultConfiguration();
    EXPECT_EQ(ValueOf(attributes, u"Renderer Available"), CVariant(6));
}

TEST_F(AppSettingsTest, RegistryValuesOverrideTheArchiveAndOnlyThoseAreRewritten)
{
    // The same key has three candidate values here: default 99, archive 20 and registry 5. Each
    // differs, so the result tells which source won.
    WriteArchiveWith(u"Undo/Redo Levels", 20);
    ASSERT_TRUE(Registry().Set(u"Attributes", u"Undo/Redo Levels", 5));
    ASSERT_TRUE(Registry().Set(u"Attributes", u"Author Name", CString(u"From the registry")));

    AppAttributesMgr attributes;
    attributes.LoadDefaultConfiguration();
    EXPECT_EQ(ValueOf(attributes, u"Undo/Redo Levels"), CVariant(5));
    EXPECT_EQ(ValueOf(attributes, u"Author Name"), CVariant(CString(u"From the registry")));

    attributes.Set(u"Undo/Redo Levels", 7);
    attributes.Set(u"Guides Visible", false);
    ASSERT_TRUE(attributes.Save());
    EXPECT_EQ(Registry().GetInt(u"Attributes", u"Undo/Redo Levels"), 7);
    // Still just the two names put there above: saving updates values the registry already has,
    // and the changed guides option is not added to it.
    EXPECT_EQ(Registry().GetValueNameList(u"Attributes").size(), 2u);
    EXPECT_FALSE(Registry().GetValueType(u"Attributes", u"Guides Visible").has_value());
}

TEST_F(AppSettingsTest, FailedSaveKeepsTheStoreAndTheOldArchive)
{
    AppAttributesMgr attributes;
    // This first load also writes the archive, as it stores the detected renderers. That supplies
    // the old bytes to compare with, and it is why the failure is switched on only afterwards.
    attributes.LoadDefaultConfiguration();
    const QByteArray before = ReadAll(ArchivePath());
    ASSERT_FALSE(before.isEmpty());

    attributes.Set(u"Undo/Redo Levels", 33);
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    EXPECT_FALSE(attributes.Save());
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_EQ(ReadAll(ArchivePath()), before);
    EXPECT_EQ(ValueOf(attributes, u"Undo/Redo Levels"), CVariant(33));
}

// A valid archive whose one member name or sizes are patched in place.
QByteArray PatchedArchive(const QByteArray& good, const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = good;
    // Replaces every occurrence, because a zip holds a member's name in both its local header and
    // the central directory. The new text must be as long as the old one, or the offsets and name
    // lengths in the archive no longer fit; "document.xml" and "../x/doc.xml" both have 12
    // characters.
    bytes.replace(from, to);
    return bytes;
}

QByteArray WithDeclaredSize(QByteArray bytes, quint32 size)
{
    // Uncompressed size: offset 22 of a local header, 24 of a central one.
    auto put = [&bytes, size](qsizetype at) {
        // Zip numbers are little-endian, so 0xFFFFFFF0 is written as F0 FF FF FF. The headers
        // found must be complete, since the position is not checked against the end of the array.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        put(at + 22);
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        put(at + 24);
    return bytes;
}

template <size_t N> QByteArray Bytes(const char (&text)[N])
{
    // N counts the literal's closing zero, hence the minus one. Passing the length keeps zero
    // bytes inside the text, where a plain conversion from a C string would stop at the first.
    return QByteArray(text, qsizetype(N - 1));
}

QByteArray ArchiveWithMember(const CString& member, const QByteArray& content)
{
    TempDir scratch;
    const CString path(scratch.File("a.zip"));
    VCCompressionArchive archive;
    archive.CreateArchive(path);
    archive.AddFile(member, content.constData(), content.size());
    // Closing comes before reading, because a zip's central directory is written at its end. The
    // bytes are read into the result before the scratch folder is removed.
    archive.CloseArchive();
    return ReadAll(path.ToQString());
}

TEST_F(AppSettingsTest, BadArchivesLeaveTheDefaults)
{
    // The intact archive holds 20, not the default 99, so a damaged variant that was accepted
    // after all would show up as 20.
    WriteArchiveWith(u"Undo/Redo Levels", 20);
    const QByteArray good = ReadAll(ArchivePath());
    ASSERT_FALSE(good.isEmpty());
    WriteArchiveWith(u"Undo/Redo Levels", CString(u"many"));
    const QByteArray wrongType = ReadAll(ArchivePath());
    const QByteArray document = ArchiveWithMember(u"document.xml", "x");
    // The content is a complete, valid settings archive, so the member's name is what makes this
    // case fail.
    const QByteArray other = ArchiveWithMember(u"other.xml", good);

    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"truncated", good.left(good.size() / 2)},
        {"random bytes", Bytes("\x13\x99\xfe garbage \x00\x01 not settings")},
        {"zip signature then junk", Bytes("PK\x03\x04 junk junk junk junk junk")},
        {"no document fork", other},
        {"fork that is not XML", document},
        {"value of another type", wrongType},
        {"member outside the archive", PatchedArchive(good, "document.xml", "../x/doc.xml")},
        {"declared 4 GB member", WithDeclaredSize(good, 0xFFFFFFF0u)},
    };
    for (const auto& bad : cases) {
        WriteAll(ArchivePath(), bad.bytes);
        // A new store for each case keeps values from one archive out of the next, and the file is
        // overwritten beforehand because loading may itself have saved.
        AppAttributesMgr attributes;
        attributes.LoadDefaultConfiguration();
        EXPECT_EQ(ValueOf(attributes, u"Undo/Redo Levels"), CVariant(99)) << bad.name;
        EXPECT_EQ(ValueOf(attributes, u"Sticky Guides"), CVariant(true)) << bad.name;
    }
}

TEST_F(AppSettingsTest, DefaultHelpersTakeTheSourceValueOrTheDefault)
{
    AppAttributesMgr source;
    source.Set(u"Number", 5);
    source.Set(u"Text As Number", CString(u"8"));
    source.Set(u"Wrap", CString(u"1,2,3,4"));
    VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    VorelGDI::CFillSolid white(VorelGDI::MakeColourWord(255, 255, 255));
    source.Set(u"Fill", &red);

    AppAttributesMgr target;
    // The target already holds 3, yet 1 is expected below: when the source lacks the key, the
    // default replaces the target's own value.
    target.Set(u"Missing In Source", 3);
    AppAttributesMgr::AddIntDefault(target, &source, u"Number", 1);
    AppAttributesMgr::AddIntDefault(target, &source, u"Text As Number", 1);
    AppAttributesMgr::AddIntDefault(target, &source, u"Missing In Source", 1);
    AppAttributesMgr::AddIntDefault(target, nullptr, u"No Source", 4);
    // Rectangles are kept as comma-separated text, so a source value given as text passes through
    // unchanged, and the default CRect(-1, 0, 4500, 7) becomes "-1,0,4500,7".
    AppAttributesMgr::AddRectDefault(target, &source, u"Wrap", CRect(9, 9, 9, 9));
    AppAttributesMgr::AddRectDefault(target, &source, u"Other Wrap", CRect(-1, 0, 4500, 7));
    AppAttributesMgr::AddObjectDefault(target, &source, u"Fill", &white);
    AppAttributesMgr::AddObjectDefault(target, &source, u"Other Fill", &white);

    EXPECT_EQ(ValueOf(target, u"Number"), CVariant(5));
    EXPECT_EQ(ValueOf(target, u"Text As Number"), CVariant(8));
    EXPECT_EQ(ValueOf(target, u"Missing In Source"), CVariant(1));
    EXPECT_EQ(ValueOf(target, u"No Source"), CVariant(4));
    EXPECT_EQ(ValueOf(target, u"Wrap"), CVariant(CString(u"1,2,3,4")));
    EXPECT_EQ(ValueOf(target, u"Other Wrap"), CVariant(CString(u"-1,0,4500,7")));
    const VorelGDI::CFillSolid* fill = nullptr;
    ASSERT_TRUE(target.GetConst(u"Fill", fill));
    EXPECT_EQ(fill->GetColour().GetRGB(), VorelGDI::MakeColourWord(255, 0, 0));
    // The colour matches but the address does not: the target has its own object, not a pointer to
    // the source's. Both sides are cast to the common base so that the same kind of pointer is
    // compared.
    EXPECT_NE(static_cast<const IPropHandler*>(fill), static_cast<const IPropHandler*>(&red));
    ASSERT_TRUE(target.GetConst(u"Other Fill", fill));
    EXPECT_EQ(fill->GetColour().GetRGB(), VorelGDI::MakeColourWord(255, 255, 255));

    // Registering into itself keeps what is there.
    AppAttributesMgr::AddIntDefault(source, &source, u"Number", 1);
    EXPECT_EQ(ValueOf(source, u"Number"), CVariant(5));
}

TEST_F(AppSettingsTest, ObjectDefaultsFollowTheOptions)
{
    AppAttributesMgr attributes;
    // Fills in the defaults directly, without reading an archive or the registry first.
    attributes.SetDefaults();
    const VorelGDI::CFillSolid* fill = nullptr;
    ASSERT_TRUE(attributes.GetConst(u"DefaultBrushFill", fill));
    EXPECT_EQ(fill->GetColour().GetRGB(), VorelGDI::MakeColourWord(255, 255, 255));
    ASSERT_TRUE(attributes.GetConst(u"DefaultPenFill", fill));
    EXPECT_EQ(fill->GetColour().GetRGB(), 0u);
    const VorelGDI::CLineStyle* line = nullptr;
    ASSERT_TRUE(attributes.GetConst(u"DefaultLineStyle", line));
    EXPECT_EQ(line->GetWidth(), 750);
    EXPECT_EQ(ValueOf(attributes, u"DefaultFrameColumnGap"), CVariant(8504));
    EXPECT_EQ(ValueOf(attributes, u"Wrap Borders Text"), CVariant(CString(u"4500,4500,4500,4500")));
    EXPECT_EQ(ValueOf(attributes, u"Wrap Borders Inline"), CVariant(CString(u"0,0,0,0")));
    EXPECT_EQ(ValueOf(attributes, u"AnchoredObject Inline Scale"), CVariant(100.0));
    EXPECT_EQ(ValueOf(attributes, u"DefaultLanguage"), CVariant(CString(u"English (UK)")));

    // A document's copy takes the application's values.
    attributes.Set(u"DefaultFillOpenCurve", 1);
    AppAttributesMgr copy;
    AppAttributesMgr::AddObjectDefaults(copy, &attributes);
    EXPECT_EQ(ValueOf(copy, u"DefaultFillOpenCurve"), CVariant(1));
    // Only the object defaults are carried over; application options such as the undo depth stay
    // out of the copy.
    EXPECT_FALSE(copy.Contains(u"Undo/Redo Levels"));
}

// The wrap borders the defaults hold as text reach a new object's outline,
// and an outline's borders stored as defaults are read back the same.
TEST_F(AppSettingsTest, WrapBordersDefaultsReachTheOutlineAndComeBack)
{
    AppAttributesMgr attributes;
    attributes.SetDefaults();
    struct Case
    {
        int set;
        CRect borders;
    };
    const Case cases[] = {{WrapOutline::TextDefaults, CRect(4500, 4500, 4500, 4500)},
                          {WrapOutline::ShapeDefaults, CRect(4500, 4500, 4500, 4500)},
                          {WrapOutline::FloatingDefaults, CRect(4500, 4500, 4500, 4500)},
                          {WrapOutline::InlineDefaults, CRect(0, 0, 0, 0)}};
    for (const Case& c : cases) {
        // Adds the set's number to any failure message, since the check below is the same line for
        // all four sets.
        SCOPED_TRACE(c.set);
        WrapOutline wrap;
        wrap.LoadWrapDefaults(attributes, c.set);
        EXPECT_EQ(wrap.GetBorders(), c.borders);
    }

    WrapOutline stored;
    stored.SetWrapStyle(2);
    // Four different numbers, so that two sides swapped on the way to text or back would be
    // noticed.
    stored.SetBorders(100, 200, 300, 400);
    stored.StoreWrapDefaults(attributes, WrapOutline::ShapeDefaults, WrapOutline::Anchor::None);
    // Kept in the text form, as the settings archive and registry hold it.
    EXPECT_EQ(ValueOf(attributes, u"Wrap Borders Shape"), CVariant(CString(u"100,200,300,400")));
    // A new outline, so its borders and style can only come from the stored attributes. The style
    // returns as well, although the border text holds nothing but the four distances.
    WrapOutline read;
    read.LoadWrapDefaults(attributes, WrapOutline::ShapeDefaults);
    EXPECT_EQ(read.GetBorders(), CRect(100, 200, 300, 400));
    EXPECT_EQ(read.GetWrapStyle(), 2);
}

} // namespace
