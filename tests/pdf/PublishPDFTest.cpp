// Publishing a site document to PDF, read back with qpdf, poppler's tools
// and PoDoFo.
#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <functional>

#include <podofo/podofo.h>

#include "PdfTools.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/geom/V2DLtTranslate.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/IPublishPDFProgress.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

using namespace PoDoFo;

namespace {

// Counts pages and cancels when told.
class Progress : public IPublishPDFProgress
{
public:
    void Start(unsigned pages) override { total = pages; }
    void SetPage(unsigned page) override
    {
        // The page number is checked against the total from Start, which begins at 0, so a run
        // that reported a page before calling Start would fail here.
        EXPECT_LE(page, total);
        shown = page;
    }
    // A cancelAt of 0 means no cancel. Otherwise this turns false once the reported page reaches
    // cancelAt: with 1, it is true while shown is still 0 and false as soon as SetPage(1) has been
    // called.
    bool Continue() override { return cancelAt == 0 || shown < cancelAt; }
    void Finish() override { finished = true; }
    unsigned total = 0, shown = 0, cancelAt = 0;
    bool finished = false;
};

// A PDF value may sit directly in its dictionary or behind a reference, and the writer is free to
// choose, so the tests read through this helper. It follows one reference and passes null through,
// which lets callers hand it the result of GetKey for a key that may be absent. The object
// returned belongs to the document and must not outlive it.
const PdfObject* Resolved(PdfMemDocument& document, const PdfObject* object)
{
    return object && object->IsReference() ? document.GetObjects().GetObject(object->GetReference()) : object;
}

// A small file standing for a sound.
void WriteSound(const QString& path)
{
    QFile file(path);
    // An ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes are enough, because the tests look at the actions and warnings written for the
    // sound and do not play it. The file is closed when the QFile goes out of scope, before
    // publishing starts.
    file.write("RIFF");
}

// Runs the three steps in the order PublishPDF needs. A refusal by BeginDocument returns false
// before a page is written. The result of WritePages is dropped, so tests that care about a
// cancel, about warnings or about leaving out EndDocument drive PublishPDF themselves.
bool Publish(DornelDoc& document, PublishPDFSettings& settings, const QString& path, Progress* progress = nullptr)
{
    PublishPDF publish(&document, settings, progress);
    if (!publish.BeginDocument(CString(path)))
        return false;
    publish.WritePages();
    return publish.EndDocument();
}

// GoogleTest constructs a new fixture for each test, so the links, slides and bookmarks one test
// adds to the document do not reach the next.
class PublishPDFTest : public ::testing::Test
{
protected:
    // Later tests depend on what is built here: three pages, with the 0-based page number after
    // the word, such as pdfword0 on the first page and pdfword2 on the third.
    PublishPDFTest() { BuildTextSiteDocument(m_Document, QStringLiteral("pdfword")); }
    QString File(const char* name) { return m_Dir.File(QString::fromLatin1(name)); }
    // Declared before the document, so the document is destroyed first and the folder object
    // outlives it.
    TempDir m_Dir;
    DornelDoc m_Document;
};

} // namespace

TEST_F(PublishPDFTest, EveryPageIsWrittenWithItsWords)
{
    const QString path = File("site.pdf");
    PublishPDFSettings settings;
    Progress progress;
    ASSERT_TRUE(Publish(m_Document, settings, path, &progress));
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QString::number(m_Document.GetNumPages()));
    // Settings left at their defaults are expected to give PDF 1.4. Tests that publish media with
    // success raise m_nCompatibility to Pdf15 first.
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("PDF version")), QStringLiteral("1.4"));
    EXPECT_EQ(progress.total, unsigned(m_Document.GetNumPages()));
    EXPECT_TRUE(progress.finished);
    // PageWords counts pages from 1, unlike PoDoFo's GetPage, which counts from 0; hence the loop
    // from 1 up to and including the page count.
    for (int page = 1; page <= m_Document.GetNumPages(); ++page)
        EXPECT_TRUE(PageWords(path, page).join(u' ').contains(QStringLiteral("pdfword"))) << page;
}

