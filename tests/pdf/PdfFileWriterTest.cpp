// The PDF writer's files read back with qpdf, poppler's tools and PoDoFo.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QPainter>

#include <podofo/podofo.h>

#include <functional>
#include <memory>

#include "PdfTools.h"
#include "platform/pdf/PdfFileWriter.h"
#include "platform/pdf/PdfPasswordText.h"
#include "support/TempDir.h"

using namespace PoDoFo;

namespace {

// Writes pages of the given words, each page one line of text, with the
// options and the extras of each page.
bool WriteWords(const QString& path, const PdfDocumentOptions& options, const QStringList& pages,
                const std::function<void(int, PdfPageExtras&)>& extras = {},
                std::vector<PdfBookmarkNode> bookmarks = {})
{
    // Takes a writer through its full sequence: Begin, then BeginPage and EndPage for each page,
    // then the bookmarks, then Finish. A refused Begin or page returns false quietly, while a
    // failed Finish also records the writer's error text.
    PdfFileWriter writer(path);
    if (!writer.Begin(options))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        QPainter* painter = writer.BeginPage(QSizeF(612, 792));
        if (!painter)
            return false;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(24);
        painter->setFont(font);
        painter->drawText(QPointF(72, 144), pages[i]);
        painter->fillRect(QRectF(72, 300, 100, 50), Qt::blue);
        // The extras are filled in after the drawing and handed over as the page ends. The
        // callback gets the index from 0, whereas links and bookmarks name their pages from 1.
        PdfPageExtras pageExtras;
        if (extras)
            extras(i, pageExtras);
        writer.EndPage(std::move(pageExtras));
    }
    // Bookmarks belong to the whole document and are set once, after the last page and before
    // Finish.
    writer.SetBookmarks(std::move(bookmarks));
    const bool finished = writer.Finish();
    if (!finished)
        ADD_FAILURE() << writer.GetError().toStdString();
    return finished;
}

// Opens a written file with PoDoFo, which throws on a file it cannot read. The dictionaries and
// objects that the helpers below return point into this document, so it has to stay alive while
// they are used.
std::unique_ptr<PdfMemDocument> Load(const QString& path, const QString& password = QString())
{
    auto document = std::make_unique<PdfMemDocument>();
    if (!password.isEmpty())
        document->SetPassword(password.toStdString());
    document->Load(path.toLocal8Bit().constData());
    return document;
}

// The annotations of a page of a type ("Link", "Text", "Screen").
std::vector<const PdfDictionary*> Annotations(PdfMemDocument& document, int page, const char* subtype)
{
    // The results keep the order of the page's Annots array, which lets a test match them by
    // position with what it pushed. A page without annotations gives an empty list.
    std::vector<const PdfDictionary*> found;
    PdfObject* annots = document.GetPage(page)->GetObject()->GetDictionary().GetKey(PdfName("Annots"));
    if (!annots)
        return found;
    if (annots->IsReference())
        annots = document.GetObjects().GetObject(annots->GetReference());
    for (const PdfObject& item : annots->GetArray()) {
        // An entry may be a reference to the annotation or the annotation itself, so both are
        // reduced to the dictionary before the type is compared.
        const PdfObject* annotation = item.IsReference() ? document.GetObjects().GetObject(item.GetReference()) : &item;
        const PdfDictionary& dictionary = annotation->GetDictionary();
        if (dictionary.GetKey(PdfName("Subtype"))->GetName().GetName() == subtype)
            found.push_back(&dictionary);
    }
    return found;
}

// PDF lets a value stand in place or behind a reference. This follows one reference and hands back
// direct objects and null unchanged, so callers need not know which form the writer chose.
const PdfObject* Resolve(PdfMemDocument& document, const PdfObject* object)
{
    return object && object->IsReference() ? document.GetObjects().GetObject(object->GetReference()) : object;
}

// The 0-based page a destination array names.
int DestinationPage(PdfMemDocument& document, const PdfObject* destination)
{
    // The first element of a destination array refers to the page object. Its reference is
    // compared with that of each page in turn, and -1 means that the target is not among the
    // document's pages.
    const PdfReference target = Resolve(document, destination)->GetArray()[0].GetReference();
    for (int i = 0; i < document.GetPageCount(); ++i)
        if (document.GetPage(i)->GetObject()->Reference() == target)
            return i;
    return -1;
}

