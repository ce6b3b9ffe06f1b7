// The two objects of a site search: their stored forms, the query box's
// rows and width limits, its drawing, and the results object's preview.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"

namespace {

// Turns a CString into a std::string, so that comparisons work with plain literals and a failure
// prints readable text.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

// The look settings differ from the defaults checked below, for example 12.5 against a size of 10,
// so a value lost in storage cannot pass unnoticed. Both faces have to be installed on the machine
// running the tests, because a missing face reads back as Verdana.
std::unique_ptr<SiteSearchObject> StyledResults()
{
    auto results = std::make_unique<SiteSearchObject>();
    results->SetFontSize(12.5);
    results->SetFontFace(CString(u"DejaVu Serif"));
    results->SetFontColour(0x102030);
    results->SetLinkFontSize(9);
    results->SetLinkFontFace(CString(u"DejaVu Sans"));
    results->SetLinkFontColour(0x405060);
    results->SetScheme(false);
    results->SetLinkScheme(false);
    results->SetNewWindow(false);
    results->SetUseCustomText(true);
    results->SetCustomText(CString(u"pages hold"));
    results->SetObjectID(CString(u"site_search_results_1"));
    return results;
}

// Compares only what both stored forms carry. The new-window choice and the custom text are left
// to the callers, as the archive form does not hold them.
void ExpectSameLook(const SiteSearchObject& read, const SiteSearchObject& written)
{
    EXPECT_EQ(read.GetFontSize(), written.GetFontSize());
    EXPECT_EQ(Utf8(read.GetFontFace()), Utf8(written.GetFontFace()));
    EXPECT_EQ(read.GetFontColour(), written.GetFontColour());
    EXPECT_EQ(read.GetLinkFontSize(), written.GetLinkFontSize());
    EXPECT_EQ(Utf8(read.GetLinkFontFace()), Utf8(written.GetLinkFontFace()));
    EXPECT_EQ(read.GetLinkFontColour(), written.GetLinkFontColour());
    EXPECT_EQ(read.GetScheme(), written.GetScheme());
    EXPECT_EQ(read.GetLinkScheme(), written.GetLinkScheme());
}

// Stands in for the real page renderer as long as it lives and records how often it is called and
// with which address. The installed function captures this object's address, so it must stay where
// it was created until it is destroyed.
struct CountingRenderer
{
    int calls = 0;
    QString address;
    CountingRenderer()
    {
        HostedPreviews::InstallRenderer([this](const QString& page, int width, int height, bool twoPass, bool&) {
            ++calls;
            address = page;
            EXPECT_TRUE(twoPass) << "the results are transparent";
            // The picture has the size asked for and a plain fill, which is enough for an object
            // that only needs some preview to hold.
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::red);
            Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
            picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            return picture;
        });
    }
    // Takes the function out again; otherwise a later preview would call into an object that no
    // longer exists.
    ~CountingRenderer() { HostedPreviews::InstallRenderer({}); }
};

QImage Drawn(DrawObject& object, int width, int height)
{
    VorelGDI::CBitmapRC picture(width, height);
    object.Render(picture);
    // The render context is a local, so the pixels are copied before it goes out of scope.
    return picture.GetBitmap()->GetImage().copy();
}

} // namespace

