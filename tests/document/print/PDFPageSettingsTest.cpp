// The document's slide show: its slides' bookkeeping as pages come and go,
// and both stored forms, alone and inside the site document.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/PagesHint.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// These numbers go to UpdateAllViews together with a PagesHint. They have to equal the numbers the
// document reacts to, or the broadcast test below sees no slide move.
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;

// The pages the slides show, in show order.
std::vector<int> Pages(const PDFPageSettings& settings)
{
    std::vector<int> pages;
    for (int i = 0; i < settings.GetCount(); ++i)
        pages.push_back(settings.GetAt(i)->m_nPage);
    return pages;
}

// Allocates the slide and hands out the bare pointer, which goes straight into Add or SetAt. No
// test deletes it.
PublishPDFPageSettings* Slide(int page, int transition, float seconds, std::vector<int> excluded, const char16_t* media)
{
    auto* slide = new PublishPDFPageSettings(page);
    slide->m_nTransition = transition;
    slide->m_fDuration = seconds;
    slide->m_ExcludedLayers = std::move(excluded);
    slide->m_strMediaPath = media;
    return slide;
}

// Three slides with every field set, and a sound track.
void FillShow(PDFPageSettings& settings)
{
    // The document tests call this on settings that Reset has already given one slide per page, so
    // those slides have to go first.
    settings.Clear();
    // The non-ASCII letter and the quotation marks make both stored forms prove their encoding,
    // and the XML form its escaping.
    settings.SetMediaPath(CString(u"/music/thème \"1\".ogg"));
    // The pages run 2, 0, 2, neither sorted nor unique, so a reader that orders or merges slides
    // by page would be noticed. The lengths 2.5 and 0.25 are exact in binary and survive storage
    // unchanged.
    settings.Add(Slide(2, 11, 2.5f, {0, 3}, u"/sounds/a.wav"));
    settings.Add(Slide(0, 0, 0.0f, {}, u""));
    settings.Add(Slide(2, 4, 0.25f, {1}, u""));
}

// Puts the fields of a show into one string, so that two shows compare with a single EXPECT_EQ and
// a failure prints both. The first slide of FillShow becomes "|2,11,2.500000,0;3;,/sounds/a.wav".
// The modified flag is not part of it.
std::string Describe(const PDFPageSettings& settings)
{
    std::string out = settings.GetMediaPath().ToQString().toStdString();
    for (int i = 0; i < settings.GetCount(); ++i) {
        const PublishPDFPageSettings& s = *settings.GetAt(i);
        out += "|" + std::to_string(s.m_nPage) + "," + std::to_string(s.m_nTransition) + "," +
               std::to_string(s.m_fDuration) + ",";
        for (int layer : s.m_ExcludedLayers)
            out += std::to_string(layer) + ";";
        out += "," + s.m_strMediaPath.ToQString().toStdString();
    }
    return out;
}

// The settings can't be const, because the same Serialize both writes and reads, depending on the
// archive it gets.
QByteArray Archived(PDFPageSettings& settings)
{
    return ArchiveBytes([&](CArchive& ar) { settings.Serialize(ar); });
}

// The settings' property tree as a package holds it, written and read
// back through its XML text.
void PropertyRoundTrip(const PDFPageSettings& from, PDFPageSettings& to, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    from.GetProperties(write.GetRoot());
    VCClassPropertySession read(nullptr, false, false);
    // The second session starts with a root of its own and is filled from the text alone, so
    // whatever the XML can't carry is missing when the caller compares.
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    EXPECT_TRUE(to.SetProperties(read.GetRoot()));
}

std::unique_ptr<DornelDoc> PagedDocument(int pages)
{
    auto document = std::make_unique<DornelDoc>();
    document->ChangeDocModel(2, 0, nullptr, true, true);
    // A document without master spreads passes null, and its pages are then inserted without a
    // master.
    Spread* master = document->GetMasterSpreads().GetSize() > 0 ? document->GetMasterSpreads().GetAt(0) : nullptr;
    // Each turn adds a spread with one page, and the rising page count ends the loop. A document
    // that starts out with more pages than asked for keeps them.
    while (document->GetNumPages() < pages) {
        auto* spread = new Spread(document.get(), int(document->GetSpreads().GetSize()));
        spread->InsertPage(new Page(0, 0, 612000, 792000), master, -1);
        document->GetSpreads().Add(spread);
    }
    // The spreads were added directly, without the page broadcast that moves the slides, so the
    // slides are matched to the page count here.
    document->GetPDFPageSettings()->Reset(document->GetNumPages());
    return document;
}

} // namespace