QString Utf8(const PdfObject* object)
{
    return QString::fromStdString(object->GetString().GetStringUtf8());
}

} // namespace

class PdfFileWriterTest : public ::testing::Test
{
protected:
    // A path in the test's own folder. The same name gives the same path within a test, so loops
    // that reuse a name write over the file of the round before.
    QString File(const char* name) { return m_dir.File(QString::fromLatin1(name)); }
    TempDir m_dir;
};

// Writes the same two pages at each version and checks the header version, the page count and
// size, the information fields and the words through poppler, then looks with PoDoFo at entries
// which those checks do not cover.
TEST_F(PdfFileWriterTest, InformationVersionPagesAndWordsReadBack)
{
    // PDF/X-1a is expected to be stored as an ordinary 1.3 file.
    const struct
    {
        PdfDocumentOptions::Version version;
        const char* expected;
    } cases[] = {{PdfDocumentOptions::Pdf13, "1.3"},
                 {PdfDocumentOptions::Pdf14, "1.4"},
                 {PdfDocumentOptions::Pdf15, "1.5"},
                 {PdfDocumentOptions::PdfX1a, "1.3"}};
    for (const auto& c : cases) {
        const QString path = File("info.pdf");
        PdfDocumentOptions options;
        options.version = c.version;
        // The title goes beyond ASCII, so it shows whether the text's encoding survives writing
        // and reading.
        options.title = QStringLiteral("Grüße aus Köln");
        options.author = QStringLiteral("Ana Ruiz");
        options.subject = QStringLiteral("Spring menu");
        options.keywords = QStringLiteral("food, spring");
        options.creator = QStringLiteral("Menu maker");
        ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("opening page"), QStringLiteral("second words")}));
        EXPECT_TRUE(QpdfChecks(path)) << c.expected;
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("PDF version")), QLatin1String(c.expected));
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("2"));
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Page size")), QStringLiteral("612 x 792 pts (letter)"));
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Title")), options.title);
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Author")), options.author);
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Subject")), options.subject);
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Keywords")), options.keywords);
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Creator")), options.creator);
        EXPECT_EQ(PageWords(path, 1), (QStringList{QStringLiteral("opening"), QStringLiteral("page")}));
        EXPECT_EQ(PageWords(path, 2), (QStringList{QStringLiteral("second"), QStringLiteral("words")}));
        auto document = Load(path);
        // Trapped is a name in the information dictionary, not a boolean, which is why the name
        // "False" is compared.
        const PdfObject* trapped = document->GetInfo()->GetObject()->GetDictionary().GetKey(PdfName("Trapped"));
        ASSERT_TRUE(trapped);
        EXPECT_EQ(trapped->GetName().GetName(), "False");
        const PdfDictionary& page = document->GetPage(0)->GetObject()->GetDictionary();
        // Both boxes are asked of every version, not of PDF/X alone.
        EXPECT_TRUE(page.HasKey(PdfName("TrimBox")) && page.HasKey(PdfName("BleedBox")));
    }
}