TEST(SiteSearchStoredForms, TheResultsKeepTheirLookInBothFormsAndTheArchiveLeavesTheNamedOnesOut)
{
    std::unique_ptr<SiteSearchObject> results = StyledResults();
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<SiteSearchObject> read = PropertyRoundTrip<SiteSearchObject>(*results, writesAll);
        ASSERT_TRUE(read);
        ExpectSameLook(*read, *results);
        EXPECT_FALSE(read->GetNewWindow());
        EXPECT_TRUE(read->GetUseCustomText());
        EXPECT_EQ(Utf8(read->GetCustomText()), "pages hold");
        // StyledResults never sets this one; a results object is active by itself.
        EXPECT_TRUE(read->GetActive());

        SiteSearchObject plain;
        std::unique_ptr<SiteSearchObject> defaults = PropertyRoundTrip<SiteSearchObject>(plain, writesAll);
        ASSERT_TRUE(defaults);
        EXPECT_EQ(defaults->GetFontSize(), 10.0);
        EXPECT_EQ(Utf8(defaults->GetFontFace()), "Verdana");
        // Blue is in the high byte of a colour word, so 0x800000 is half-strength blue without red
        // or green.
        EXPECT_EQ(defaults->GetLinkFontColour(), 0x800000u) << "navy";
        EXPECT_TRUE(defaults->GetScheme() && defaults->GetLinkScheme() && defaults->GetNewWindow());
        EXPECT_FALSE(defaults->GetBorder());
        EXPECT_TRUE(defaults->GetTransparent());
    }
    SiteSearchObject read;
    ArchiveRoundTrip([&](CArchive& ar) { results->Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    ExpectSameLook(read, *results);
    // The styled object has this switched off. The archive does not carry it, so the newly made
    // reader keeps its own default of true, and for the same reason the custom text stays off.
    EXPECT_TRUE(read.GetNewWindow()) << "the new-window choice travels in the property form only";
    EXPECT_FALSE(read.GetUseCustomText());
}

TEST(SiteSearchStoredForms, AnUninstalledFaceAndANoughtSizeReadAsTheDefaults)
{
    std::unique_ptr<SiteSearchObject> results = StyledResults();
    // Neither face exists, so each must be replaced separately by the default, the link face as
    // well as the text face.
    results->SetFontFace(CString(u"No Such Face Anywhere"));
    results->SetLinkFontFace(CString(u"Another Missing Face"));
    // A size of nought cannot be shown and comes back as 10, the same value a plain object has.
    results->SetFontSize(0);
    results->SetLinkFontSize(0);
    // Switched off before writing, so the check at the end shows that reading turns it on again.
    results->SetActive(false);
    std::unique_ptr<SiteSearchObject> read = PropertyRoundTrip<SiteSearchObject>(*results, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(Utf8(read->GetFontFace()), "Verdana");
    EXPECT_EQ(Utf8(read->GetLinkFontFace()), "Verdana");
    EXPECT_EQ(read->GetFontSize(), 10.0);
    EXPECT_EQ(read->GetLinkFontSize(), 10.0);
    EXPECT_TRUE(read->GetActive()) << "a results frame is always active";
}

TEST(SiteSearchStoredForms, TheQueryBoxKeepsItsTargetAndAlignmentInBothForms)
{
    SiteSearchQueryObject query;
    query.SetResultsPage(2);
    // This is the object ID given to a results object, and it is what links the query box to the
    // frame that shows its results.
    query.SetFrameName(CString(u"site_search_results_1"));
    query.SetButtonAlignment(SiteSearchQueryObject::AlignCentre);
    query.SetUseCustomText(true);
    query.SetCustomText(CString(u"Find"));
    for (bool writesAll : {false, true}) {
        std::unique_ptr<SiteSearchQueryObject> read = PropertyRoundTrip<SiteSearchQueryObject>(query, writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetResultsPage(), 2);
        EXPECT_EQ(Utf8(read->GetFrameName()), "site_search_results_1");
        EXPECT_EQ(read->GetButtonAlignment(), SiteSearchQueryObject::AlignCentre);
        // Asks for the label and not the stored text, which also shows that the custom text flag
        // came through.
        EXPECT_EQ(Utf8(read->GetButtonLabel()), "Find");
    }
    SiteSearchQueryObject read;
    ArchiveRoundTrip([&](CArchive& ar) { query.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetResultsPage(), 2);
    EXPECT_EQ(Utf8(read.GetFrameName()), "site_search_results_1");
    EXPECT_EQ(read.GetButtonAlignment(), SiteSearchQueryObject::AlignCentre);
    // Without the flag and the text the button falls back to its standard label, although page,
    // frame and alignment all came through the archive.
    EXPECT_EQ(Utf8(read.GetButtonLabel()), "Search") << "the custom text travels in the property form only";
}

TEST(SiteSearchQueryBox, TheButtonOnARowOfItsOwnDoublesTheHeightAndOnlyTheWidthFollows)
{
    // One row is 16500 units, or 22 pixels at 750 units a pixel. Inline alignment needs one row;
    // the other three put the button on a second row, which makes 33000.
    const struct
    {
        int alignment;
        LONG height;
    } rows[] = {
        {SiteSearchQueryObject::AlignInline, 16500},
        {SiteSearchQueryObject::AlignLeft, 33000},
        {SiteSearchQueryObject::AlignCentre, 33000},
        {SiteSearchQueryObject::AlignRight, 33000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alignment);
        SiteSearchQueryObject query;
        query.SetButtonAlignment(row.alignment);
        // The rectangle is 187500 wide, or 250 pixels, and that is taken. Its height of 90000 fits
        // no alignment in the table, so a box that took it over would show at once.
        query.FitToRect(CRect(0, 0, 187500, 90000), true);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Width(), 187500);
        EXPECT_EQ(query.GetBBox(true).Height(), row.height) << "the rectangle's height is not taken";
        EXPECT_EQ(query.GetDefaultSize(), CSize(187500, row.height));

        // The steps from here on work on the same box one after another. A refused one must leave
        // the size exactly as it was, as the next result is reckoned from it.
        query.ApplyTransform(V2DLtGeneral(1.0, 0, 0, 3.0, 0, 0), 0);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Height(), row.height) << "a vertical stretch changes nothing";
        // A horizontal factor of 2 is followed: 2 * 187500 = 375000.
        query.ApplyTransform(V2DLtGeneral(2.0, 0, 0, 1.0, 0, 0), 0);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Width(), 375000);
        query.ApplyTransform(V2DLtGeneral(0.1, 0, 0, 1.0, 0, 0), 0);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Width(), 375000) << "37.5 pixels is below the 70-pixel limit";
        query.ApplyTransform(V2DLtGeneral(-1.0, 0, 0, 1.0, 0, 0), 0);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Width(), 375000) << "a mirror is refused";
        // 0.2 * 375000 = 75000 units, which is 100 pixels and above the limit. It also shows that
        // the refused steps before it left nothing behind.
        query.ApplyTransform(V2DLtGeneral(0.2, 0, 0, 1.0, 0, 0), 0);
        query.RecalcBoundingBoxes();
        EXPECT_EQ(query.GetBBox(true).Width(), 75000) << "100 pixels is allowed";
    }
}

