// The resource manager's Fonts page on a site whose text uses installed,
// missing and embedded faces: the cells and descriptions, the buttons for
// protected fonts, embedding and linking as undo steps, the substitutions,
// and the export that writes only permitted fonts inside the chosen folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtEndian>

#include "commands/CmdTransaction.h"
#include "dialogs/FontMapperDlg.h"
#include "dialogs/resources/ResourceManPageFonts.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

// The provider's address is handed to each frame layout that AddFrame makes, so it is a
// function-local static that lives until the process ends and outlasts the documents of single
// tests.
Story::FixedMetricsFontProvider& Metrics()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// Adds a text frame to the spread's next layer, with its whole story in the one face. The face is
// no more than a name in the glyph attributes, so an absent face can be asked for in the same way
// as an installed one.
void AddFrame(DornelDoc& document, Spread* spread, const QString& text, const QString& face)
{
    auto* frame = new Frame;
    frame->SetSize(CSize(300000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    spread->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&Metrics());
    // The delta carries the face name alone; the other glyph attributes come from the default set,
    // which ApplyToCopy takes as its base.
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(face));
    frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Uncompose();
}

// DejaVu Sans under another family name of the same length, with the
// licence bits given: the name records are rewritten in place.
QByteArray RenamedDejaVu(const QString& family, quint16 fsType)
{
    // The font tests need DejaVu Sans installed at exactly this path, since their embedded fonts
    // are made from its bytes.
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const QString original = QStringLiteral("DejaVu Sans");
    // Both names must have 11 characters. With equal lengths the replacements below move no byte,
    // so the string lengths in the name records and the offsets in the table directory still hold.
    EXPECT_EQ(family.size(), original.size());
    // Font name records hold text as big-endian UTF-16 on some platforms and as single bytes on
    // others. This gives the first form, so "D" becomes 00 44; the Latin-1 replacement below
    // covers the second.
    const auto utf16 = [](const QString& text) {
        QByteArray out;
        for (QChar c : text) {
            out.append(char(c.unicode() >> 8));
            out.append(char(c.unicode() & 0xFF));
        }
        return out;
    };
    // Both replacements run over the whole file, not just the name table. Names spelt without the
    // space, as PostScript names are, do not match and stay as they were.
    bytes.replace(utf16(original), utf16(family));
    bytes.replace(original.toLatin1(), family.toLatin1());
    // The table directory: find "OS/2" and set its fsType (offset 8).
    const int tables = qFromBigEndian<quint16>(bytes.constData() + 4);
    // The directory follows a 12-byte header whose table count stands at byte 4. Each entry takes
    // 16 bytes, so the third one (i = 2) starts at byte 44.
    for (int i = 0; i < tables; ++i) {
        const char* entry = bytes.constData() + 12 + 16 * i;
        if (QByteArray(entry, 4) == "OS/2") {
            // The two eights differ: entry + 8 is where the directory keeps the table's file
            // offset, and offset + 8 is the place of fsType inside the table itself.
            const quint32 offset = qFromBigEndian<quint32>(entry + 8);
            qToBigEndian<quint16>(fsType, bytes.data() + offset + 8);
        }
    }
    return bytes;
}

// The document's map embeds the font, installed for this process.
void EmbedInDocument(DornelDoc& document, const QByteArray& bytes, const QString& face)
{
    // The asserts in this helper return from the helper only. The calling test runs on after a
    // failure, without the font in its map.
    auto font = std::make_shared<VCEmbeddedFont>();
    ASSERT_TRUE(font->Load(bytes));
    LOGFONT logFont;
    logFont.lfFaceName = CString(face);
    // The face set here must be the family written into the bytes, because the tests look the font
    // up by that name in the map and on the page.
    font->SetLogFont(logFont);
    ASSERT_TRUE(font->Install());
    // The change is made on a clone, and the document then gets the whole new map. Tests do this
    // before they open the page.
    Kernel::CPtr<VCFontMap> map(document.GetFontMap()->Clone());
    map->Embed(font);
    document.SetFontMap(map.get());
}