// Writes one file for each row and version and compares what qpdf says is allowed with the row's
// four booleans. Each restricting row forbids one thing, so a flag wired to the wrong permission
// would show up twice, once as missing and once as extra.
TEST_F(PdfFileWriterTest, PermissionsFollowTheMasterPasswordAndTheFlags)
{
    // The lines of qpdf --show-encryption that say what is allowed.
    const auto allowed = [](const QString& out, const char* what) {
        // The colon and "allowed" directly follow the permission's name in qpdf's line. A line
        // that ends in "not allowed" therefore does not match.
        return out.contains(QString::fromLatin1(what) + QStringLiteral(": allowed"));
    };
    // The second row sets noPrint without a master password and still expects printing to be
    // allowed: the flags count only together with a master password. The first row shows that the
    // password on its own forbids nothing.
    const struct
    {
        const char* name;
        std::function<void(PdfDocumentOptions&)> set;
        bool print, modify, extract, annotate;
    } cases[] = {
        {"master password, no flags", [](PdfDocumentOptions& o) { o.masterPassword = QStringLiteral("boss"); },
         true, true, true, true},
        {"user password alone", [](PdfDocumentOptions& o) { o.userPassword = QStringLiteral("reader"), o.noPrint = true; },
         true, true, true, true},
        {"no print", [](PdfDocumentOptions& o) { o.masterPassword = QStringLiteral("boss"), o.noPrint = true; },
         false, true, true, true},
        {"no modify", [](PdfDocumentOptions& o) { o.masterPassword = QStringLiteral("boss"), o.noModify = true; },
         true, false, true, true},
        {"no copy", [](PdfDocumentOptions& o) { o.masterPassword = QStringLiteral("boss"), o.noCopy = true; },
         true, true, false, true},
        {"no annotations",
         [](PdfDocumentOptions& o) { o.masterPassword = QStringLiteral("boss"), o.noAnnotations = true; }, true, true,
         true, false},
    };
    // The two versions lead to different revisions of the encryption, 2 and 3, which store
    // permissions differently. Revision 2 has no separate bit for high-quality printing, so both
    // need checking.
    for (PdfDocumentOptions::Version version : {PdfDocumentOptions::Pdf13, PdfDocumentOptions::Pdf15})
        for (const auto& c : cases) {
            const QString path = File("locked.pdf");
            PdfDocumentOptions options;
            options.version = version;
            c.set(options);
            ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("secret words")})) << c.name;
            // Only the user password is needed for opening. In the rows without one the file opens
            // with no password, and qpdf is given none.
            const QString password = options.userPassword;
            EXPECT_TRUE(QpdfChecks(path, password)) << c.name;
            QStringList arguments{QStringLiteral("--show-encryption")};
            if (!password.isEmpty())
                arguments << QStringLiteral("--password=") + password;
            const QString out = RunTool(QStringLiteral("qpdf"), arguments << path).out;
            EXPECT_TRUE(out.contains(version == PdfDocumentOptions::Pdf13 ? QStringLiteral("R = 2")
                                                                          : QStringLiteral("R = 3")))
                << out.toStdString();
            EXPECT_EQ(allowed(out, "print high resolution"), c.print) << c.name << out.toStdString();
            EXPECT_EQ(allowed(out, "modify other"), c.modify) << c.name << out.toStdString();
            EXPECT_EQ(allowed(out, "extract for any purpose"), c.extract) << c.name << out.toStdString();
            EXPECT_EQ(allowed(out, "modify annotations"), c.annotate) << c.name << out.toStdString();
        }
}

// Checks both directions: qpdf must fail without the password and succeed with it. The password
// has a non-ASCII letter, so its encoding has to agree with what qpdf derives from the same text.
TEST_F(PdfFileWriterTest, AUserPasswordIsNeededToOpenTheFile)
{
    const QString path = File("user.pdf");
    PdfDocumentOptions options;
    options.userPassword = QStringLiteral("öffnen");
    options.masterPassword = QStringLiteral("owner");
    ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("hidden")}));
    // The exit code is the evidence here, since qpdf cannot check a file that it cannot open.
    EXPECT_NE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    EXPECT_TRUE(QpdfChecks(path, options.userPassword));
    const ToolRun pages = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"),
                                                           QStringLiteral("--password=") + options.userPassword, path});
    EXPECT_EQ(pages.out.trimmed(), QStringLiteral("1"));
}