TEST(SiteSearchQueryBox, TheButtonSitsWhereItsAlignmentSays)
{
    SiteSearchQueryObject query;
    // The button's width is given in pixels and becomes units by the factor 750. It is asked for
    // and not written as a number, so the expected positions follow whatever width the button
    // reports.
    const int w = query.GetButtonWidth() * 750;
    EXPECT_GT(w, 40 * 750);
    const CRect box(0, 0, 187500, 33000);
    // The centred button reaches half its width, in whole pixels, to either side of the middle at
    // 93750. With a width of 61 pixels, say, the half is 30 pixels or 22500 units, and the button
    // runs from 71250 to 116250. The left and right rows use the full width.
    const struct
    {
        int alignment;
        LONG left, right, top;
    } rows[] = {
        {SiteSearchQueryObject::AlignLeft, 0, w, 16500},
        {SiteSearchQueryObject::AlignCentre, 93750 - (w / 750 / 2) * 750, 93750 + (w / 750 / 2) * 750, 16500},
        {SiteSearchQueryObject::AlignRight, 187500 - w, 187500, 16500},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alignment);
        query.SetButtonAlignment(row.alignment);
        CRect field, button;
        query.GetLayout(box, field, button);
        EXPECT_EQ(button.left, row.left);
        EXPECT_EQ(button.right, row.right);
        EXPECT_EQ(button.top, row.top);
        // With the button on the second row, the field has the first row to itself over the whole
        // width, whatever the alignment.
        EXPECT_EQ(field, CRect(0, 0, 187500, 16500));
    }
    query.SetButtonAlignment(SiteSearchQueryObject::AlignInline);
    CRect field, button;
    // Inline there is only one row, so the box passed in is half as high. The field ends exactly
    // where the button starts, with no gap or overlap.
    query.GetLayout(CRect(0, 0, 187500, 16500), field, button);
    EXPECT_EQ(field.right, 187500 - w);
    EXPECT_EQ(button, CRect(187500 - w, 0, 187500, 16500));
}

