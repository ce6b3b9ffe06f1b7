/*
 * Checks how selections travel through the clipboard: the shared table of formats, the record of
 * copied objects in its archive and package forms, and the parsing of HTML clipboard data. The
 * table tests work on process-wide registration, so they run the start-up registration first and
 * then look at the order of entries, their versions and their MIME types. The record tests build a
 * fixture document, write some of its objects to memory, read them back and compare text dumps of
 * the object trees. Objects in a written record stay with the fixture and are just dropped from
 * the list, while objects read back are new and are deleted by the test.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/ExportVisitor.h"
#include "document/clipboard/HtmlClipboardData.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// The format table is shared by the whole process and tests may run singly or in another order, so
// a test that relies on the shared table calls this itself. Repeated calls are harmless because
// registering again adds no entries.
void Register()
{
    ClipboardFormatIds::RegisterAll();
}

TEST(ClipboardFormatsTableTest, OurAndOlderSelectionsAreListedCurrentFirst)
{
    Register();
    struct Row
    {
        const char16_t* name;
        int version;
        int description;
    } rows[] = {
        {u"Vorel Tessary Merrow Selection", 1, 4686}, {u"Vorel Dornel 9.0 Selection", 9, 4680},
        {u"Vorel Dornel 8.0 Selection", 8, 4679},     {u"Vorel Dornel 7.0 Selection", 7, 4678},
        {u"Vorel Tessary X4 Selection", 12, 4693},    {u"Vorel Tessary X2 Selection", 11, 4692},
        {u"Vorel Tessary 10.0 Selection", 10, 4691},  {u"Vorel Tessary 9.0 Selection", 9, 4690},
        {u"Vorel Tessary 8.0 Selection", 8, 4689},    {u"Vorel Tessary 7.0 Selection", 7, 4688},
    };
    // This is a reference to the live list, not a snapshot, so entries added later would show
    // through it. The position in the list is the preference order, which is why rows are compared
    // index by index.
    const std::vector<ClipboardFormatEntry>& entries = GetClipboardFormatList().GetEntries();
    ASSERT_GE(entries.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Registering a name that is already known returns its existing number, so this looks up
        // the format without taking a new one.
        EXPECT_EQ(entries[i].format, RegisterClipboardFormat(CString(rows[i].name)));
        EXPECT_EQ(entries[i].version, rows[i].version);
        EXPECT_EQ(entries[i].description, rows[i].description);
        EXPECT_TRUE(entries[i].name.IsEmpty());
    }
    EXPECT_EQ(ClipboardFormatIds::Native, entries[0].format);
    // The MIME type of a format without a standard one is built from its registered name, in lower
    // case with a hyphen for each space, behind a fixed prefix. The page hint check below shows
    // that a dot becomes a hyphen too: "10.0" gives "10-0".
    EXPECT_EQ(ClipboardFormats::MimeType(ClipboardFormatIds::Native),
              QStringLiteral("application/x-tessary-vorel-tessary-merrow-selection"));
    EXPECT_EQ(ClipboardFormats::MimeType(ClipboardFormatIds::Html), QStringLiteral("text/html"));
    EXPECT_EQ(ClipboardFormats::MimeType(ClipboardFormatIds::Rtf), QStringLiteral("text/rtf"));
    EXPECT_EQ(ClipboardFormats::MimeType(ClipboardFormatIds::PageHint),
              QStringLiteral("application/x-tessary-vorel-tessary-10-0-pagehint"));

    // Registered in start-up order (nothing else in this process names them).
    const std::vector<CLIPFORMAT> order = {
        ClipboardFormatIds::Native,         entries[1].format,           entries[9].format,
        ClipboardFormatIds::EmbeddedObject, ClipboardFormatIds::LinkSource, ClipboardFormatIds::ObjectDescriptor,
        ClipboardFormatIds::ObjectStyle,    ClipboardFormatIds::Metafile};
    // Numbers are handed out in rising order as names are first registered, so a rising sequence
    // proves the order of the start-up calls. Entries 1 and 9 stand for the block of older
    // selections, which has to lie between the current format and the embedded object.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1], order[i]) << i;
    EXPECT_EQ(ClipboardFormatIds::PageHint, ClipboardFormatIds::Native + 1);
    EXPECT_EQ(ClipboardFormatIds::EmbeddedObject, RegisterClipboardFormat(CString(u"Embedded Object")));

    // A second start-up call adds nothing.
    const size_t count = entries.size();
    // The size was copied beforehand because the reference would grow along with the list, and the
    // comparison would then hold whatever happened.
    ClipboardFormatIds::RegisterAll();
    EXPECT_EQ(GetClipboardFormatList().GetEntries().size(), count);
}

TEST(ClipboardFormatsTableTest, TableFormatsOutsideThePrivateRangeAreLeftOut)
{
    // A local list keeps these made-up formats out of the shared table that other tests count and
    // index.
    ClipboardFormatList list;
    const std::pair<CLIPFORMAT, bool> rows[] = {{0x01FF, false}, {0x0200, true}, {0x0250, true}, {0x02FF, true},
                                                {0x0300, false}, {0xC123, false}};
    // A format outside 0x0200 to 0x02FF, the private range of Windows, is skipped without being
    // reported: the call still returns true. Of the six rows, the two at the limits and 0x0250
    // remain, so index 1 below is 0x0250.
    for (const auto& [format, kept] : rows)
        EXPECT_TRUE(list.AddTableFormat(format, 3, CString(u"Table\nCells")));
    ASSERT_EQ(list.GetEntries().size(), 3u);
    EXPECT_EQ(list.GetEntries()[0].format, 0x0200);
    EXPECT_EQ(list.GetEntries()[2].format, 0x02FF);
    EXPECT_EQ(list.GetEntries()[1].version, 3);
    EXPECT_EQ(list.GetEntries()[1].description, 0);
    // The whole name has to match, line break included; its first line alone does not count.
    EXPECT_TRUE(list.HasText(CString(u"Table\nCells")));
    EXPECT_FALSE(list.HasText(CString(u"Table")));

}

TEST(ClipboardFormatsTableTest, DisplayNames)
{
    Register();
    // The number is a UINT so that values beyond 16 bits reach the function whole: 70000 cut to 16
    // bits would come out as Unknown(4464). Numbers without a known name fall back to their
    // decimal value.
    const std::pair<UINT, const char16_t*> rows[] = {
        {1, u"Text"},       {2, u"Bitmap"},  {3, u"Metafile"},     {7, u"OemText"}, {8, u"Dib"},
        {9, u"Palette"},    {13, u"Unicode"}, {14, u"EnhMetafile"}, {15, u"HDrop"},  {16, u"Locale"},
        {4, u"Unknown(4)"}, {0xBFFF, u"Unknown(49151)"}, {0xFFFF, u"Unknown(65535)"}, {70000, u"Unknown(70000)"},
    };
    for (const auto& [format, name] : rows)
        EXPECT_EQ(ClipboardFormatDisplayName(format), CString(name)) << format;
    EXPECT_EQ(ClipboardFormatDisplayName(ClipboardFormatIds::Native), CString(u"Vorel Tessary Merrow Selection"));
}

TEST(ClipboardFormatsTableTest, TheFirstListedFormatOfferedWins)
{
    Register();
    const ClipboardFormatList& list = GetClipboardFormatList();
    const CLIPFORMAT older = RegisterClipboardFormat(CString(u"Vorel Tessary 9.0 Selection"));
    QMimeData mime;
    mime.setData(ClipboardFormats::MimeType(older), "older");
    COleDataObject data;
    data.Attach(&mime);
    EXPECT_TRUE(list.IsAvailable(&data));
    EXPECT_TRUE(list.IsAvailable(&data, older));
    EXPECT_FALSE(list.IsAvailable(&data, ClipboardFormatIds::Native));
    // A null data object is accepted here, and a listed format then counts as available.
    EXPECT_TRUE(list.IsAvailable(nullptr, ClipboardFormatIds::Native));

    int version = 0;
    // The caller owns the returned file, hence the unique_ptr. The version is an output, taken
    // from the table entry whose format matched.
    std::unique_ptr<CFile> file(list.GetFileData(data, version));
    ASSERT_TRUE(file);
    EXPECT_EQ(version, 9);
    // The data object stays attached to the same MIME data, so the added format is seen without
    // attaching again. Both formats are now on offer and the current one wins with version 1 over
    // version 9: list position decides, not the higher version number.
    mime.setData(ClipboardFormats::MimeType(ClipboardFormatIds::Native), "current");
    file.reset(list.GetFileData(data, version));
    ASSERT_TRUE(file);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(static_cast<CMemFile*>(file.get())->GetBuffer(), QByteArray("current"));

    QMimeData none;
    none.setText(QStringLiteral("only words"));
    data.Attach(&none);
    EXPECT_FALSE(list.IsAvailable(&data));
    EXPECT_EQ(list.GetFileData(data, version), nullptr);
}

// The objects of the fixture with a style and their layers' names, in a
// container of the version.
struct Copied
{
    DocumentFixture fixture;
    Kernel::CPtr<ObStyle> style{new ObStyle};
    std::vector<std::string> dumps;

    Copied()
    {
        // Reading an archive creates objects from their stored class names, so the fixture's own
        // class has to be registered before anything is read back.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        // A null identifier means "no style" in the record, so the style needs a real one to be
        // told apart from that.
        style->SetId(VCCryptoID::GenerateId());
        // Index 0 is A and index 1 is N, the same order in which the objects are added to a
        // record. The dumps are taken before any style is set on an object.
        for (const char16_t* label : {u"A", u"N"})
            dumps.push_back(DocumentDump::DumpTree(*fixture.Find(label)));
    }

    QByteArray WriteArchive(int version)
    {
        NativeClipboardObjects objects(&fixture.GetDocument(), version);
        // The style is handed to the record without being set on the object, so A still matches
        // its unstyled dump after a round trip. N covers the case without a style: a null
        // identifier and a null pointer.
        objects.AddObject(fixture.Find(u"A"), style->GetId(), style.get(), CString(u"Layer 1"));
        objects.AddObject(fixture.Find(u"N"), VCCryptoID(), nullptr, CString(u"Notes"));
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store, &fixture.GetDocument());
            // Mapping the scheme first makes any later mention of it in the archive a back
            // reference instead of a stored copy. Archive references are running indexes, so the
            // reading side has to map the same object at the same point or they would no longer
            // line up.
            if (ColourScheme* scheme = fixture.GetDocument().GetColourScheme())
                ar.MapObject(scheme);
            objects.Serialize(ar);
            // The archive buffers its output, so it has to be closed before the bytes are taken
            // from the file.
            ar.Close();
        }
        // The objects belong to the fixture's document, so they are taken off the list and not
        // deleted.
        objects.RemoveAll();
        return file.Detach();
    }
};

TEST(ClipboardFormatsTableTest, EachArchiveVersionReadsExactlyItsParts)
{
    struct Row
    {
        int version;
        bool styles;
        bool layerNames;
    } rows[] = {{7, false, false}, {9, true, false}, {10, true, true}, {12, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        Copied copied;
        CMemFile file(copied.WriteArchive(row.version));
        NativeClipboardObjects read(&copied.fixture.GetDocument(), row.version);
        ASSERT_TRUE(ClipboardManager::ReadNativeData(&copied.fixture.GetDocument(), read, file));
        // Everything written was read, nothing more.
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        ASSERT_EQ(read.GetSize(), 2);
        EXPECT_EQ(DocumentDump::DumpTree(*read.GetObject(0)), copied.dumps[0]);
        EXPECT_EQ(DocumentDump::DumpTree(*read.GetObject(1)), copied.dumps[1]);
        // The lists keep one slot per object even when the version has no such part; the slots are
        // then empty. Code may therefore index them by object number for old data too.
        ASSERT_EQ(read.GetStyleIds().size(), 2u);
        EXPECT_EQ(read.GetStyleIds()[0], row.styles ? copied.style->GetId() : VCCryptoID());
        EXPECT_TRUE(read.GetStyleIds()[1].IsNull());
        EXPECT_EQ(read.GetStyles().size(), row.styles ? 1u : 0u);
        ASSERT_EQ(read.GetLayerNames().GetSize(), 2);
        EXPECT_EQ(read.GetLayerNames()[0], row.layerNames ? CString(u"Layer 1") : CString());
        EXPECT_EQ(read.GetLayerNames()[1], row.layerNames ? CString(u"Notes") : CString());
        read.DeleteObjects();
    }
}

TEST(ClipboardFormatsTableTest, AnArchiveCutShortKeepsNothing)
{
    Copied copied;
    const QByteArray data = copied.WriteArchive(12);
    // The cuts fall near the start, in the middle and one byte before the end. Even the last must
    // fail as a whole: objects already read are not left in the list.
    for (qsizetype cut : {qsizetype(3), data.size() / 2, data.size() - 1}) {
        SCOPED_TRACE(cut);
        CMemFile file(data.left(cut));
        NativeClipboardObjects read(&copied.fixture.GetDocument(), 12);
        EXPECT_FALSE(ClipboardManager::ReadNativeData(&copied.fixture.GetDocument(), read, file));
        EXPECT_EQ(read.GetSize(), 0);
    }
}

TEST(ClipboardFormatsTableTest, ThePackageCarriesObjectsStylesLayersAndForceEmbed)
{
    for (const bool forceEmbed : {false, true}) {
        SCOPED_TRACE(forceEmbed);
        Copied copied;
        copied.fixture.Find(u"A")->SetObjectStyle(copied.style.get());
        // A fresh dump is needed because the one in the fixture struct was taken before the style
        // was set.
        const std::string styled = DocumentDump::DumpTree(*copied.fixture.Find(u"A"));
        // Selected in the other order: the package holds document order.
        Selection selection = copied.fixture.Select({u"N", u"A"});
        CMemFile file;
        ASSERT_TRUE(ClipboardManager::WriteNativePackage(&copied.fixture.GetDocument(), selection, file, forceEmbed));
        const QByteArray package = file.Detach();
        EXPECT_TRUE(VCCompressionArchive::IsArchiveData(package));

        CMemFile in(package);
        NativeClipboardObjects read(&copied.fixture.GetDocument(), 1);
        // Starting from the opposite value makes the test fail if the reader leaves the output
        // untouched.
        bool readForceEmbed = !forceEmbed;
        ASSERT_TRUE(ClipboardManager::ReadNativeData(&copied.fixture.GetDocument(), read, in, &readForceEmbed));
        EXPECT_EQ(readForceEmbed, forceEmbed);
        ASSERT_EQ(read.GetSize(), 2);
        EXPECT_EQ(DocumentDump::DumpTree(*read.GetObject(0)), styled);
        EXPECT_EQ(DocumentDump::DumpTree(*read.GetObject(1)), copied.dumps[1]);
        EXPECT_EQ(read.GetStyleIds()[0], copied.style->GetId());
        EXPECT_TRUE(read.GetStyleIds()[1].IsNull());
        ASSERT_EQ(read.GetStyles().size(), 1u);
        EXPECT_EQ(read.GetStyles().begin()->first, copied.style->GetId());
        EXPECT_EQ(read.GetLayerNames()[0], CString(u"Layer 1"));
        EXPECT_EQ(read.GetLayerNames()[1], CString(u"Notes"));
        read.DeleteObjects();
        // The copied objects stand where they stood.
        EXPECT_EQ(DocumentDump::DumpTree(*copied.fixture.Find(u"A")), styled);
    }
}

TEST(ClipboardFormatsTableTest, DataThatIsNeitherFormReadsNothing)
{
    DocumentFixture fixture;
    // The three inputs are empty data, data that begins like a zip file but holds no archive, and
    // plain filler bytes.
    for (const QByteArray& data : {QByteArray(), QByteArray("PK\x03\x04 not really"), QByteArray(64, '\xff')}) {
        CMemFile file(data);
        NativeClipboardObjects read(&fixture.GetDocument(), 12);
        EXPECT_FALSE(ClipboardManager::ReadNativeData(&fixture.GetDocument(), read, file));
        EXPECT_EQ(read.GetSize(), 0);
    }
}

QByteArray CfHtml(const QByteArray& header, const QByteArray& html)
{
    return header + html;
}

TEST(ClipboardFormatsTableTest, HtmlFormatHeaders)
{
    const QByteArray html = "<html><body>Hi</body></html>";
    // Offsets filled in for a header of fixed width.
    const auto make = [&](const QByteArray& source, qint64 startShift = 0, qint64 endShift = 0) {
        const QByteArray tail = source.isEmpty() ? QByteArray() : "SourceURL:" + source + "\r\n";
        // The header without an address is 55 bytes: 13 for the version line, 22 for StartHTML and
        // 20 for EndHTML. An address of 22 characters adds a 34-byte line, so the HTML starts at
        // 89 and, being 28 bytes long, ends at 117. Padding the offsets to ten digits keeps these
        // sizes fixed, whatever the numbers are.
        const qint64 start = 55 + tail.size();
        const QByteArray header = "Version:0.9\r\nStartHTML:" + QByteArray::number(start + startShift).rightJustified(10, '0') +
                                  "\r\nEndHTML:" + QByteArray::number(start + html.size() + endShift).rightJustified(10, '0') +
                                  "\r\n" + tail;
        EXPECT_EQ(header.size() - tail.size(), 55);
        return CfHtml(header, html);
    };
    // Unshifted and without an address, the HTML runs from 55 to 83, the end of the data. The
    // shifts turn this into 65 to 63, an end at 84, and a start at 1055, all refused. A range of
    // 55 to 55 is valid and gives empty HTML.
    struct Row
    {
        const char* name;
        QByteArray data;
        bool read;
        const char16_t* base;
        const char* html;
    } rows[] = {
        {"no address", make(""), true, u"", "<html><body>Hi</body></html>"},
        {"page in a folder", make("https://example.org/a/b/page.html"), true, u"https://example.org/a/b/",
         "<html><body>Hi</body></html>"},
        {"folder", make("https://example.org/a/"), true, u"https://example.org/a/", "<html><body>Hi</body></html>"},
        {"start after end", make("", 10, -20), false, u"", ""},
        {"end past the data", make("", 0, 1), false, u"", ""},
        {"start past the data", make("", 1000, 1000), false, u"", ""},
        {"empty html", make("", 0, -qint64(html.size())), true, u"", ""},
        {"no offsets", QByteArray("Version:0.9\r\n") + html, false, u"", ""},
        {"negative start", QByteArray("StartHTML:-0000000010\r\nEndHTML:0000000010\r\n"), false, u"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HtmlClipboardData data;
        // Each row gets a new object, so the empty address and HTML expected after a refused read
        // show that nothing was stored halfway. When a page is named, the base address is cut
        // after its last slash.
        EXPECT_EQ(data.Read(row.data), row.read);
        EXPECT_EQ(data.GetBaseAddress(), CString(row.base));
        EXPECT_EQ(data.GetHtml(), CString::FromUtf8(row.html));
    }

    // An address that only the HTML names (after StartHTML) is no address.
    const QByteArray body = "<p>SourceURL:https://example.org/x/y.html</p>";
    // The offset 55 is the length of this header, so the search for an address has to stop there.
    // Looking further would take the text in the paragraph for the source of the page.
    const QByteArray late = "Version:0.9\r\nStartHTML:0000000055\r\nEndHTML:" +
                            QByteArray::number(55 + body.size()).rightJustified(10, '0') + "\r\n" + body;
    HtmlClipboardData data;
    ASSERT_TRUE(data.Read(late));
    EXPECT_TRUE(data.GetBaseAddress().IsEmpty());
    EXPECT_TRUE(data.GetHtml().ToQString().startsWith(u"<p>SourceURL:"));
}

} // namespace

// The record of a copy holds the objects as the walk of the document meets
// them (masters, pages, the pasteboard), whatever order they were selected
// in, objects of the non-printing layer and of groups included, each with
// its style identifier (empty without a style) and its layer's name.
TEST(ClipboardFormatsTableTest, TheExportWalkListsTheSelectionInDocumentOrder)
{
    DocumentFixture fixture;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetId(VCCryptoID::GenerateId());
    fixture.Find(u"C")->SetObjectStyle(style.get());
    Selection selection = fixture.Select({u"P", u"N", u"C", u"M0"});
    ExportVisitor exporter(selection);
    exporter.VisitDocument(&fixture.GetDocument());
    // The record lives inside the visitor and is used by reference, so the visitor has to outlive
    // it.
    NativeClipboardObjects& clip = exporter.GetClip();
    std::string order, layers;
    for (INT_PTR i = 0; i < clip.GetSize(); ++i) {
        order += QString(clip.GetObject(int(i))->GetLabel().ToQString()).toStdString() + " ";
        layers += clip.GetLayerNames()[i].ToQString().toStdString() + ";";
    }
    // The selection was made as P, N, C, M0; the result follows the document instead.
    EXPECT_EQ(order, "M0 C N P ");
    EXPECT_EQ(layers, "Layer 1;Layer 1;Notes;Layer 1;");
    ASSERT_EQ(clip.GetStyleIds().size(), 4u);
    EXPECT_TRUE(clip.GetStyleIds()[0].IsNull());
    EXPECT_EQ(clip.GetStyleIds()[1], style->GetId());
    // Four objects are listed but one style, since just C has one.
    ASSERT_EQ(clip.GetStyles().size(), 1u);
    // These are the document's own objects, not copies, so the list is emptied without deleting
    // them.
    clip.RemoveAll();
}