// Checks the refusal at two levels: the test on the password's characters, and a writer that is
// given such a password.
TEST_F(PdfFileWriterTest, APasswordThePdfEncodingCannotCarryIsRefusedAndNothingIsWritten)
{
    EXPECT_TRUE(PdfPasswordText::IsEncodable(QStringLiteral("Grüße 123 !~")));
    // The refused characters are of different kinds. Cyrillic, Japanese and the euro sign lie
    // outside Latin-1, but the tab and the soft hyphen (U+00AD) lie inside it, so a plain check
    // for codes below 256 would let the last two through.
    for (const QString& password : {QStringLiteral("пароль"), QStringLiteral("日本"), QStringLiteral("€uro"),
                                    QStringLiteral("tab\there"), QStringLiteral("soft\u00ADhyphen")}) {
        EXPECT_FALSE(PdfPasswordText::IsEncodable(password)) << password.toStdString();
        const QString path = File("refused.pdf");
        // Every round uses the same path. Clearing it first means that a file found afterwards can
        // only come from this round's writer.
        QFile::remove(path);
        PdfDocumentOptions options;
        options.masterPassword = password;
        PdfFileWriter writer(path);
        // The refusal has to come from Begin, before any page is drawn, and must leave no file
        // behind.
        EXPECT_FALSE(writer.Begin(options));
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Follows one target path through three steps: a finished file, a writer abandoned after a page,
// and a second finished file. A writer that wrote straight into the target would already lose the
// old words in the second step.
TEST_F(PdfFileWriterTest, ThePreviousFileStaysUntilANewOneIsFinished)
{
    const QString path = File("kept.pdf");
    ASSERT_TRUE(WriteWords(path, {}, {QStringLiteral("old words")}));
    {
        // The block ends the writer's life without Finish, so its destructor has to discard the
        // new content and leave the target as it was.
        PdfFileWriter writer(path);
        ASSERT_TRUE(writer.Begin({}));
        writer.BeginPage(QSizeF(300, 300))->drawText(QPointF(10, 10), QStringLiteral("new"));
        writer.EndPage({});
        // Abandoned: the writer goes without Finish.
    }
    EXPECT_EQ(PageWords(path, 1), (QStringList{QStringLiteral("old"), QStringLiteral("words")}));
    ASSERT_TRUE(WriteWords(path, {}, {QStringLiteral("new words")}));
    EXPECT_EQ(PageWords(path, 1), (QStringList{QStringLiteral("new"), QStringLiteral("words")}));
    // Nothing is left beside the target.
    EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")});
    // A folder that does not exist has to be reported by Begin itself, with an error text for the
    // user, not later at Finish.
    PdfFileWriter nowhere(File("missing/folder/x.pdf"));
    EXPECT_FALSE(nowhere.Begin({}));
    EXPECT_FALSE(nowhere.GetError().isEmpty());
}

// Puts links of each kind, a note and a small bookmark tree into a two-page file, including one
// link and one bookmark that point past the last page, and checks the annotations and the outline
// that come back.
TEST_F(PdfFileWriterTest, LinksNotesAndBookmarksReadBack)
{
    const QString path = File("links.pdf");
    PdfDocumentOptions options;
    const auto extras = [](int page, PdfPageExtras& e) {
        if (page != 0)
            return;
        // The space in this address must come back as %20, while the "?" and "=" keep their
        // meaning and stay as they are.
        e.links.push_back({PdfLink::Web, QRectF(72, 100, 100, 20), QStringLiteral("https://example.org/a?b=c d"), 0, {}});
        e.links.push_back({PdfLink::Web, QRectF(72, 130, 100, 20), QStringLiteral("mailto:ana@example.org"), 0, {}});
        e.links.push_back({PdfLink::Page, QRectF(72, 160, 100, 20), QString(), 2, {}});
        // An anchor adds a point to the page number, measured from the top left like the drawing,
        // which the destination has to turn into PDF space.
        e.links.push_back({PdfLink::Anchor, QRectF(72, 190, 100, 20), QString(), 2, QPointF(50, 92)});
        // The file has two pages: this one is no link.
        e.links.push_back({PdfLink::Page, QRectF(72, 220, 100, 20), QString(), 5, {}});
        // The icon is given in lower case and is read back below as the PDF name "Key".
        e.notes.push_back({QRectF(300, 72, 150, 100), QStringLiteral("Check the price"), QStringLiteral("Ana"), "key", true});
    };
    std::vector<PdfBookmarkNode> bookmarks(1);
    bookmarks[0].title = QStringLiteral("Home");
    bookmarks[0].page = 1;
    bookmarks[0].children.resize(2);
    bookmarks[0].children[0].title = QStringLiteral("Menu");
    bookmarks[0].children[0].page = 2;
    bookmarks[0].children[1].title = QStringLiteral("Gone");
    // Page 9 does not exist, so this entry has to vanish while its parent and its sibling stay.
    bookmarks[0].children[1].page = 9;
    ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("one"), QStringLiteral("two")}, extras, bookmarks));
    EXPECT_TRUE(QpdfChecks(path));

    auto document = Load(path);
    const std::vector<const PdfDictionary*> links = Annotations(*document, 0, "Link");
    // Five links were pushed and the one to page 5 has to be dropped, which leaves four in their
    // original order. The indexes below rely on that order.
    ASSERT_EQ(links.size(), 4u);
    // A web link keeps its address in an action dictionary under A, whereas the page links have a
    // Dest entry instead.
    const auto uri = [&](const PdfDictionary* link) {
        return QString::fromStdString(Resolve(*document, link->GetKey(PdfName("A")))
                                          ->GetDictionary().GetKey(PdfName("URI"))->GetString().GetStringUtf8());
    };
    EXPECT_EQ(uri(links[0]), QStringLiteral("https://example.org/a?b=c%20d"));
    EXPECT_EQ(uri(links[1]), QStringLiteral("mailto:ana@example.org"));
    // Links count pages from 1 and DestinationPage from 0, so page 2 reads back as 1.
    EXPECT_EQ(DestinationPage(*document, links[2]->GetKey(PdfName("Dest"))), 1);
    // An XYZ destination is an array of page, type, left and top, so the point is found at indexes
    // 2 and 3.
    const PdfArray& anchor = Resolve(*document, links[3]->GetKey(PdfName("Dest")))->GetArray();
    EXPECT_EQ(DestinationPage(*document, links[3]->GetKey(PdfName("Dest"))), 1);
    EXPECT_EQ(anchor[1].GetName().GetName(), "XYZ");
    EXPECT_DOUBLE_EQ(anchor[2].GetReal(), 50);
    // PDF measures y upwards from the bottom of the page: 92 points below the top of a 792-point
    // page is 700.
    EXPECT_DOUBLE_EQ(anchor[3].GetReal(), 792 - 92);
    // Rectangles in PDF space: the first link's top is 100 points down.
    const PdfArray& rect = links[0]->GetKey(PdfName("Rect"))->GetArray();
    // A rectangle's fourth number is its upper edge, so the link drawn at y = 100 has its top at
    // 692.
    EXPECT_DOUBLE_EQ(rect[3].GetReal(), 792 - 100);

    const std::vector<const PdfDictionary*> notes = Annotations(*document, 0, "Text");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(Utf8(notes[0]->GetKey(PdfName("Contents"))), QStringLiteral("Check the price"));
    EXPECT_EQ(Utf8(notes[0]->GetKey(PdfName("T"))), QStringLiteral("Ana"));
    EXPECT_EQ(notes[0]->GetKey(PdfName("Name"))->GetName().GetName(), "Key");
    EXPECT_TRUE(notes[0]->GetKey(PdfName("Open"))->GetBool());
    // The callback added extras to the first page alone, and none may leak into the next.
    EXPECT_TRUE(Annotations(*document, 1, "Link").empty());

    PdfOutlineItem* home = document->GetOutlines(false)->First();
    ASSERT_TRUE(home);
    EXPECT_EQ(QString::fromStdString(home->GetTitle().GetStringUtf8()), QStringLiteral("Home"));
    ASSERT_TRUE(home->First());
    EXPECT_EQ(QString::fromStdString(home->First()->GetTitle().GetStringUtf8()), QStringLiteral("Menu"));
    EXPECT_EQ(DestinationPage(*document, home->First()->GetObject()->GetDictionary().GetKey(PdfName("Dest"))), 1);
    // The missing sibling is the bookmark to page 9. "Menu" has to end the list with no link to an
    // entry that was left out.
    EXPECT_EQ(home->First()->Next(), nullptr);
    EXPECT_EQ(home->Next(), nullptr);
}