TEST(SiteSearchQueryBox, WithoutAResultsFrameTheFieldIsGreyed)
{
    for (bool linked : {false, true}) {
        SiteSearchQueryObject query;
        // The frame name alone decides whether the box counts as linked; no results object has to
        // exist for this.
        if (linked)
            query.SetFrameName(CString(u"site_search_results_1"));
        query.FitToRect(CRect(0, 0, 187500, 16500), true);
        query.RecalcBoundingBoxes();
        // 250 by 22 pixels is the box of 187500 by 16500 units at 750 units a pixel, so the
        // drawing fills the image exactly.
        const QImage image = Drawn(query, 250, 22);
        // A point of the field inside its sunken edge.
        const QColor field = image.pixelColor(20, 11);
        EXPECT_EQ(field, linked ? QColor(255, 255, 255) : QColor(235, 235, 228)) << linked;
    }
}

TEST(SiteSearchResults, APreviewIsMadeOnceAndThePlaceholderShowsWithPreviewsOff)
{
    // Has to be in place before the first UpdatePreview, so that the preview comes from here and
    // can be counted.
    CountingRenderer renderer;
    // The setting belongs to the whole program and not to this object, so the test sets it
    // explicitly and does not rely on what ran before.
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), true);
    SiteSearchObject results;
    results.FitToRect(CRect(0, 0, 150000, 75000), true);
    results.UpdatePreview(0, true);
    ASSERT_TRUE(results.GetPreview());
    EXPECT_EQ(renderer.calls, 1);
    EXPECT_TRUE(renderer.address.endsWith(QStringLiteral("?bgcolor=white"))) << renderer.address.toStdString();
    // Nothing has changed since the first call, so the preview at hand is used again and the count
    // stays at 1.
    results.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1);
    // The copy is taken while the original does have a preview; otherwise the check below would
    // prove nothing.
    std::unique_ptr<DrawObject> copy(results.Clone());
    EXPECT_FALSE(static_cast<SiteSearchObject*>(copy.get())->GetPreview()) << "a copy has no preview";

    // Drops the existing preview first. With it still in place, the update below would have no
    // reason to make a new one, and the switched-off setting would not be tested.
    results.InvalidatePreview(0);
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), false);
    results.UpdatePreview(0, true);
    EXPECT_FALSE(results.GetPreview());
    EXPECT_EQ(renderer.calls, 1);
    // Switches previews on again for the tests that run after this one in the same process.
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), true);
}

TEST(SiteSearchResults, ThePreviewPageSetsTheUsersTextsAsText)
{
    SiteSearchObject results;
    results.SetUseCustomText(true);
    // Written into the page as it stands, this text would end the script element and start
    // another. The check looks for just that pair of tags.
    results.SetCustomText(CString(u"</script><script>alert(1)</script>"));
    // The quote would end the value of a style property and let the rest count as further style
    // text, so the finished page must not contain that rest.
    results.SetFontFace(CString(u"x\";background:url(javascript:alert(1))"));
    const QString page = QString::fromUtf8(results.WritePreviewPage());
    EXPECT_FALSE(page.contains(QStringLiteral("</script><script>")));
    EXPECT_FALSE(page.contains(QStringLiteral("javascript:")));
    EXPECT_TRUE(page.contains(QStringLiteral("window.external.PreviewComplete();")));
    // The page is expected to add the text as a text node, where a browser does not read it as
    // markup.
    EXPECT_TRUE(page.contains(QStringLiteral("createTextNode")));
}

