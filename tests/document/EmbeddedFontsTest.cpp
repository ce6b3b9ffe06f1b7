/*
 * Checks how a document's fonts travel with it. Font files are collected into records, the records
 * become "font" children of the fonts fork with their bytes in a side store, and a reading
 * document installs the faces it lacks in its story root's font map or extracts the files to a
 * folder. Some tests hand the fork and store straight from writer to reader, while others go
 * through a real archive. Each child refers to its bytes by a string, so the fork can only be read
 * while the matching side store is attached to the document.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "../platform/gdi/FontFiles.h"
#include "document/DornelDoc.h"
#include "document/EmbeddedFonts.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCLogFont.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"

using namespace Kernel::Props;

namespace {

// A document's package pass: its side store and its fork store.
struct PackagePass
{
    // Hands the document the address of this pass's store, so fonts must be written or read while
    // the pass is in scope. The members are declared in the order they depend on each other: forks
    // takes the address of session, which therefore has to be built first and destroyed later.
    explicit PackagePass(DornelDoc& doc) : session(&doc), forks(&session) { doc.SetSideStore(&store); }
    IClassProperty& Fonts() { return *forks.GetFork(u"fonts"); }
    QVector<IClassProperty*> FontChildren()
    {
        QVector<IClassProperty*> children;
        Fonts().GetChildren(u"font", children);
        return children;
    }

    VCSideStore store;
    VCClassPropertySession session;
    VCPropertyForkStore forks;
};

// Each call starts a new story, so a document can be given several faces. Only the face name
// differs from the default glyph attributes.
void AddText(DornelDoc& doc, const CString& face)
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, face);
    doc.GetStoryRoot()->NewStory()->SetText(u"Text", Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta));
}

CString StringOf(IClassProperty* node, const CString& key)
{
    CString value;
    ReadString(node, key, value);
    return value;
}

// The face and the file are independent: a real font file can be given under a face name that no
// installed font has, which makes it count as missing. The full name is the file's base name, so
// DejaVuSans.ttf gives "DejaVuSans", and extraction later builds its file name from that.
VCEnumeratedFont FontAt(const QString& path, const CString& face = u"DejaVu Sans")
{
    VCEnumeratedFont font;
    font.filePath = CString(path);
    font.logFont.lfFaceName = face;
    font.fullName = CString(QFileInfo(path).completeBaseName());
    return font;
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    WriteAll(path, bytes);
    return path;
}

class EmbeddedFontsTest : public ::testing::Test
{
protected:
    // Records of the fonts, written into the pass's fork.
    void WriteFonts(PackagePass& pass, const std::vector<VCEnumeratedFont>& fonts)
    {
        // Goes straight to the records, past the document's save mode and the search for faces its
        // text uses, so a test can write whatever list of fonts it likes.
        FontRecords records;
        EmbeddedFonts::CollectRecords(fonts, records);
        EmbeddedFonts::WriteRecords(pass.Fonts(), records);
    }

    QTemporaryDir dir;
    DornelDoc doc;
};

TEST_F(EmbeddedFontsTest, FontsAreCarriedOnlyWhenTheSaveModeAsks)
{
    AddText(doc, u"DejaVu Sans");
    // Neither mode includes kSaveModeFonts, although the text does use an installed face. A new
    // pass for each mode keeps the counts apart.
    for (const int mode : {0, 1}) {
        PackagePass pass(doc);
        doc.SetSaveMode(mode);
        doc.WriteEmbeddedFonts(&pass.Fonts());
        EXPECT_TRUE(pass.FontChildren().isEmpty()) << mode;
        EXPECT_EQ(pass.store.GetCount(), 0);
    }
}

TEST_F(EmbeddedFontsTest, EveryFontOfAUsedFamilyIsWrittenWithItsKeys)
{
    AddText(doc, u"DejaVu Sans");
    // If faces were compared with regard to case, this second story would bring the family in
    // again and the number of children below would be twice the number of installed fonts.
    AddText(doc, u"dejavu sans"); // one typeface, whatever the case
    PackagePass pass(doc);
    doc.SetSaveMode(EmbeddedFonts::kSaveModeFonts | 1);
    doc.WriteEmbeddedFonts(&pass.Fonts());

    const std::vector<VCEnumeratedFont> installed = VCFontEnumerator::EnumerateFamily(u"DejaVu Sans");
    const QVector<IClassProperty*> children = pass.FontChildren();
    ASSERT_EQ(children.size(), qsizetype(installed.size()));
    // Children and installed fonts are compared by index, so the fonts have to be written in the
    // order in which the enumerator lists them.
    for (int i = 0; i < children.size(); ++i) {
        bool found = false;
        const auto logFont = ReadOwnedObject<VCLogFont>(children[i], u"logfont", found);
        ASSERT_TRUE(logFont);
        EXPECT_EQ(logFont->Get().lfFaceName, CString(u"DejaVu Sans"));
        EXPECT_EQ(StringOf(children[i], u"FullName"), installed[size_t(i)].fullName);
        CVariant absent;
        // An ordinary font has no "Protected" value at all, rather than one that is stored as
        // false.
        EXPECT_FALSE(children[i]->GetValue(u"Protected", absent));
        EXPECT_EQ(VCEmbeddedFont::LoadData(children[i], u"data"),
                  VCFontEnumerator::ReadFontFile(installed[size_t(i)].filePath));
    }
}

TEST_F(EmbeddedFontsTest, AnEmbeddedTypefaceIsNotWrittenAgain)
{
    AddText(doc, u"DejaVu Sans");
    // The face is used by the text, installed on the machine and asked for by the save mode, so
    // only its presence in the font map can explain the empty fork.
    doc.GetStoryRoot()->GetFontMap()->Embed(CString(u"DejaVu Sans"), ReadAll(FontFiles::DejaVuSansPath()));
    PackagePass pass(doc);
    doc.SetSaveMode(EmbeddedFonts::kSaveModeFonts);
    doc.WriteEmbeddedFonts(&pass.Fonts());
    EXPECT_TRUE(pass.FontChildren().isEmpty());
}

TEST_F(EmbeddedFontsTest, EqualBytesAreStoredOnce)
{
    // The copy has another path but the same bytes, so it can only be recognised by its contents.
    // The fourth entry below repeats the first path instead.
    const QString copy =
        WriteFile(dir.filePath(QStringLiteral("copy.ttf")), ReadAll(FontFiles::DejaVuSansPath()));
    FontRecords records;
    EmbeddedFonts::CollectRecords({FontAt(FontFiles::DejaVuSansPath()), FontAt(FontFiles::DejaVuSansBoldPath()),
                                   FontAt(copy), FontAt(FontFiles::DejaVuSansPath())},
                                  records);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]->duplicateOf, nullptr);
    EXPECT_EQ(records[1]->duplicateOf, nullptr);
    // Of the four records, 0 is the regular font and 1 the bold one, while 2 and 3 both point at
    // record 0. The pointer is not an owning one: records must stay alive as long as duplicateOf
    // is used.
    EXPECT_EQ(records[2]->duplicateOf, records[0].get());
    EXPECT_EQ(records[3]->duplicateOf, records[0].get()) << "never a duplicate of a duplicate";
    EXPECT_TRUE(records[2]->data.isEmpty()) << "a duplicate lets its bytes go";
    EXPECT_EQ(records[2]->checksum, records[0]->checksum);

    PackagePass pass(doc);
    EmbeddedFonts::WriteRecords(pass.Fonts(), records);
    const QVector<IClassProperty*> children = pass.FontChildren();
    ASSERT_EQ(children.size(), 4);
    // Four children share two stored entries, one for the regular and one for the bold font. The
    // duplicates repeat the data reference of child 0, so each child can still be loaded by
    // itself.
    EXPECT_EQ(pass.store.GetCount(), 2);
    EXPECT_EQ(StringOf(children[2], u"data"), StringOf(children[0], u"data"));
    EXPECT_EQ(StringOf(children[3], u"data"), StringOf(children[0], u"data"));
    EXPECT_NE(StringOf(children[1], u"data"), StringOf(children[0], u"data"));
    EXPECT_EQ(VCEmbeddedFont::LoadData(children[2], u"data"), ReadAll(FontFiles::DejaVuSansPath()));
}

TEST_F(EmbeddedFontsTest, RestrictedOrUnreadableFontsAreNotCarried)
{
    const QByteArray font = ReadAll(FontFiles::DejaVuSansPath());
    // These numbers go into the font's fsType field, whose bit 0x0002 means restricted-licence
    // embedding and bit 0x0004 preview and print embedding.
    const QString restricted =
        WriteFile(dir.filePath(QStringLiteral("restricted.ttf")), FontFiles::WithFSType(font, 0x0002));
    const QString previewOnly =
        WriteFile(dir.filePath(QStringLiteral("preview.ttf")), FontFiles::WithFSType(font, 0x0004));
    const QString notAFont = WriteFile(dir.filePath(QStringLiteral("text.ttf")), QByteArray("hello"));
    const QString empty = WriteFile(dir.filePath(QStringLiteral("empty.ttf")), QByteArray());
    FontRecords records;
    // Of the five files, the first is dropped for its licence bit and the next three because they
    // are not a font, are empty or do not exist. A bad file does not stop the collection, since
    // the last one is still recorded.
    EmbeddedFonts::CollectRecords({FontAt(restricted), FontAt(notAFont), FontAt(empty),
                                   FontAt(dir.filePath(QStringLiteral("missing.ttf"))), FontAt(previewOnly)},
                                  records);
    ASSERT_EQ(records.size(), 1u) << "only the restricted-licence bit keeps a font out";
    // The two altered fonts differ in their fsType, so comparing the bytes shows that the record
    // left is the preview one.
    EXPECT_EQ(records[0]->data, FontFiles::WithFSType(font, 0x0004));
}

// Saves the document's fonts fork into a real package and reads it back
// into a second document, extracting into folder when given.
class PackageRoundTrip : public EmbeddedFontsTest
{
protected:
    // A failed ASSERT here leaves only this helper, and the calling test goes on with its own
    // checks on a reader that may have received nothing. The first failure reported is therefore
    // the one to look at.
    void SaveAndRead(const std::vector<VCEnumeratedFont>& fonts, DornelDoc& reader, const CString& folder,
                     bool protect = false)
    {
        const CString path(dir.filePath(QStringLiteral("site.zip")));
        {
            // The writing pass and its archive end with this block, so the reader can get the
            // fonts only from the file.
            PackagePass pass(doc);
            WriteFonts(pass, fonts);
            // The records carry no such flag, so it is set on the finished children. This has to
            // happen before the forks are saved below.
            if (protect)
                for (IClassProperty* child : pass.FontChildren())
                    WriteBool(child, u"Protected", true, false);
            VCCompressionArchive archive;
            ASSERT_EQ(archive.CreateArchive(path), 0);
            ASSERT_EQ(XMLSaveAllUsedForksToArchive(pass.forks, archive), 1);
            // The forks hold just the references to the font bytes. The bytes themselves are in
            // the side store, which has to be written to the same archive as well.
            ASSERT_EQ(pass.store.WriteToArchive(archive), 0);
            ASSERT_TRUE(archive.CloseArchive());
        }
        VCCompressionArchive archive;
        ASSERT_EQ(archive.OpenArchive(path), 0);
        PackagePass pass(reader);
        // The store needs the archive as its source before any font is read, because the loaded
        // forks bring only references. The archive is declared ahead of the pass and so outlives
        // it.
        pass.store.SetSource(&archive);
        ASSERT_EQ(XMLLoadAllForksFromArchive(pass.forks, archive), 1);
        reader.ReadEmbeddedFonts(pass.forks.FindFork(u"fonts"), folder);
        EXPECT_EQ(archive.GetLastError(), 0);
    }

    // Tests pass this document to SaveAndRead, whose parameter of the same name hides the member
    // inside the helper.
    DornelDoc reader;
};

TEST_F(PackageRoundTrip, AnInstalledFontIsNeitherInstalledNorExtracted)
{
    SaveAndRead({FontAt(FontFiles::DejaVuSansPath())}, reader, CString());
    EXPECT_FALSE(reader.GetStoryRoot()->GetFontMap()->HasEmbedded());
    // No folder was given, so the test's own folder, where the package was written, is searched
    // for stray font files.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.ttf")}).isEmpty());
}

TEST_F(PackageRoundTrip, AMissingFontIsInstalledForTheDocument)
{
    // The bytes are those of DejaVu Sans, but the face name exists nowhere, so the reader has to
    // take the embedded copy.
    SaveAndRead({FontAt(FontFiles::DejaVuSansPath(), u"Tessary Missing Face")}, reader, CString());
    VCFontMap* map = reader.GetStoryRoot()->GetFontMap();
    ASSERT_TRUE(map->IsEmbedded(u"Tessary Missing Face"));
    const VCEmbeddedFont* font = map->GetEmbeddedFont(u"Tessary Missing Face");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsInstalled());
    EXPECT_EQ(font->GetData(), ReadAll(FontFiles::DejaVuSansPath()));
    EXPECT_EQ(font->GetLogFont().lfFaceName, CString(u"Tessary Missing Face"));
    LOGFONT asked;
    asked.lfFaceName = CString(u"Tessary Missing Face");
    // Asking for the missing face yields the family name held in the font file itself, which
    // differs from the face under which it was embedded.
    EXPECT_EQ(map->GetClosestInstalled(asked), CString(u"DejaVu Sans"));
}

TEST_F(PackageRoundTrip, ExtractionWritesEachPermittedFontOnce)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The variable's name refers to extraction: with 0x0004 this font may still be carried in the
    // package, as the earlier test shows, but it must not be written out as a file.
    const QString restricted =
        WriteFile(dir.filePath(QStringLiteral("preview.ttf")),
                  FontFiles::WithFSType(ReadAll(FontFiles::DejaVuSansBoldPath()), 0x0004));
    SaveAndRead({FontAt(FontFiles::DejaVuSansPath()), FontAt(FontFiles::DejaVuSansPath()), FontAt(restricted)},
                reader, CString(out));
    // One file results from three fonts: the second has the same bytes as the first, and the third
    // is not permitted. The regular font is extracted although it is installed, so extraction does
    // not depend on installation.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("DejaVuSans.ttf")});
    EXPECT_EQ(ReadAll(QDir(out).filePath(QStringLiteral("DejaVuSans.ttf"))),
              ReadAll(FontFiles::DejaVuSansPath()));
}

TEST_F(PackageRoundTrip, AProtectedFontIsInstalledButNeverExtracted)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The face is a missing one, so that the reader has a reason to install it. The last argument
    // marks the child as protected, which must affect the extraction alone.
    SaveAndRead({FontAt(FontFiles::DejaVuSansPath(), u"Tessary Protected Face")}, reader, CString(out), true);
    EXPECT_TRUE(reader.GetStoryRoot()->GetFontMap()->GetEmbeddedFont(u"Tessary Protected Face"));
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
}

TEST_F(PackageRoundTrip, ExtractionNeverOverwritesNorFollowsLinks)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    WriteFile(QDir(out).filePath(QStringLiteral("Kept.ttf")), QByteArray("mine"));
    const QString outside = dir.filePath(QStringLiteral("outside.ttf"));
    // The link's target does not exist. It would come into being only if the extraction opened the
    // link for writing, which is what the last check looks for.
    ASSERT_TRUE(QFile::link(outside, QDir(out).filePath(QStringLiteral("Linked.ttf"))));
    VCEnumeratedFont kept = FontAt(FontFiles::DejaVuSansPath()), linked = FontAt(FontFiles::DejaVuSansBoldPath());
    // The full names are replaced so that the extracted files would be called Kept.ttf and
    // Linked.ttf, the two names already taken in the folder.
    kept.fullName = CString(u"Kept");
    linked.fullName = CString(u"Linked");
    SaveAndRead({kept, linked}, reader, CString(out));
    EXPECT_EQ(ReadAll(QDir(out).filePath(QStringLiteral("Kept.ttf"))), QByteArray("mine"));
    EXPECT_FALSE(QFile::exists(outside)) << "the link was written through";
}

TEST_F(PackageRoundTrip, AHostileFullNameStaysInTheFolder)
{
    // The folder lies two levels down, so "../../escaped" taken literally would end in the test's
    // own folder, at the very path checked last.
    const QString out = dir.filePath(QStringLiteral("a/out"));
    ASSERT_TRUE(QDir().mkpath(out));
    VCEnumeratedFont font = FontAt(FontFiles::DejaVuSansPath());
    font.fullName = CString(u"../../escaped");
    SaveAndRead({font}, reader, CString(out));
    // The slashes become underscores, each run of dots shrinks to one dot, and the leading dot is
    // dropped: "../../escaped" turns into "_._escaped" before the extension is added.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("_._escaped.ttf")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escaped.ttf"))));
}

TEST_F(EmbeddedFontsTest, ChildrenWithoutALogicalFontOrDataAreSkipped)
{
    PackagePass pass(doc);
    WriteFonts(pass, {FontAt(FontFiles::DejaVuSansPath(), u"Tessary Skipped Face")});
    IClassProperty* noLogFont = pass.Fonts().AddChild(u"font");
    // Uses the good child's data reference, so the lack of a logical font is the only reason to
    // skip this one.
    WriteString(noLogFont, u"data", StringOf(pass.FontChildren()[0], u"data"));
    // These children have a logical font, but none of the references leads to an entry of the side
    // store. Reading has to go on past them.
    for (const char16_t* reference : {u"sidestore/99.bin", u"../document.xml", u""}) {
        IClassProperty* badData = pass.Fonts().AddChild(u"font");
        LOGFONT logFont;
        logFont.lfFaceName = CString(u"Tessary Bad Data Face");
        VCLogFont value(logFont);
        WriteObject(badData, u"logfont", &value);
        WriteString(badData, u"data", CString(reference));
    }
    IClassProperty* notAFont = pass.Fonts().AddChild(u"font");
    LOGFONT logFont;
    logFont.lfFaceName = CString(u"Tessary Text Face");
    VCLogFont value(logFont);
    WriteObject(notAFont, u"logfont", &value);
    // Here the logical font is present and the bytes can be loaded, but they do not form a font,
    // so it is the installation that has to turn the child down.
    VCEmbeddedFont::SaveData(notAFont, u"data", QByteArray("not a font"), false);

    DornelDoc reader;
    reader.SetSideStore(&pass.store);
    reader.ReadEmbeddedFonts(&pass.Fonts());
    VCFontMap* map = reader.GetStoryRoot()->GetFontMap();
    // Six children were written: one complete, one without a logical font, three with bad
    // references and one with plain text as its data. Just the first gets into the map.
    EXPECT_EQ(map->GetEmbeddedCount(), 1);
    EXPECT_TRUE(map->IsEmbedded(u"Tessary Skipped Face"));
}

TEST_F(EmbeddedFontsTest, MarkingKeepsTheEmbeddedFontsTheTextUses)
{
    VCFontMap* map = doc.GetStoryRoot()->GetFontMap();
    // The bytes are no real fonts. Marking goes by the face names in the text, where "beta face"
    // matches "Beta Face" whatever the case, and a face that is not embedded, such as DejaVu Sans,
    // is passed over.
    map->Embed(CString(u"Alpha Face"), QByteArray("a"));
    map->Embed(CString(u"Beta Face"), QByteArray("b"));
    AddText(doc, u"beta face");
    AddText(doc, u"DejaVu Sans");
    doc.MarkEmbeddedFontsUsed();
    EXPECT_FALSE(map->IsEmbeddedUsed(u"Alpha Face"));
    EXPECT_TRUE(map->IsEmbeddedUsed(u"Beta Face"));
}

TEST(EmbeddedFontFileName, IsOneSafeComponent)
{
    struct Case
    {
        QString fullName;
        QString safe;
    };
    // Separators and reserved characters become underscores, control characters vanish, runs of
    // dots shrink to one, and spaces and dots at the ends are trimmed. A name with nothing left
    // becomes "Font". In the last row 99 letters and a surrogate pair make 101 UTF-16 units, and
    // the pair is dropped whole rather than cut in half.
    const Case cases[] = {
        {QStringLiteral("DejaVu Sans Bold"), QStringLiteral("DejaVu Sans Bold")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_._etc_passwd")},
        {QStringLiteral(".."), QStringLiteral("Font")},
        {QString(), QStringLiteral("Font")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b\nc\x1f\x7f"), QStringLiteral("abc")},
        {QStringLiteral("C:\\Windows\\x*?\"<>|"), QStringLiteral("C__Windows_x______")},
        {QStringLiteral("  .hidden. "), QStringLiteral("hidden")},
        {QStringLiteral("a...b"), QStringLiteral("a.b")},
        {QString(300, QLatin1Char('x')), QString(EmbeddedFonts::kMaxFileNameLength, QLatin1Char('x'))},
        {QString(99, QLatin1Char('x')) + QStringLiteral("\U0001F600"), QString(99, QLatin1Char('x'))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmbeddedFonts::SafeFileName(CString(c.fullName)).ToQString(), c.safe) << c.fullName.toStdString();
}

} // namespace