// Inserting a page moves later slides up, and removing one drops every slide that shows it and
// moves later slides down. From {0, 1, 1, 2, 3}, removing page 1 drops two slides and turns 2 and
// 3 into 1 and 2. Pages 2 to 4 are removed by asking for page 2 three times, since the next page
// takes its number each time.
TEST(PDFPageSettings, PageInsertionsAndRemovalsMoveTheSlides)
{
    const struct
    {
        const char* name;
        std::vector<int> start;
        std::function<void(PDFPageSettings&)> change;
        std::vector<int> pages;
        // Expected to be set when a removal drops a slide. Insertions, and removals that just
        // renumber the remaining slides, leave it clear.
        bool modified;
    } cases[] = {
        {"reset to none", {0, 1}, [](PDFPageSettings& s) { s.Reset(0); }, {}, false},
        {"two pages inserted at 3", {0, 1, 2, 3, 4},
         [](PDFPageSettings& s) { s.InsertPage(3), s.InsertPage(4); }, {0, 1, 2, 3, 4, 5, 6}, false},
        {"inserted past the slides appends", {0, 1}, [](PDFPageSettings& s) { s.InsertPage(5); }, {0, 1, 5}, false},
        {"a page two slides show", {0, 1, 1, 2, 3}, [](PDFPageSettings& s) { s.RemovePage(1); }, {0, 1, 2}, true},
        {"pages 2 to 4 of ten", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         [](PDFPageSettings& s) { s.RemovePage(2), s.RemovePage(2), s.RemovePage(2); }, {0, 1, 2, 3, 4, 5, 6}, true},
        {"a page no slide shows", {0, 2}, [](PDFPageSettings& s) { s.RemovePage(1); }, {0, 1}, false},
    };
    for (const auto& c : cases) {
        PDFPageSettings settings;
        settings.Reset(0);
        // An index equal to the count appends, so the list grows by one slide a turn.
        for (int page : c.start)
            settings.SetAt(settings.GetCount(), new PublishPDFPageSettings(page));
        // SetAt can mark the settings as modified and Reset clears that mark. Writing m_nPage
        // directly afterwards doesn't set it again, so each case starts unmodified.
        settings.Reset(int(c.start.size()));
        // Reset gives slide i page i; set the pages the case starts from.
        for (int i = 0; i < settings.GetCount(); ++i)
            settings.GetAt(i)->m_nPage = c.start[size_t(i)];
        ASSERT_FALSE(settings.IsModified()) << c.name;
        c.change(settings);
        EXPECT_EQ(Pages(settings), c.pages) << c.name;
        EXPECT_EQ(settings.IsModified(), c.modified) << c.name;
    }
}

TEST(PDFPageSettings, InsertedSlidesAreNewDefaultOnesWhereTheOldOnesWere)
{
    PDFPageSettings settings;
    settings.Reset(5);
    // The transition marks the old slide 3, so that after the insertion the moved slide can be
    // told from the new default one, whose transition is 0.
    settings.GetAt(3)->m_nTransition = 7;
    settings.InsertPage(3);
    EXPECT_EQ(settings.GetAt(3)->m_nTransition, 0);
    EXPECT_EQ(settings.GetAt(4)->m_nTransition, 7);
    EXPECT_EQ(settings.GetAt(4)->m_nPage, 4);
}