TEST_F(PublishPDFTest, APageListWritesThoseDocumentPagesOnly)
{
    const QString path = File("some.pdf");
    PublishPDFSettings settings;
    // 1-based numbers; 9 lies outside the document.
    settings.m_PageList = {3, 9, 1};
    ASSERT_TRUE(Publish(m_Document, settings, path));
    // Pages 3 and 1 exist and 9 is skipped without failing the run, so three entries give two
    // pages. The order of the two is not checked here.
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST_F(PublishPDFTest, SlidesCarryTheirOwnTransitionsTimesOrTheDefaults)
{
    const QString path = File("show.pdf");
    PublishPDFSettings settings;
    settings.m_bSlideshow = true;
    settings.m_nCompatibility = PublishPDFSettings::Pdf15;
    // These defaults apply to slides without values of their own. Slide index 1 overrides both
    // below, so the expected styles by page are default, own, default, and the times 3, 7.5, 3.
    settings.m_nDefaultTransition = 4;
    settings.m_fDefaultSlideTime = 3;
    settings.m_bLeaveFullScreen = true;
    PDFPageSettings& slides = *m_Document.GetPDFPageSettings();
    // The slide list is sized to the page count first, so that the entry at index 1 used below
    // exists. Slide indexes count from 0.
    slides.Reset(m_Document.GetNumPages());
    slides.GetAt(1)->m_nTransition = 11;
    slides.GetAt(1)->m_fDuration = 7.5f;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const auto resolve = [&](const PdfObject* o) { return Resolved(document, o); };
    // Indexed by 0-based page: the default transition 4 is written as Wipe, and the second slide's
    // 11 as Fade.
    const char* styles[] = {"Wipe", "Fade", "Wipe"};
    const double times[] = {3, 7.5, 3};
    const int last = document.GetPageCount() - 1;
    for (int page = 0; page <= last; ++page) {
        const PdfDictionary& d = document.GetPage(page)->GetObject()->GetDictionary();
        // Trans is resolved because it may be a reference. A page without it would give null here
        // and crash the test instead of failing it cleanly.
        EXPECT_EQ(resolve(d.GetKey(PdfName("Trans")))->GetDictionary().GetKey(PdfName("S"))->GetName().GetName(),
                  styles[page]);
        EXPECT_DOUBLE_EQ(d.GetKey(PdfName("Dur"))->GetReal(), times[page]);
        // Only the last slide leaves full screen.
        EXPECT_EQ(d.HasKey(PdfName("AA")), page == last) << page;
    }
    const PdfDictionary& root = document.GetCatalog()->GetDictionary();
    // Both entries belong to the catalogue, so they concern the document as a whole and not a
    // page. Their presence is checked, not what the actions do.
    ASSERT_TRUE(root.HasKey(PdfName("OpenAction")) && root.HasKey(PdfName("AA")));
}

TEST_F(PublishPDFTest, MediaWarningsNameWhatIsWrong)
{
    // Each row has one thing wrong. tune.wav exists but the file is PDF 1.4; missing.wav has a
    // fitting version but is not on disk; noise.zzqq exists and the version fits, which leaves its
    // extension. Each must give its own message, identified by string resource.
    const struct
    {
        int compatibility;
        const char* media;
        UINT warning;
    } cases[] = {
        {PublishPDFSettings::Pdf14, "tune.wav", 4511},
        {PublishPDFSettings::Pdf15, "missing.wav", 4510},
        {PublishPDFSettings::Pdf15, "noise.zzqq", 4509},
    };
    for (const auto& c : cases) {
        PublishPDFSettings settings;
        settings.m_bSlideshow = true;
        settings.m_nCompatibility = c.compatibility;
        const QString media = File(c.media);
        // Skipping the write is what makes this row's file missing. The rows share one folder, so
        // the three names must stay different.
        if (QString::fromLatin1(c.media) != QStringLiteral("missing.wav"))
            WriteSound(media);
        // The path is set on the fixture's shared document, each pass replacing the one before.
        m_Document.GetPDFPageSettings()->SetMediaPath(CString(media));
        // PublishPDF is used directly, since the warnings are read from it after EndDocument and
        // the Publish helper would already have destroyed it.
        PublishPDF publish(&m_Document, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(File("media.pdf"))));
        publish.WritePages();
        // A media problem is a warning, not a failure: the file must still be finished.
        ASSERT_TRUE(publish.EndDocument());
        // Asserted, not just expected, because calling front() on an empty vector is undefined.
        ASSERT_FALSE(publish.GetWarnings().empty()) << c.media;
        EXPECT_EQ(publish.GetWarnings().front(), LoadResString(c.warning)) << c.media;
    }
}