// A document with one installed and one absent face, and the Fonts page on it. The member order
// matters: the environment variable is set from the temporary folder's path, both are in place
// before the document is made, and the page, declared last, is destroyed before the document it
// points to.
struct FontsSite
{
    FontsSite()
    {
        DornelDoc& document = fixture.GetDocument();
        AddFrame(document, document.GetSpread(0), u"plain words"_qs, u"DejaVu Sans"_qs);
        AddFrame(document, document.GetSpread(0), u"absent words"_qs, u"Absent Face"_qs);
    }
    // Separate from the constructor, so that a test can first embed fonts and add frames; the page
    // is then built from the finished document.
    void Open()
    {
        page = std::make_unique<ResourceManPageFonts>(&fixture.GetDocument(), nullptr);
        page->InitDialog();
    }
    // Finds the first row whose name cell matches exactly, or -1. Tests call it again after each
    // command instead of keeping the old number, as a command may rebuild the rows.
    int RowNamed(const QString& name) const
    {
        for (int row = 0; row < page->GetRowCount(); ++row)
            if (page->GetCellText(row, 0).ToQString() == name)
                return row;
        return -1;
    }
    DornelDoc& Document() { return fixture.GetDocument(); }

    TempDir dir;
    ScopedRegistryFiles registry;
    // Points the user's data folder into the temporary one. The install test relies on this when
    // it looks for the font under data/fonts.
    ScopedEnvironment data{"XDG_DATA_HOME", QFile::encodeName(dir.File(u"data"_qs))};
    DocumentFixture fixture;
    std::unique_ptr<ResourceManPageFonts> page;
};

} // namespace

TEST(ResourceFontsTest, EachTypefaceShowsItsStatusPlacementAndDescription)
{
    FontsSite site;
    EmbedInDocument(site.Document(), RenamedDejaVu(u"Carried One"_qs, 0), u"Carried One"_qs);
    AddFrame(site.Document(), site.Document().GetSpread(1), u"carried"_qs, u"Carried One"_qs);
    site.Open();
    struct Row
    {
        const char16_t* name;
        const char16_t* status;
        const char16_t* placement;
        const char16_t* description;
    };
    // A null description means that the text is not compared. The empty placement of the absent
    // face is compared, since that face is neither linked nor embedded.
    const Row rows[] = {
        {u"DejaVu Sans", u"OK", u"Linked", u"DejaVu Sans is a TrueType font."},
        {u"Absent Face", u"Missing", u"", u"Absent Face is not installed."},
        {u"Carried One", u"OK", u"Embedded", nullptr},
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(QString::fromUtf16(expected.name).toStdString());
        const int row = site.RowNamed(QString::fromUtf16(expected.name));
        ASSERT_GE(row, 0);
        EXPECT_EQ(site.page->GetCellText(row, 1).ToQString(), QString::fromUtf16(expected.status));
        EXPECT_EQ(site.page->GetCellText(row, 2).ToQString(), QString::fromUtf16(expected.placement));
        // The description belongs to the selected row, so the row has to be selected before the
        // text is read.
        site.page->SelectRow(row);
        if (expected.description)
            EXPECT_EQ(site.page->GetDescription().ToQString(), QString::fromUtf16(expected.description));
    }
    // Rows come in code-point order of their names.
    EXPECT_EQ(site.page->GetCellText(0, 0).ToQString(), u"Absent Face");
}