TEST(ActiveIFrameVisitor, ResultsObjectsAreListedPerPageWhetherActiveOrNot)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* first = new SiteSearchObject;
    first->SetObjectID(CString(u"site_search_results_1"));
    // The first object is switched off and the second is not, yet both must be listed.
    first->SetActive(false);
    document.GetSpreadOfPage(1)->GetNextLayer()->AddObject(first, true);
    auto* second = new SiteSearchObject;
    second->SetObjectID(CString(u"site_search_results_2"));
    document.GetSpreadOfPage(2)->GetNextLayer()->AddObject(second, true);
    // With (1, 1) the visitor gathers results objects, with (0, 0) inline frames. The two lists
    // never fill in the same walk here.
    ActiveIFrameVisitor visitor(1, 1);
    visitor.VisitDocument(&document);
    const auto& items = visitor.GetSearchObjects();
    // The entries are read by index below, so a wrong count must end the test here.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Object, first);
    // The page index is compared with the spread's own number, so the test does not depend on how
    // the document numbers its spreads.
    EXPECT_EQ(items[0].PageIndex, document.GetSpreadOfPage(1)->GetSpreadNumber());
    EXPECT_EQ(Utf8(items[0].FrameName), "site_search_results_1");
    EXPECT_EQ(Utf8(items[0].PageName), Utf8(document.GetSpreadOfPage(1)->GetPageProperties()->GetPageName()));
    EXPECT_EQ(items[1].Object, second);
    EXPECT_TRUE(visitor.GetFrames().empty()) << "results objects are never listed as frames";

    // A new visitor for the second walk, so that its lists start out empty.
    ActiveIFrameVisitor frames(0, 0);
    frames.VisitDocument(&document);
    EXPECT_TRUE(frames.GetSearchObjects().empty());
}

TEST(ActiveIFrameVisitor, ActiveInlineFramesAreListedWithTheirPageAndId)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Adds an inline frame to a page and returns it, so that the listed entries can be compared by
    // pointer. The document keeps the object.
    const auto frame = [&document](int page, const char16_t* id, bool active) {
        auto* object = new IFrameObject;
        object->SetObjectID(CString(id));
        object->SetActive(active);
        document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(object, true);
        return object;
    };
    IFrameObject* news = frame(1, u"news", true);
    frame(1, u"adverts", false);
    IFrameObject* side = frame(2, u"side", true);
    auto* results = new SiteSearchObject;
    results->SetObjectID(CString(u"site_search_results_1"));
    // The results object is active like the two expected frames, so only its type can keep it off
    // the list.
    results->SetActive(true);
    document.GetSpreadOfPage(2)->GetNextLayer()->AddObject(results, true);

    ActiveIFrameVisitor visitor(0, 0);
    visitor.VisitDocument(&document);
    const auto& frames = visitor.GetFrames();
    // Of the four objects on the two pages, "adverts" drops out for being inactive and the results
    // object for its type. The rest come in page order.
    ASSERT_EQ(frames.size(), 2u) << "inactive frames and results objects are not link targets";
    EXPECT_EQ(frames[0].Object, news);
    EXPECT_EQ(Utf8(frames[0].FrameName), "news");
    EXPECT_EQ(frames[0].PageIndex, document.GetSpreadOfPage(1)->GetSpreadNumber());
    EXPECT_EQ(Utf8(frames[0].PageName), Utf8(document.GetSpreadOfPage(1)->GetPageProperties()->GetPageName()));
    EXPECT_EQ(frames[1].Object, side);
    EXPECT_EQ(frames[1].PageIndex, document.GetSpreadOfPage(2)->GetSpreadNumber());

    ActiveIFrameVisitor searchOnly(1, 1);
    searchOnly.VisitDocument(&document);
    EXPECT_TRUE(searchOnly.GetFrames().empty()) << "the results walk leaves the frames out";
    // The same document walked the other way gives only the results object, so the count proves
    // that the frames are not just missing from one list but absent from both.
    EXPECT_EQ(searchOnly.GetSearchObjects().size(), 1u);
}