TEST_F(PublishPDFTest, AnAbandonedOrRefusedRunLeavesThePreviousFile)
{
    const QString path = File("kept.pdf");
    PublishPDFSettings settings;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    // The bytes are read inside a lambda so that the file is closed again before the next run
    // opens the same path.
    const QByteArray before = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    {
        // The block destroys the publisher without EndDocument. For the old bytes to survive,
        // nothing may reach the target path before EndDocument, although all pages have been
        // written by then.
        PublishPDF publish(&m_Document, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(path)));
        publish.WritePages();
        // Abandoned before EndDocument, as a missing book chapter does.
    }
    settings.m_bMasterPasswordOn = true;
    // A password in Cyrillic letters makes BeginDocument return false, and the refusal too must
    // come before the existing file is touched.
    settings.m_strMasterPassword = u"пароль";
    PublishPDF refused(&m_Document, settings);
    EXPECT_FALSE(refused.BeginDocument(CString(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One comparison after both runs covers both: if either the abandoned or the refused one had
    // changed the file, the bytes would differ.
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(PublishPDFTest, ACancelDuringTheFirstPageStillEndsTheFile)
{
    const QString path = File("cancelled.pdf");
    PublishPDFSettings settings;
    Progress progress;
    // Continue turns false as soon as the first page is reported, so the cancel falls within that
    // page.
    progress.cancelAt = 1;
    PublishPDF publish(&m_Document, settings, &progress);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    // The cancel shows in the result of WritePages. EndDocument must still be called, and then
    // closes a valid file holding the one page begun before the cancel.
    EXPECT_FALSE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
}

namespace {

// A box on the spread with the link, at the rectangle (page units).
void AddLinkedBox(Spread* spread, const CRect& rect, Hyperlink* link)
{
    // Lengths are in thousandths of a point: 72000 is 72 points, or one inch. The new box goes to
    // the layer and is not deleted here.
    auto* box = new QuickShape;
    box->SetSize(rect.Size());
    // The box is sized from the origin and then moved, so the rectangle's left and top act through
    // the transform and its right and bottom through the size alone.
    box->SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    box->SetHyperlink(link);
    spread->GetNextLayer()->AddObject(box, true);
}

// Lets a link be built and filled inside an argument list. The caller receives a new object and
// has to hand it on, as the tests do through AddLinkedBox.
Hyperlink* MakeLink(const std::function<void(Hyperlink&)>& set)
{
    auto* link = new Hyperlink;
    set(*link);
    return link;
}

// A one-line frame of DejaVu Sans text on the spread, composed.
Frame* AddTextFrame(DornelDoc& document, Spread* spread, const CRect& rect, const char16_t* text)
{
    auto* frame = new Frame;
    // The story is attached before anything else because GetStory(0) below needs one to write the
    // text into.
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtTranslate(rect.left, rect.top));
    frame->SetColumnCount(1);
    spread->GetNextLayer()->AddObject(frame, true);
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    // 12000 is 12 points in the same thousandths. Setting font and size here keeps the text widths
    // steady enough for tests to put bounds on where words fall.
    glyphs.Add(Story::GlyphInt::Size, 12000);
    // The delta is laid over a copy of the default attributes, so everything except font and size
    // stays at its default.
    frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    return frame;
}

// A link of the kind over glyphs [first, end) of the frame's text.
void LinkText(Frame& frame, int first, int end, int kind, const char16_t* target)
{
    auto* link = new HyperLinkAttProxy(kind);
    link->SetString(CString(target));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    // The range counts from the start of the first paragraph and applies to no other, which suits
    // the one-line frames made above.
    frame.GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(first, end, delta);
}

// The link annotations of a 0-based page.
std::vector<const PdfDictionary*> LinksOf(PdfMemDocument& document, int page)
{
    std::vector<const PdfDictionary*> found;
    // A page without annotations has no Annots key; the null stops the loop at once and the result
    // is empty. Both the array and each of its entries may be references, so both are resolved.
    const PdfObject* annots = Resolved(document, document.GetPage(page)->GetObject()->GetDictionary().GetKey(PdfName("Annots")));
    for (size_t i = 0; annots && i < annots->GetArray().size(); ++i) {
        const PdfDictionary& a = Resolved(document, &annots->GetArray()[i])->GetDictionary();
        // Other kinds of annotation can share the array and are passed over. The pointers kept
        // lead into the document, so the result is valid only while it lives.
        if (a.GetKey(PdfName("Subtype"))->GetName().GetName() == "Link")
            found.push_back(&a);
    }
    return found;
}

// A web link's address; empty for another kind.
std::string AddressOf(PdfMemDocument& document, const PdfDictionary& link)
{
    // Links to a page carry Dest and no action, which gives the empty string. A link that does
    // have an action is expected to have a URI in it.
    const PdfObject* action = Resolved(document, link.GetKey(PdfName("A")));
    return action ? action->GetDictionary().GetKey(PdfName("URI"))->GetString().GetStringUtf8() : std::string();
}

// Returns the first match on the page, or null when there is none. The page index counts from 0
// within the published file, not within the site document.
const PdfDictionary* LinkTo(PdfMemDocument& document, int page, const std::string& address)
{
    for (const PdfDictionary* link : LinksOf(document, page))
        if (AddressOf(document, *link) == address)
            return link;
    return nullptr;
}

// A link's rectangle: left, bottom, right, top.
std::array<double, 4> RectOf(const PdfDictionary& link)
{
    // PDF measures upwards from the bottom of the page and the site document downwards from the
    // top, so callers compare a distance y down the page with height - y.
    const PdfArray& r = link.GetKey(PdfName("Rect"))->GetArray();
    return {r[0].GetReal(), r[1].GetReal(), r[2].GetReal(), r[3].GetReal()};
}

} // namespace

TEST_F(PublishPDFTest, ObjectLinksAndDocumentBookmarksLeadWhereTheDocumentSays)
{
    // Four boxes are stacked down the first page, 36 points high and 36 apart. Their order
    // matters, since the checks below pick the links by index.
    Spread* first = m_Document.GetSpreadOfPage(0);
    AddLinkedBox(first, CRect(72000, 72000, 144000, 108000),
                 MakeLink([](Hyperlink& l) { l.SetURL(CString(u"https://example.org/menu")); }));
    AddLinkedBox(first, CRect(72000, 144000, 144000, 180000),
                 MakeLink([](Hyperlink& l) { l.SetEmail(CString(u"chef@example.org")); }));
    AddLinkedBox(first, CRect(72000, 216000, 144000, 252000), MakeLink([](Hyperlink& l) { l.SetSitePage(2); }));
    // Page 3 is left out of the file below: no link to it.
    AddLinkedBox(first, CRect(72000, 288000, 144000, 324000), MakeLink([](Hyperlink& l) { l.SetSitePage(2); }));
    auto* bookmark = new Bookmark(CString(u"Prices"));
    // Site pages count from 0, so 1 is the second page, and the 2 given to the boxes above is the
    // third.
    bookmark->GetLink().SetSitePage(1);
    m_Document.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);

    const QString path = File("links.pdf");
    PublishPDFSettings settings;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const auto resolve = [&](const PdfObject* o) { return Resolved(document, o); };
    const auto links = [&](int page) {
        std::vector<const PdfDictionary*> found;
        const PdfObject* annots = resolve(document.GetPage(page)->GetObject()->GetDictionary().GetKey(PdfName("Annots")));
        for (size_t i = 0; annots && i < annots->GetArray().size(); ++i) {
            const PdfDictionary& a = resolve(&annots->GetArray()[i])->GetDictionary();
            if (a.GetKey(PdfName("Subtype"))->GetName().GetName() == "Link")
                found.push_back(&a);
        }
        return found;
    };
    std::vector<const PdfDictionary*> onFirst = links(0);
    // The count is asserted before the entries are used by index. It also shows that both links to
    // the third page are written while that page is in the file.
    ASSERT_EQ(onFirst.size(), 4u);
    const auto uri = [&](const PdfDictionary* l) {
        return resolve(l->GetKey(PdfName("A")))->GetDictionary().GetKey(PdfName("URI"))->GetString().GetStringUtf8();
    };
    EXPECT_EQ(uri(onFirst[0]), "https://example.org/menu");
    // The document stores the bare address; publishing adds the mailto: scheme.
    EXPECT_EQ(uri(onFirst[1]), "mailto:chef@example.org");
    const auto target = [&](const PdfDictionary* l) {
        // A destination array starts with a reference to the page object. Comparing it with each
        // page's own reference turns it into a 0-based index, and -1 means that it leads to no
        // page of this file.
        const PdfReference page = resolve(l->GetKey(PdfName("Dest")))->GetArray()[0].GetReference();
        for (int i = 0; i < document.GetPageCount(); ++i)
            if (document.GetPage(i)->GetObject()->Reference() == page)
                return i;
        return -1;
    };
    EXPECT_EQ(target(onFirst[2]), 2);
    // The box's top edge is an inch down the page.
    EXPECT_DOUBLE_EQ(onFirst[0]->GetKey(PdfName("Rect"))->GetArray()[3].GetReal(),
                     document.GetPage(0)->GetMediaBox().GetHeight() - 72);
    // The left edge needs no flip: 72000 thousandths are 72 points in both systems.
    EXPECT_DOUBLE_EQ(onFirst[0]->GetKey(PdfName("Rect"))->GetArray()[0].GetReal(), 72);
    bool prices = false;
    // The false asks PoDoFo not to create an outline when the file has none. Next walks the top
    // level only, which is where the bookmark was placed.
    for (PdfOutlineItem* item = document.GetOutlines(false)->First(); item; item = item->Next())
        prices = prices || item->GetTitle().GetStringUtf8() == "Prices";
    EXPECT_TRUE(prices);

    // The same document is published again with its first two pages, so any difference in the
    // links comes from the page list.
    settings.m_PageList = {1, 2};
    const QString fewer = File("fewer.pdf");
    ASSERT_TRUE(Publish(m_Document, settings, fewer));
    PdfMemDocument two;
    two.Load(fewer.toLocal8Bit().constData());
    const PdfObject* annots = two.GetPage(0)->GetObject()->GetDictionary().GetKey(PdfName("Annots"));
    if (annots && annots->IsReference())
        annots = two.GetObjects().GetObject(annots->GetReference());
    ASSERT_TRUE(annots);
    // URL, e-mail; both page links name the third page, which is not written.
    EXPECT_EQ(annots->GetArray().size(), 2u);
}

TEST_F(PublishPDFTest, TheShowsSoundStartsOnTheFirstSlideAndASlidesOwnStopsIt)
{
    const QString tune = File("tune.wav");
    const QString voice = File("voice.wav");
    WriteSound(tune);
    WriteSound(voice);
    PublishPDFSettings settings;
    settings.m_bSlideshow = true;
    settings.m_nCompatibility = PublishPDFSettings::Pdf15;
    PDFPageSettings& slides = *m_Document.GetPDFPageSettings();
    slides.Reset(m_Document.GetNumPages());
    slides.SetMediaPath(CString(tune));
    // The show's sound belongs to the slide list as a whole, and this one to the second slide
    // only, so the three pages cover starting, replacing and ending a sound.
    slides.GetAt(1)->m_strMediaPath = CString(voice);
    const QString path = File("sound.pdf");
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const auto resolve = [&](const PdfObject* o) { return Resolved(document, o); };
    // Each page's opening actions and whether it stops a sound on closing.
    const auto actions = [&](int page) {
        // Builds a readable trace: each action's type followed by its operation number if it has
        // one, then "close" if the page has a closing action. A page without additional actions
        // gives an empty string.
        std::string chain;
        const PdfObject* aa = resolve(document.GetPage(page)->GetObject()->GetDictionary().GetKey(PdfName("AA")));
        if (!aa)
            return chain;
        // O holds the action run when the page opens, and Next leads to the one after it. A
        // missing Next gives null and ends the loop; each Next is expected to be a single action,
        // not an array.
        for (const PdfObject* a = aa->GetDictionary().GetKey(PdfName("O")); a;) {
            const PdfDictionary& d = resolve(a)->GetDictionary();
            chain += d.GetKey(PdfName("S"))->GetName().GetName();
            if (d.HasKey(PdfName("OP")))
                chain += std::to_string(d.GetKey(PdfName("OP"))->GetNumber());
            chain += " ";
            a = d.GetKey(PdfName("Next"));
        }
        if (aa->GetDictionary().HasKey(PdfName("C")))
            chain += "close";
        return chain;
    };
    // Asserted because the lambda would use a null page if the third one were not there.
    ASSERT_EQ(document.GetPageCount(), 3);
    EXPECT_EQ(actions(0), "Rendition4 ");
    // In a rendition action, operation 1 stops and 4 plays. The second slide must stop the show's
    // sound before starting its own, so the order of the two counts.
    EXPECT_EQ(actions(1), "Rendition1 Rendition4 ");
    // The last slide starts nothing on opening and has just the closing entry.
    EXPECT_EQ(actions(2), "close");
}

TEST_F(PublishPDFTest, APdfXFileHasNoPasswordsNotesLinksOrDocumentBookmarks)
{
    AddLinkedBox(m_Document.GetSpreadOfPage(0), CRect(72000, 72000, 144000, 108000),
                 MakeLink([](Hyperlink& l) { l.SetURL(CString(u"https://example.org")); }));
    auto* bookmark = new Bookmark(CString(u"Prices"));
    bookmark->GetLink().SetSitePage(1);
    m_Document.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
    PublishPDFSettings settings;
    settings.m_nCompatibility = PublishPDFSettings::PdfX1a;
    // Everything PDF/X rules out is switched on together. Publishing must succeed and leave these
    // out, not refuse the settings.
    settings.m_bMasterPasswordOn = settings.m_bUserPasswordOn = true;
    settings.m_strMasterPassword = u"boss";
    settings.m_strUserPassword = u"reader";
    settings.m_bNotes = settings.m_bHyperlinks = settings.m_bBookmarks = true;
    const QString path = File("pdfx.pdf");
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_TRUE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), path})
                    .out.contains(QStringLiteral("File is not encrypted")));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const PdfObject* annots =
        Resolved(document, document.GetPage(0)->GetObject()->GetDictionary().GetKey(PdfName("Annots")));
    // A missing Annots key and an empty array both count as having no links.
    EXPECT_TRUE(!annots || annots->GetArray().empty());
    EXPECT_TRUE(document.GetCatalog()->GetDictionary().HasKey(PdfName("OutputIntents")));
    // The outline may be missing, in which case the loop does not start. It may also hold other
    // items; what must not appear is the document's own bookmark.
    for (PdfOutlineItem* item = document.GetOutlines(false) ? document.GetOutlines(false)->First() : nullptr; item;
         item = item->Next())
        EXPECT_NE(item->GetTitle().GetStringUtf8(), "Prices");
}