TEST(ResourceFontsTest, AProtectedEmbeddedFontCannotBeLinkedOrExported)
{
    FontsSite site;
    // The font is made like the embeddable ones in the other tests, apart from its name and the
    // licence value. That value alone turns the placement from "Embedded" into "Protected".
    EmbedInDocument(site.Document(), RenamedDejaVu(u"Locked Face"_qs, VCEmbeddedFont::kRestrictedLicence),
                    u"Locked Face"_qs);
    AddFrame(site.Document(), site.Document().GetSpread(1), u"locked"_qs, u"Locked Face"_qs);
    site.Open();
    const int row = site.RowNamed(u"Locked Face"_qs);
    ASSERT_GE(row, 0);
    EXPECT_EQ(site.page->GetCellText(row, 2).ToQString(), u"Protected");
    site.page->SelectRow(row);
    EXPECT_FALSE(site.page->GetButton(ResourceManPageFonts::IDC_MAKE_LINKED)->isEnabled());
    EXPECT_FALSE(site.page->GetButton(ResourceManPageFonts::IDC_EXPORT)->isEnabled());
    // Moving the selection to an unprotected font shows that the buttons follow the selected row.
    // One button serves both directions, so on a linked font its text is "Embed".
    site.page->SelectRow(site.RowNamed(u"DejaVu Sans"_qs));
    EXPECT_TRUE(site.page->GetButton(ResourceManPageFonts::IDC_MAKE_LINKED)->isEnabled());
    EXPECT_EQ(site.page->GetButton(ResourceManPageFonts::IDC_MAKE_LINKED)->text(), u"Embed");
}

// The family name itself holds a path step up. Joined unchanged to the chosen folder, it would
// give out/fonts/../EvilFont.ttf, which is out/EvilFont.ttf; the test looks for that file as well
// as the right one.
TEST(ResourceFontsTest, ExportWritesPermittedFontsInsideTheFolderAndNeverOutside)
{
    FontsSite site;
    EmbedInDocument(site.Document(), RenamedDejaVu(u"../EvilFont"_qs, 0), u"../EvilFont"_qs);
    AddFrame(site.Document(), site.Document().GetSpread(1), u"escape"_qs, u"../EvilFont"_qs);
    site.Open();
    const int row = site.RowNamed(u"../EvilFont"_qs);
    ASSERT_GE(row, 0);
    site.page->SelectRow(row);
    ASSERT_TRUE(site.page->GetButton(ResourceManPageFonts::IDC_EXPORT)->isEnabled());
    // The folder lies two levels down, so that even its parent, where a stray file would land, is
    // still inside the temporary folder.
    const QString folder = site.dir.File(u"out/fonts"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    ScriptedDialogs dialogs;
    // The answer must be queued before OnExport runs, because the folder dialog is opened and
    // answered inside that call.
    dialogs.AnswerOK([&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(folder)); });
    site.page->OnExport();
    EXPECT_FALSE(QFile::exists(site.dir.File(u"out/EvilFont.ttf"_qs))) << "nothing is written outside the folder";
    const QStringList written = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(written, QStringList{u"EvilFont.ttf"_qs});
    QFile out(QDir(folder).filePath(written.front()));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The renamed font is built anew from the same input and so has the same bytes. The export
    // must match it byte for byte, with the "../" still in the names inside the font.
    EXPECT_EQ(out.readAll(), RenamedDejaVu(u"../EvilFont"_qs, 0));
}

TEST(ResourceFontsTest, EmbeddingAndLinkingAreEachOneUndoStep)
{
    FontsSite site;
    site.Open();
    const int row = site.RowNamed(u"DejaVu Sans"_qs);
    ASSERT_GE(row, 0);
    site.page->SelectRow(row);
    // On a linked font this command embeds; the second call further down finds the font embedded
    // and links it.
    site.page->OnMakeLinked();
    ASSERT_TRUE(site.Document().GetFontMap()->IsEmbedded(CString(u"DejaVu Sans")));
    EXPECT_EQ(site.page->GetCellText(site.RowNamed(u"DejaVu Sans"_qs), 2).ToQString(), u"Embedded");
    // A single Undo has to take the whole embedding back, and a single Redo has to restore it.
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    EXPECT_FALSE(site.Document().GetFontMap()->IsEmbedded(CString(u"DejaVu Sans")));
    ASSERT_TRUE(site.Document().GetCmdStack()->Redo());
    ASSERT_TRUE(site.Document().GetFontMap()->IsEmbedded(CString(u"DejaVu Sans")));

    // Linking again (the face is installed) drops the copy; Undo brings it
    // back with its data.
    const QByteArray data = site.Document().GetFontMap()->GetEmbeddedData(CString(u"DejaVu Sans"));
    // The row is selected afresh because the button's text and action depend on the state of the
    // font now selected.
    site.page->SelectRow(site.RowNamed(u"DejaVu Sans"_qs));
    EXPECT_EQ(site.page->GetButton(ResourceManPageFonts::IDC_MAKE_LINKED)->text(), u"Make Linked");
    site.page->OnMakeLinked();
    EXPECT_FALSE(site.Document().GetFontMap()->IsEmbedded(CString(u"DejaVu Sans")));
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    // Comparing the data, and not just asking IsEmbedded, proves that Undo restores the font's
    // content along with its entry.
    EXPECT_EQ(site.Document().GetFontMap()->GetEmbeddedData(CString(u"DejaVu Sans")), data);
}