// Sets both passwords, a link and a note on a PDF/X-1a file. The writer has to leave them out and
// still finish, not refuse the options.
TEST_F(PdfFileWriterTest, APdfXFileHasTheOutputIntentAndNoSecurityLinksOrNotes)
{
    const QString path = File("pdfx.pdf");
    PdfDocumentOptions options;
    options.version = PdfDocumentOptions::PdfX1a;
    options.masterPassword = QStringLiteral("boss");
    options.userPassword = QStringLiteral("reader");
    const auto extras = [](int, PdfPageExtras& e) {
        e.links.push_back({PdfLink::Web, QRectF(72, 100, 100, 20), QStringLiteral("https://example.org"), 0, {}});
        // The remaining fields of the note, such as its icon and open state, keep their defaults.
        e.notes.push_back({QRectF(300, 72, 150, 100), QStringLiteral("note"), QStringLiteral("Ana")});
    };
    std::vector<PdfBookmarkNode> bookmarks(1);
    bookmarks[0].title = QStringLiteral("Home");
    ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("print me")}, extras, bookmarks));
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_TRUE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), path})
                    .out.contains(QStringLiteral("File is not encrypted")));
    // Opens without a password, which a file that kept the user password would not allow.
    auto document = Load(path);
    EXPECT_TRUE(Annotations(*document, 0, "Link").empty());
    EXPECT_TRUE(Annotations(*document, 0, "Text").empty());
    // The outline stays: it holds the site's pages, which every file has.
    ASSERT_TRUE(document->GetOutlines(false) && document->GetOutlines(false)->First());
    const PdfObject* intents = document->GetCatalog()->GetDictionary().GetKey(PdfName("OutputIntents"));
    ASSERT_TRUE(intents);
    // OutputIntents is an array, and its element may be a dictionary or a reference to one, so it
    // goes through Resolve.
    const PdfDictionary& intent = Resolve(*document, &intents->GetArray()[0])->GetDictionary();
    EXPECT_EQ(intent.GetKey(PdfName("S"))->GetName().GetName(), "GTS_PDFX");
    EXPECT_EQ(Utf8(intent.GetKey(PdfName("OutputConditionIdentifier"))), QStringLiteral("CGATS TR 001"));
    // The PDF/X level is stated in the information dictionary, while the output intent hangs off
    // the catalog. The two are written in different places and need separate checks.
    const PdfDictionary& info = document->GetInfo()->GetObject()->GetDictionary();
    EXPECT_EQ(Utf8(info.GetKey(PdfName("GTS_PDFXVersion"))), QStringLiteral("PDF/X-1a:2001"));
}