TEST_F(PublishPDFTest, ASlideShowIsWrittenInItsSlidesOrderAPageOnceForEachSlide)
{
    PDFPageSettings& slides = *m_Document.GetPDFPageSettings();
    slides.Clear();
    // Slides name pages from 0: the third page, then the first page twice. Each entry is a
    // separate object, so the two slides of one page can differ.
    slides.Add(new PublishPDFPageSettings(2));
    slides.Add(new PublishPDFPageSettings(0));
    auto* bare = new PublishPDFPageSettings(0);
    // Leaving out layer 0 empties the page of text, as the check on the third PDF page shows. The
    // transition makes this slide differ from the first slide as well.
    bare->m_ExcludedLayers = {0};
    bare->m_nTransition = 4;
    slides.Add(bare);
    const QString path = File("ordered.pdf");
    PublishPDFSettings settings;
    settings.m_bSlideshow = true;
    // The page list counts from 1, so {3, 1, 1} names the same pages in the same order as the
    // slides 2, 0, 0, with the repeat kept.
    settings.m_PageList = {3, 1, 1};
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    ASSERT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(PageWords(path, 1).join(u' ').contains(QStringLiteral("pdfword2")));
    EXPECT_TRUE(PageWords(path, 2).join(u' ').contains(QStringLiteral("pdfword0")));
    // Rules out a page that carries its own words together with those of the slide before it.
    EXPECT_FALSE(PageWords(path, 2).join(u' ').contains(QStringLiteral("pdfword2")));
    EXPECT_FALSE(PageWords(path, 3).join(u' ').contains(QStringLiteral("pdfword"))) << "its one layer is left out";
    PdfMemDocument pdf;
    pdf.Load(path.toLocal8Bit().constData());
    // GetIndirectKey already follows a reference. Resolved leaves such an object as it is, so the
    // further call below does no harm.
    const PdfObject* trans = pdf.GetPage(2)->GetObject()->GetIndirectKey(PdfName("Trans"));
    ASSERT_NE(trans, nullptr);
    const PdfObject* style = Resolved(pdf, trans)->GetDictionary().GetKey(PdfName("S"));
    const PdfObject* first = Resolved(pdf, pdf.GetPage(0)->GetObject()->GetIndirectKey(PdfName("Trans")))
                                 ->GetDictionary().GetKey(PdfName("S"));
    ASSERT_TRUE(style && first);
    EXPECT_NE(style->GetName().GetName(), first->GetName().GetName()) << "the third slide has its own transition";
}