TEST(ResourceFontsTest, InstallingToTheSystemCopiesTheFileIntoTheUsersFontsFolder)
{
    FontsSite site;
    EmbedInDocument(site.Document(), RenamedDejaVu(u"Carried Two"_qs, 0), u"Carried Two"_qs);
    AddFrame(site.Document(), site.Document().GetSpread(1), u"carried"_qs, u"Carried Two"_qs);
    site.Open();
    // The install is called on the embedded font directly; the page plays no part in this step.
    VCEmbeddedFont* font = site.Document().GetFontMap()->GetEmbeddedFont(CString(u"Carried Two"));
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->InstallFontToSystem());
    const QString installed = site.dir.File(u"data/fonts"_qs);
    const QStringList files = QDir(installed).entryList(QDir::Files);
    // The exact count also guards the calls to front() below, which an empty list does not allow.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().endsWith(u".ttf"_qs));
    QFile copy(QDir(installed).filePath(files.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), RenamedDejaVu(u"Carried Two"_qs, 0));
}

TEST(ResourceFontsTest, SubstitutionsAreOneUndoStepAndShowInTheFourthColumn)
{
    FontsSite site;
    // The missing face has its entry in the map, as a read document has.
    {
        Kernel::CPtr<VCFontMap> map(site.Document().GetFontMap()->Clone());
        LOGFONT absent;
        absent.lfFaceName = CString(u"Absent Face");
        map->SetMap(VCMappedFonts(VCMappedFont(absent)));
        site.Document().SetFontMap(map.get());
    }
    site.Open();
    const int row = site.RowNamed(u"Absent Face"_qs);
    ASSERT_GE(row, 0);
    site.page->SelectRow(row);
    ScriptedDialogs dialogs;
    // The cast to a reference throws if any other dialog opens first. The assert inside leaves
    // this lambda only, not the test.
    dialogs.AnswerOK([](QWidget& window) {
        auto& mapper = dynamic_cast<FontMapperDlg&>(window);
        QListWidget* available = mapper.GetAvailableList();
        ASSERT_GT(available->count(), 0);
        // The entry is chosen by its text, since the position depends on the fonts installed on
        // the machine.
        for (int i = 0; i < available->count(); ++i)
            if (available->item(i)->text() == u"DejaVu Serif")
                available->setCurrentRow(i);
        mapper.OnAdd();
    });
    // Counts the steps present before the command. With two steps, CanUndo(0) and CanUndo(1) hold
    // and CanUndo(2) does not, so the count is 2; CanUndo(2) holding afterwards then proves that a
    // step was added.
    const int steps = [&] {
        int n = 0;
        while (site.Document().GetCmdStack()->CanUndo(n))
            ++n;
        return n;
    }();
    site.page->OnSubstitutions();
    const int after = site.RowNamed(u"Absent Face"_qs);
    ASSERT_GE(after, 0);
    EXPECT_TRUE(site.page->GetCellText(after, 3).ToQString().contains(u"DejaVu Serif"))
        << site.page->GetCellText(after, 3).ToQString().toStdString();
    EXPECT_TRUE(site.Document().GetCmdStack()->CanUndo(steps));
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    // One Undo empties the fourth column again while the row of the missing face stays in the
    // list.
    EXPECT_EQ(site.page->GetCellText(site.RowNamed(u"Absent Face"_qs), 3).ToQString(), QString());
}