TEST(PDFPageSettings, SetAtFillsTheGapAndKeepsAnEqualSlide)
{
    PDFPageSettings settings;
    settings.Reset(1);
    // Index 3 lies past the single slide, so indexes 1 and 2 are filled with slides that show the
    // page of their own index. The given slide keeps its page 0, which makes the pages 0, 1, 2, 0.
    settings.SetAt(3, Slide(0, 2, 1.0f, {}, u""));
    EXPECT_EQ(Pages(settings), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(settings.GetAt(3)->m_nTransition, 2);
    EXPECT_TRUE(settings.IsModified());

    settings.Reset(2);
    PublishPDFPageSettings* kept = settings.GetAt(1);
    // The new slide equals the one Reset made for page 1. The list keeps its own object, so a
    // pointer taken earlier still matches, and nothing counts as modified.
    settings.SetAt(1, new PublishPDFPageSettings(1));
    EXPECT_EQ(settings.GetAt(1), kept);
    EXPECT_FALSE(settings.IsModified());
}

TEST(PDFPageSettings, BothStoredFormsKeepEveryField)
{
    PDFPageSettings show;
    FillShow(show);
    QByteArray bytes = Archived(show);
    PDFPageSettings archived;
    // When loading, Serialize returns the list schema it found in the stream: 2 here, 1 in the
    // next test.
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { EXPECT_EQ(archived.Serialize(ar), 2); }), 0);
    EXPECT_EQ(Describe(archived), Describe(show));

    PDFPageSettings viaProperties;
    // Four slides are in place before a show of three is read, so reading has to replace the list
    // rather than add to it or overwrite its start.
    viaProperties.Reset(4);
    PropertyRoundTrip(show, viaProperties, false);
    EXPECT_EQ(Describe(viaProperties), Describe(show));
}

TEST(PDFPageSettings, SchemaOneHoldsNoSoundTrackAndTheFieldKeepsItsValue)
{
    // Schema 1 is schema 2 without the trailing sound track.
    PDFPageSettings show;
    FillShow(show);
    show.SetMediaPath(CString());
    QByteArray bytes = Archived(show);
    // The schema is the first number in the stream with its low byte first, so changing one byte
    // turns 2 into 1.
    bytes[0] = 1;
    // The sound track was set to an empty string above, so writing an empty string alone gives the
    // number of bytes to cut from the end.
    bytes.chop(int(ArchiveBytes([](CArchive& ar) { CString empty; VCFF::Serialize(ar, empty); }).size()));
    PDFPageSettings read;
    // Loading schema 1 must leave this path alone, and a value set beforehand shows whether it
    // does.
    read.SetMediaPath(CString(u"kept.ogg"));
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { EXPECT_EQ(read.Serialize(ar), 1); }), 0);
    EXPECT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.GetMediaPath().ToQString(), QStringLiteral("kept.ogg"));
}

TEST(PDFPageSettings, AnEmptyListWritesNoSlidesNodeAndSuchAPackageReadsAsNoSlides)
{
    PDFPageSettings empty;
    PDFPageSettings read;
    // The three slides have to disappear although the package has no slides node to say so. A
    // reader that skips a missing node would leave them.
    read.Reset(3);
    PropertyRoundTrip(empty, read, false);
    EXPECT_EQ(read.GetCount(), 0);
    EXPECT_TRUE(read.GetMediaPath().IsEmpty());
}

TEST(PDFPageSettings, DamagedRecordsAreRefused)
{
    PDFPageSettings show;
    FillShow(show);
    const QByteArray good = Archived(show);
    // Works on a copy of the good record and replaces as many bytes as it puts in, so the later
    // offsets stay valid. The layer at offset 28 exists because the first slide of FillShow has
    // excluded layers.
    const auto patched = [&](int offset, QByteArray with) { return QByteArray(good).replace(offset, with.size(), with); };
    const QByteArray negativeLayer = ArchiveBytes([](CArchive& ar) { LONG v = -1; ar << v; });
    // FillShow uses transition 11, which loads, so 12 is the first value past the accepted range.
    const QByteArray badTransition = ArchiveBytes([](CArchive& ar) { LONG v = 12; ar << v; });
    const QByteArray nanSeconds = ArchiveBytes([](CArchive& ar) { float v = std::numeric_limits<float>::quiet_NaN(); ar << v; });
    // Offsets: list schema 4, count 4, slide schema 4, page 4, transition 4,
    // seconds 4, layer count 4, first layer 4.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"newer list schema", patched(0, QByteArray("\x03\0\0\0", 4))},
        {"newer slide schema", patched(8, QByteArray("\x02\0\0\0", 4))},
        {"transition past the last", patched(16, badTransition)},
        {"seconds not a number", patched(20, nanSeconds)},
        {"negative layer", patched(28, negativeLayer)},
        {"cut short", good.left(good.size() - 3)},
    };
    for (const auto& c : cases) {
        PDFPageSettings read;
        // Any cause other than none counts as a refusal. The test doesn't fix which one a given
        // kind of damage raises.
        EXPECT_NE(ArchiveLoadCause(c.bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::none)
            << c.name;
    }
}