// Gives two pages different transitions, times and media, and the document scripts for opening and
// closing. The checks go from the single pages to the second page's chain of actions and then to
// the catalog.
TEST_F(PdfFileWriterTest, SlidesCarryTransitionsTimesMediaAndScripts)
{
    const QString path = File("show.pdf");
    const QString sound = File("tune.wav");
    PdfDocumentOptions options;
    options.openMode = "fullscreen";
    options.openAction = "fitwidth";
    options.openScript = QStringLiteral("app.fs.loop = true;");
    options.closeScript = QStringLiteral("app.fs.loop = false;");
    const auto extras = [&](int page, PdfPageExtras& e) {
        e.transition = page == 0 ? "split" : "fade";
        e.duration = page == 0 ? 5 : 2.5;
        if (page == 0)
            e.media.push_back({sound, "audio/x-wav"});
        if (page == 1) {
            e.media.push_back({sound, "audio/x-wav"});
            // The first page's sound would otherwise go on playing, so the second page's actions
            // have to begin by stopping it.
            e.stopPreviousMedia = true;
            // Set on the second page alone, so the close action checked below must appear there
            // and be absent from the first page.
            e.stopMediaOnClose = true;
            e.openScripts << QStringLiteral("leave();");
        }
    };
    ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("one"), QStringLiteral("two")}, extras));
    EXPECT_TRUE(QpdfChecks(path));
    auto document = Load(path);
    const char* styles[] = {"Split", "Fade"};
    const double times[] = {5, 2.5};
    for (int page = 0; page < 2; ++page) {
        const PdfDictionary& dictionary = document->GetPage(page)->GetObject()->GetDictionary();
        const PdfDictionary& transition = Resolve(*document, dictionary.GetKey(PdfName("Trans")))->GetDictionary();
        EXPECT_EQ(transition.GetKey(PdfName("S"))->GetName().GetName(), styles[page]);
        EXPECT_DOUBLE_EQ(dictionary.GetKey(PdfName("Dur"))->GetReal(), times[page]);
        // Each medium needs a Screen annotation on its own page, even though both pages play the
        // same sound file.
        EXPECT_EQ(Annotations(*document, page, "Screen").size(), 1u);
    }
    // Page two: stop the first page's sound, play its own, then the script;
    // its own sound stops as the file closes.
    const PdfDictionary& actions =
        Resolve(*document, document->GetPage(1)->GetObject()->GetDictionary().GetKey(PdfName("AA")))->GetDictionary();
    // Actions run in the order of their Next links, so the chain is flattened into labels and
    // compared as a list. A rendition action's label includes its OP number, where 1 stops and 4
    // plays; a script has no OP and shows its type alone.
    std::vector<std::string> chain;
    for (const PdfObject* action = actions.GetKey(PdfName("O")); action;) {
        const PdfDictionary& a = Resolve(*document, action)->GetDictionary();
        chain.push_back(a.GetKey(PdfName("S"))->GetName().GetName() +
                        (a.HasKey(PdfName("OP")) ? std::to_string(a.GetKey(PdfName("OP"))->GetNumber()) : ""));
        // The last action has no Next entry, so GetKey returns null and the loop ends.
        action = a.GetKey(PdfName("Next"));
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"Rendition1", "Rendition4", "JavaScript"}));
    ASSERT_TRUE(actions.HasKey(PdfName("C")));
    // The first page does have an AA entry, but it must not hold a close action.
    EXPECT_FALSE(Resolve(*document, document->GetPage(0)->GetObject()->GetDictionary().GetKey(PdfName("AA")))
                     ->GetDictionary().HasKey(PdfName("C")));

    const PdfDictionary& root = document->GetCatalog()->GetDictionary();
    EXPECT_EQ(root.GetKey(PdfName("PageMode"))->GetName().GetName(), "FullScreen");
    // A catalog has a single OpenAction, so the script and the view share it: the script comes
    // first and its Next goes to the page, fitted to the window's width.
    const PdfDictionary& open = Resolve(*document, root.GetKey(PdfName("OpenAction")))->GetDictionary();
    EXPECT_EQ(Utf8(open.GetKey(PdfName("JS"))), options.openScript);
    const PdfDictionary& goTo = Resolve(*document, open.GetKey(PdfName("Next")))->GetDictionary();
    EXPECT_EQ(Resolve(*document, goTo.GetKey(PdfName("D")))->GetArray()[1].GetName().GetName(), "FitH");
    // The closing script sits in the catalog's additional actions under WC, which a viewer runs
    // before it closes the document.
    const PdfDictionary& closing = Resolve(*document, root.GetKey(PdfName("AA")))->GetDictionary();
    EXPECT_EQ(Utf8(Resolve(*document, closing.GetKey(PdfName("WC")))->GetDictionary().GetKey(PdfName("JS"))),
              options.closeScript);
}