// Links in text over the words they cover, a master's link on every page
// its master is drawn under, and a link to an anchor in the text of
// another page; none to a page the file does not hold.
TEST_F(PublishPDFTest, TextLinksMasterLinksAndTextAnchorsLeadWhereTheyShow)
{
    Spread* first = m_Document.GetSpreadOfPage(0);
    Spread* third = m_Document.GetSpreadOfPage(2);
    // The master is reached through a layer of the first page. The loop below expects its link on
    // all three pages, so it must be the master they share.
    Spread* master = first->GetNextLayer()->GetMasterSpread(0);
    ASSERT_TRUE(master);
    AddLinkedBox(master, CRect(36000, 750000, 96000, 780000),
                 MakeLink([](Hyperlink& l) { l.SetURL(CString(u"https://example.org/master")); }));
    // "see the menu now" from 300 to 576 points across, 700 to 740 down.
    Frame* linked = AddTextFrame(m_Document, first, CRect(300000, 700000, 576000, 740000), u"see the menu now");
    // Counting from 0, glyphs 4 to 11 are "the menu" and glyphs 0 to 2 are "see". The ranges do
    // not touch, so each word range has one link.
    LinkText(*linked, 4, 12, Story::GlyphHyperLink::Url, u"https://example.org/text");
    // The anchor's address is the 0-based page, a #, and the anchor's name: 2 is the third page,
    // where "menu" is inserted below.
    LinkText(*linked, 0, 3, Story::GlyphHyperLink::Anchor, u"2#menu");
    Frame* target = AddTextFrame(m_Document, third, CRect(300000, 700000, 576000, 740000), u"here is the menu");
    Story::CStory& story = *target->GetStory(0);
    // "here is " is eight characters long, so position 8 lies just before "the". The anchor takes
    // the attributes of the space at 7, keeping the run's font and size.
    story.Insert(8, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(u"menu", 1)),
                                          story.GetState(7).GetAttsPtr())});
    // Both frames are composed after the links and the anchor are in place, so that the positions
    // published belong to the final text.
    linked->Compose();
    target->Compose();

    const QString path = File("textlinks.pdf");
    PublishPDFSettings settings;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    // The first page's height is also used for the other two below, which relies on the pages
    // being equally tall.
    const double height = document.GetPage(0)->GetMediaBox().GetHeight();

    const PdfDictionary* text = LinkTo(document, 0, "https://example.org/text");
    ASSERT_TRUE(text);
    const std::array<double, 4> words = RectOf(*text);
    // Over the two words, inside the frame's line, past its start.
    EXPECT_GT(words[0], 310);
    EXPECT_LT(words[2], 420);
    EXPECT_GE(words[1], height - 740);
    EXPECT_LE(words[3], height - 700);
    // The bounds on the two edges would also pass for a mere sliver, so the width has a minimum of
    // its own.
    EXPECT_GT(words[2] - words[0], 30);

    for (int page = 0; page < 3; ++page) {
        const PdfDictionary* drawn = LinkTo(document, page, "https://example.org/master");
        ASSERT_TRUE(drawn) << page;
        // The box lies 36 to 96 points across and starts 750 down. The same numbers on each page
        // show that the master's link keeps its place wherever it is drawn.
        const std::array<double, 4> box = RectOf(*drawn);
        EXPECT_NEAR(box[0], 36, 0.5) << page;
        EXPECT_NEAR(box[3], height - 750, 0.5) << page;
        EXPECT_NEAR(box[2], 96, 0.5) << page;
    }

    // The web links carry an action instead of Dest, so having Dest is enough to pick out the
    // anchor link.
    const PdfDictionary* anchor = nullptr;
    for (const PdfDictionary* link : LinksOf(document, 0))
        if (link->HasKey(PdfName("Dest")))
            anchor = link;
    ASSERT_TRUE(anchor);
    const PdfArray& destination = Resolved(document, anchor->GetKey(PdfName("Dest")))->GetArray();
    EXPECT_EQ(destination[0].GetReference(), document.GetPage(2)->GetObject()->Reference());
    // The form is page, XYZ, left, top. The name is asserted first because the two numbers read
    // below have this meaning only for XYZ.
    ASSERT_EQ(destination[1].GetName().GetName(), "XYZ");
    // At the anchor: after "here is " on the frame's line.
    EXPECT_GT(destination[2].GetReal(), 330);
    EXPECT_LT(destination[2].GetReal(), 420);
    // The tolerance is a little more than one 12-point line, so the top may be that of the line or
    // of the frame.
    EXPECT_NEAR(destination[3].GetReal(), height - 700, 15);

    // Without the third page the anchor link goes; the others stay.
    settings.m_PageList = {1, 2};
    const QString fewer = File("textlinks-fewer.pdf");
    ASSERT_TRUE(Publish(m_Document, settings, fewer));
    PdfMemDocument two;
    two.Load(fewer.toLocal8Bit().constData());
    EXPECT_TRUE(LinkTo(two, 0, "https://example.org/text"));
    // Index 1 is the second page of the shorter file, which still gets the master's link.
    EXPECT_TRUE(LinkTo(two, 1, "https://example.org/master"));
    for (const PdfDictionary* link : LinksOf(two, 0))
        EXPECT_FALSE(link->HasKey(PdfName("Dest")));
}
