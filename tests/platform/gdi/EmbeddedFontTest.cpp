/*
 * Checks how fonts travel inside a document and stand in for faces that the machine may lack. A
 * font file is loaded into a VCEmbeddedFont, which reads its names and licence bits and can
 * install it for the running process; a font map then offers it as a substitute. The bytes are
 * kept apart from the properties: a side store holds them, the property holds a short reference,
 * and the store's items are written to and read from a package. The tests rely on the DejaVu Sans
 * regular and bold files, which the enumerator tests expect to find installed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <memory>

#include "FontFiles.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCLogFont.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyValues.h"

namespace {

// A document that offers a side store to its property passes.
class SideStoreDocument : public IDocument
{
public:
    // The address is handed out as void*, so whoever asks for SideStore must cast it back to
    // exactly VCSideStore*. The store is part of the document and is valid only while the document
    // lives.
    void* QueryService(int number) override { return number == SideStore ? &store : nullptr; }
    VCSideStore store;
};

TEST(EmbeddedFont, ReadsTheFontFileNamesAndKind)
{
    VCEmbeddedFont font;
    ASSERT_TRUE(font.Load(ReadAll(FontFiles::DejaVuSansPath())));
    EXPECT_EQ(font.GetFamilyName(), CString(u"DejaVu Sans"));
    EXPECT_EQ(font.GetFullName(), CString(u"DejaVu Sans"));
    EXPECT_EQ(font.GetKind(), VCEmbeddedFont::KindTrueType);

    // The bold file is needed to tell the two names apart, since family and full name are the same
    // for the regular one.
    VCEmbeddedFont bold;
    ASSERT_TRUE(bold.Load(ReadAll(FontFiles::DejaVuSansBoldPath())));
    EXPECT_EQ(bold.GetFullName(), CString(u"DejaVu Sans Bold"));
}

TEST(EmbeddedFont, RefusesWhatIsNotAFont)
{
    const QByteArray font = ReadAll(FontFiles::DejaVuSansPath());
    // The last input starts like a genuine font: 64 bytes hold the 12-byte header and three
    // 16-byte table records, but none of the tables. Checking the signature alone would let it
    // through.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a font at all"), font.left(64)}) {
        VCEmbeddedFont embedded;
        EXPECT_FALSE(embedded.Load(bytes)) << bytes.size();
        EXPECT_FALSE(embedded.IsLoaded());
        EXPECT_FALSE(embedded.Install());
    }
}

TEST(EmbeddedFont, LicenceBitsDecideEmbeddingAndExtraction)
{
    struct Case
    {
        quint16 fsType;
        bool restricted;
        bool permitsExtraction;
    };
    // The last row sets the restricted bit together with another one. Comparing the whole value
    // with 0x0002 would miss it, so the bit must be tested by itself. The row with 0x0100 shows
    // that a bit outside the licence levels does not prevent extraction.
    const Case cases[] = {
        {0x0000, false, true},  // installable
        {0x0002, true, false},  // restricted licence
        {0x0004, false, false}, // preview and print
        {0x0008, false, false}, // editable
        {0x0100, false, true},  // no subsetting only
        {0x0202, true, false},
    };
    const QByteArray original = ReadAll(FontFiles::DejaVuSansPath());
    for (const Case& c : cases) {
        VCEmbeddedFont font;
        // Loading succeeds even for a restricted font; the licence is reported and left to the
        // caller to respect.
        ASSERT_TRUE(font.Load(FontFiles::WithFSType(original, c.fsType))) << c.fsType;
        EXPECT_EQ(font.GetFSType(), c.fsType);
        EXPECT_EQ(font.IsRestricted(), c.restricted) << c.fsType;
        EXPECT_EQ(font.PermitsExtraction(), c.permitsExtraction) << c.fsType;
    }
}

TEST(EmbeddedFont, ChecksumKeepsFifteenBitsAfterEachAddition)
{
    struct Case
    {
        QByteArray bytes;
        int sum;
    };
    // Bytes count as unsigned: two of 0xFF give 510, not -2. Two hundred of them give 51000, which
    // is 18232 after 32768 is taken off. In the last row 129 * 255 = 32895 wraps to 127, and
    // adding 128 gives 255. Masking after each addition or once at the end leads to the same
    // result.
    const Case cases[] = {
        {QByteArray(), 0},
        {QByteArray("\x01\x02\x03", 3), 6},
        {QByteArray(2, char(0xFF)), 0x1FE},
        {QByteArray(200, char(0xFF)), (200 * 255) & 0x7FFF},
        {QByteArray(129, char(0xFF)) + QByteArray(1, char(0x80)), (129 * 255 + 0x80) & 0x7FFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCEmbeddedFont::Checksum(c.bytes), c.sum) << c.bytes.size();
}

TEST(EmbeddedFont, InstallsForTheProcessWhileItLives)
{
    // The number of families depends on the machine, so it is compared only with itself. Qt's font
    // database is shared by the whole process and needs a running QGuiApplication.
    const int before = int(QFontDatabase::families().size());
    // Held by pointer so that the test can end the font's life at a chosen point and then look at
    // the database.
    auto font = std::make_unique<VCEmbeddedFont>();
    ASSERT_TRUE(font->Load(ReadAll(FontFiles::DejaVuSansPath())));
    ASSERT_TRUE(font->Install());
    EXPECT_TRUE(font->IsInstalled());
    EXPECT_EQ(font->GetInstalledFamily(), CString(u"DejaVu Sans"));
    EXPECT_TRUE(font->Install()); // once is enough
    EXPECT_FALSE(font->Load(ReadAll(FontFiles::DejaVuSansBoldPath()))) << "an installed font keeps its file";
    font.reset();
    EXPECT_EQ(int(QFontDatabase::families().size()), before);
}

TEST(EmbeddedFont, DataGoesThroughTheSideStoreOfThePass)
{
    // Declared before the session, which is given its address, so that it outlives it.
    SideStoreDocument document;
    VCClassPropertySession session(&document);
    IClassProperty* node = session.GetRoot()->AddChild(u"font");
    // The length is given because the text contains a zero; without it the array would end after
    // 11 bytes. The 24 are 11 before the zero, the zero itself and 12 after it.
    const QByteArray bytes("font bytes \0 with a zero", 24);

    // The reference is both returned and written under the key, so the property holds a short
    // string in place of the bytes.
    const CString reference = VCEmbeddedFont::SaveData(node, u"data", bytes, false);
    EXPECT_TRUE(VCSideStore::IsReference(reference));
    CString stored;
    ASSERT_TRUE(Kernel::Props::ReadString(node, u"data", stored));
    EXPECT_EQ(stored, reference);
    EXPECT_EQ(VCEmbeddedFont::LoadData(node, u"data"), bytes);
    EXPECT_TRUE(VCEmbeddedFont::LoadData(node, u"missing").isEmpty());

    // A second item gets its own reference; protection is kept with it.
    const CString second = VCEmbeddedFont::SaveData(node, u"other", bytes, true);
    // The bytes are the same as before, so this also shows that equal contents are not merged.
    // Merging them would force one protection setting on both.
    EXPECT_NE(second, reference);
    EXPECT_TRUE(document.store.IsProtected(second));
    EXPECT_FALSE(document.store.IsProtected(reference));

    // Without a side store nothing is stored and nothing comes back.
    VCClassPropertySession bare;
    IClassProperty* lonely = bare.GetRoot()->AddChild(u"font");
    EXPECT_TRUE(VCEmbeddedFont::SaveData(lonely, u"data", bytes, false).IsEmpty());
    CVariant none;
    // Not even an empty value may be left under the key.
    EXPECT_FALSE(lonely->GetValue(u"data", none));
}

TEST(SideStore, OnlyItsOwnReferencesAreAccepted)
{
    struct Case
    {
        const char16_t* reference;
        bool accepted;
    };
    // A reference is "sidestore/", a number of one to nine digits that does not start with zero,
    // and ".bin", with nothing before or after. Nine digits keep the number within 32 bits. The
    // row ending in a line break catches a pattern whose end anchor also matches before a final
    // newline.
    const Case cases[] = {
        {u"sidestore/1.bin", true},   {u"sidestore/123456789.bin", true}, {u"sidestore/0.bin", false},
        {u"sidestore/01.bin", false}, {u"sidestore/1234567890.bin", false}, {u"sidestore/1.bin/", false},
        {u"../sidestore/1.bin", false}, {u"sidestore/../1.bin", false}, {u"/sidestore/1.bin", false},
        {u"document.xml", false},     {u"sidestore/1.bin\n", false},      {u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCSideStore::IsReference(CString(c.reference)), c.accepted) << CString(c.reference).ToQString().toStdString();
}

TEST(SideStore, ItemsTravelAsPackageMembers)
{
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("site.zip")));
    CString first, second;
    {
        VCSideStore store;
        first = store.Put(QByteArray("first"), false);
        second = store.Put(QByteArray(100000, 'x'), false);
        VCCompressionArchive archive;
        // CreateArchive, WriteToArchive and OpenArchive return zero for success, unlike
        // CloseArchive, which returns true.
        ASSERT_EQ(archive.CreateArchive(path), 0);
        ASSERT_EQ(store.WriteToArchive(archive), 0);
        ASSERT_TRUE(archive.CloseArchive());
    }
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(path), 0);
    VCSideStore store;
    EXPECT_TRUE(store.Get(first).isEmpty()) << "nothing without a source";
    // The store is given the address of the archive, which is declared earlier and therefore
    // outlives it.
    store.SetSource(&archive);
    EXPECT_EQ(store.Get(first), QByteArray("first"));
    EXPECT_EQ(store.Get(second), QByteArray(100000, 'x'));
    // Only two items were put in, so this well-formed reference has no member behind it.
    EXPECT_TRUE(store.Get(CString(u"sidestore/3.bin")).isEmpty());
    EXPECT_EQ(archive.GetLastError(), 0) << "a missing item is no damage";
}

TEST(FontEnumerator, ListsTheFilesOfAnInstalledFamily)
{
    // The family is asked for in lower case on purpose, while the results must carry the font's
    // own spelling.
    const std::vector<VCEnumeratedFont> fonts = VCFontEnumerator::EnumerateFamily(u"dejavu sans");
    ASSERT_FALSE(fonts.empty());
    // The family may have further files and the order is not fixed, so the two known ones are
    // picked out by path and ticked off.
    bool regular = false, bold = false;
    for (const VCEnumeratedFont& font : fonts) {
        EXPECT_TRUE(QFile::exists(font.filePath.ToQString()));
        EXPECT_EQ(font.logFont.lfFaceName, CString(u"DejaVu Sans")) << "spelt as the font spells it";
        EXPECT_EQ(font.logFont.lfHeight, -10000);
        EXPECT_EQ(font.kind, VCEmbeddedFont::KindTrueType);
        if (font.filePath.ToQString() == FontFiles::DejaVuSansPath()) {
            regular = true;
            EXPECT_EQ(font.logFont.lfWeight, FW_NORMAL);
            EXPECT_EQ(font.logFont.lfItalic, 0);
            EXPECT_EQ(font.fullName, CString(u"DejaVu Sans"));
        }
        if (font.filePath.ToQString() == FontFiles::DejaVuSansBoldPath()) {
            bold = true;
            EXPECT_EQ(font.logFont.lfWeight, FW_BOLD);
        }
    }
    EXPECT_TRUE(regular);
    EXPECT_TRUE(bold);
    EXPECT_EQ(VCFontEnumerator::GetFamilyKind(u"DejaVu Sans"), VCEmbeddedFont::KindTrueType);
    EXPECT_FALSE(VCFontEnumerator::IsFamilyRestricted(u"DejaVu Sans"));
}

TEST(FontEnumerator, UnknownFamiliesAndFilesGiveNothing)
{
    EXPECT_TRUE(VCFontEnumerator::EnumerateFamily(u"No Such Face 7").empty());
    // An empty name must not act as a wildcard for all families.
    EXPECT_TRUE(VCFontEnumerator::EnumerateFamily(u"").empty());
    EXPECT_EQ(VCFontEnumerator::GetFamilyKind(u"No Such Face 7"), VCEmbeddedFont::KindNotInstalled);
    EXPECT_TRUE(VCFontEnumerator::ReadFontFile(u"/nonexistent/font.ttf").isEmpty());
}

TEST(FontMapEmbedding, AnInstalledFontStandsInForItsFace)
{
    auto font = std::make_shared<VCEmbeddedFont>();
    ASSERT_TRUE(font->Load(ReadAll(FontFiles::DejaVuSansPath())));
    LOGFONT logFont;
    // The file calls itself DejaVu Sans while the document knows the face as House Face. With two
    // different names the test can tell which one each lookup uses.
    logFont.lfFaceName = CString(u"House Face");
    font->SetLogFont(logFont);
    ASSERT_TRUE(font->Install());

    VCFontMap map;
    // The map files the font under the face name of its LOGFONT, and lookups ignore case. It
    // shares the object with the caller and does not copy it.
    map.Embed(font);
    EXPECT_TRUE(map.IsEmbedded(u"house face"));
    EXPECT_EQ(map.GetEmbeddedFont(u"House Face"), font.get());
    EXPECT_EQ(map.GetEmbeddedData(u"House Face"), font->GetData());
    // Embedding alone adds no substitute, although the font is already installed; that takes
    // UpdateInstallation.
    EXPECT_FALSE(map.GetMap(u"House Face"));
    map.UpdateInstallation();
    const VCMappedFonts* substitutes = map.GetMap(u"House Face");
    ASSERT_TRUE(substitutes);
    ASSERT_EQ(substitutes->GetCount(), 1);
    EXPECT_EQ(substitutes->Get(0).GetKind(), VCMappedFont::KindEmbedded);
    // The answer is the name under which the font can really be selected, not the face that was
    // asked for.
    EXPECT_EQ(map.GetClosestInstalled(logFont), CString(u"DejaVu Sans"));

    // Raw data replacing the font lets the font object go.
    map.Embed(CString(u"House Face"), QByteArray("data"));
    EXPECT_FALSE(map.GetEmbeddedFont(u"House Face"));
    // This font has neither data nor a face name, so there is nothing to file it under.
    EXPECT_THROW(map.Embed(std::make_shared<VCEmbeddedFont>()), std::invalid_argument);
}

TEST(FontMapEmbedding, MarkingKeepsOnlyTheNamedFacesUsed)
{
    VCFontMap map;
    map.Embed(CString(u"Alpha"), QByteArray("a"));
    map.Embed(CString(u"Beta"), QByteArray("b"));
    // A newly embedded face counts as used until a marking pass says otherwise.
    EXPECT_TRUE(map.IsEmbeddedUsed(u"Alpha"));
    EXPECT_TRUE(map.IsEmbeddedUsed(u"Beta"));
    // The list replaces the earlier marks and is matched without regard to case: Alpha loses its
    // mark because it is not named.
    map.MarkAsUsed({CString(u"BETA")});
    EXPECT_FALSE(map.IsEmbeddedUsed(u"Alpha"));
    EXPECT_TRUE(map.IsEmbeddedUsed(u"Beta"));
    EXPECT_FALSE(map.IsEmbeddedUsed(u"Gamma"));
}

TEST(LogFontValue, RoundTripsAsAClassValue)
{
    // Height, width and weight get clearly different values, so fields that were swapped on the
    // way would show.
    LOGFONT font;
    font.lfHeight = -10000;
    font.lfWidth = 300;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfUnderline = 1;
    font.lfCharSet = ANSI_CHARSET;
    font.lfFaceName = CString(u"DejaVu Serif");
    VCClassPropertySession session;
    VCLogFont value(font);
    Kernel::Props::WriteObject(session.GetRoot(), u"logfont", &value);
    bool found = false;
    // The reader creates a new object and passes ownership to the caller, so the comparison cannot
    // be looking at the value that was written.
    const std::unique_ptr<VCLogFont> back =
        Kernel::Props::ReadOwnedObject<VCLogFont>(session.GetRoot(), u"logfont", found);
    ASSERT_TRUE(back);
    const LOGFONT& read = back->Get();
    EXPECT_EQ(read.lfHeight, font.lfHeight);
    EXPECT_EQ(read.lfWidth, font.lfWidth);
    EXPECT_EQ(read.lfWeight, font.lfWeight);
    EXPECT_EQ(read.lfItalic, font.lfItalic);
    EXPECT_EQ(read.lfUnderline, font.lfUnderline);
    EXPECT_EQ(read.lfCharSet, font.lfCharSet);
    EXPECT_EQ(read.lfFaceName, font.lfFaceName);
}

} // namespace