// Sends each line of a data file through every text field the writer takes: information, password,
// link, note and bookmark. Each must read back unchanged where it is compared, and the file must
// stay valid, with no extra annotation or action made out of the text.
TEST_F(PdfFileWriterTest, HostileTextStaysTextAndAddsNothing)
{
    // The folder comes from the environment, so the test fails at the open below if the variable
    // is not set for the run.
    QFile file(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty file would skip the loop and pass without checking anything.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& text : lines) {
        const QString path = File("attack.pdf");
        PdfDocumentOptions options;
        options.title = options.author = options.subject = options.keywords = text;
        options.masterPassword = text;
        // Begin refuses a password it cannot encode. Such lines go without a password so that
        // their other fields are still tested.
        const bool encodable = PdfPasswordText::IsEncodable(text);
        if (!encodable)
            options.masterPassword.clear();
        const auto extras = [&](int, PdfPageExtras& e) {
            e.links.push_back({PdfLink::Web, QRectF(72, 100, 100, 20), text, 0, {}});
            e.notes.push_back({QRectF(300, 72, 150, 100), text, text});
        };
        std::vector<PdfBookmarkNode> bookmarks(1);
        bookmarks[0].title = text;
        ASSERT_TRUE(WriteWords(path, options, {QStringLiteral("page")}, extras, bookmarks)) << text.toStdString();
        EXPECT_TRUE(QpdfChecks(path)) << text.toStdString();
        // Only the master password is set, so poppler, qpdf and PoDoFo can all read the file
        // without being given one.
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Title")), text);
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Author")), text);
        auto document = Load(path);
        // One link was pushed, so exactly one has to come back whatever the text holds. More would
        // mean that part of the text had been read as PDF syntax.
        EXPECT_EQ(Annotations(*document, 0, "Link").size(), 1u);
        const std::vector<const PdfDictionary*> notes = Annotations(*document, 0, "Text");
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(Utf8(notes[0]->GetKey(PdfName("Contents"))), text);
        EXPECT_EQ(QString::fromStdString(document->GetOutlines(false)->First()->GetTitle().GetStringUtf8()), text);
        // No script or action the document did not ask for.
        const PdfDictionary& root = document->GetCatalog()->GetDictionary();
        // These are the catalog entries through which a document can start an action on opening or
        // closing, or hold named scripts. This document set none of them, so each one must be
        // absent.
        EXPECT_FALSE(root.HasKey(PdfName("OpenAction")) || root.HasKey(PdfName("AA")) || root.HasKey(PdfName("Names")))
            << text.toStdString();
        EXPECT_FALSE(document->GetPage(0)->GetObject()->GetDictionary().HasKey(PdfName("AA")));
    }
}