TEST(PDFPageSettings, TheDocumentFileKeepsTheShowFromSchema41AndResetsOlderOnes)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("show.tzd"));
    // Schema 40 is the last one without the show, so its file comes back with one default slide
    // for each of the three pages. From 41 on the three slides of FillShow come back.
    for (int schema : {40, 41, DornelDoc::kCompoundSchema}) {
        std::unique_ptr<DornelDoc> document = PagedDocument(3);
        FillShow(*document->GetPDFPageSettings());
        ASSERT_TRUE(document->SaveToNewCompoundFile(CString(path), schema)) << schema;
        std::unique_ptr<DornelDoc> read = DornelDoc::LoadCompoundFile(CString(path));
        ASSERT_TRUE(read) << schema;
        PDFPageSettings expected;
        if (schema < 41)
            expected.Reset(3);
        else
            FillShow(expected);
        EXPECT_EQ(Describe(*read->GetPDFPageSettings()), Describe(expected)) << schema;
    }
}

TEST(PDFPageSettings, ThePackageKeepsTheShowAndAPackageWithoutSlidesHasNone)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("show.tsy"));
    // In the second turn the document has three pages but no slides. The opened package must then
    // have none either, unlike an old compound file, which gets a slide per page.
    for (bool withSlides : {true, false}) {
        std::unique_ptr<DornelDoc> document = PagedDocument(3);
        if (withSlides)
            FillShow(*document->GetPDFPageSettings());
        else
            document->GetPDFPageSettings()->Clear();
        document->SetQuiet(true);
        ASSERT_TRUE(document->SavePackageFile(CString(path)));
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        EXPECT_EQ(Describe(*opened.GetPDFPageSettings()), Describe(*document->GetPDFPageSettings())) << withSlides;
    }
}

TEST(PDFPageSettings, TheDocumentsPageBroadcastKeepsTheSlidesInStep)
{
    std::unique_ptr<DornelDoc> document = PagedDocument(4);
    PDFPageSettings& slides = *document->GetPDFPageSettings();
    // The last two arguments are the first page and the number of pages. Two pages inserted at 1
    // turn four slides into six.
    PagesHint inserted(document.get(), false, 1, 2);
    document->UpdateAllViews(nullptr, kHintPagesInserted, &inserted);
    EXPECT_EQ(Pages(slides), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Three pages from page 2 on, so the slides of 2, 3 and 4 go and the slide of page 5 now shows
    // page 2. Just the broadcast is sent; the document's own pages stay as they are.
    PagesHint removed(document.get(), false, 2, 3);
    document->UpdateAllViews(nullptr, kHintPagesDeleted, &removed);
    EXPECT_EQ(Pages(slides), (std::vector<int>{0, 1, 2}));
    // Master pages are not slides.
    PagesHint master(document.get(), true, 0, 1);
    document->UpdateAllViews(nullptr, kHintPagesDeleted, &master);
    EXPECT_EQ(slides.GetCount(), 3);
}

TEST(PDFPageSettings, FittingASlideBringsItsPageAndLayersWithinTheDocument)
{
    std::unique_ptr<DornelDoc> document = PagedDocument(2);
    // Page 9 is past the end of a document with two pages, so the slide is expected on the last
    // page, index 1.
    PublishPDFPageSettings slide(9);
    slide.m_ExcludedLayers = {0, 40};
    document->FitSlideToDocument(slide);
    EXPECT_EQ(slide.m_nPage, 1);
    // The layers are counted on the spread of the page the slide ends up on, since page 9 has no
    // spread to ask. Layer 40 becomes the last layer there, while layer 0 stays.
    const int lastLayer = document->GetSpreadOfPage(1)->GetLayerCount() - 1;
    EXPECT_EQ(slide.m_ExcludedLayers, (std::vector<int>{0, lastLayer}));
}
