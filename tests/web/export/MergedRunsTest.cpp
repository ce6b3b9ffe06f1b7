/*
 * Publishes small one-page sites and checks how overlapping pictures are merged into one image
 * file, and what becomes of the links, titles, anchors and code their objects carried. Most tests
 * build a page through OnePageSite, publish it into a temporary folder, then read the image and
 * area tags back with ImagesOf and AreasOf and validate the result. The objects are added from the
 * bottom up, and that order decides which one covers another. Several expected coordinates are
 * relative to the merged picture's corner, not the page. A few tests go further and ask Chromium
 * how it reads or shows the page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <functional>

#include "model/Hyperlink.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/PageDrawing.h"
#include "support/document/SquarePath.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/OnePageSite.h"
#include "web/export/PageTextObjects.h"
#include "web/export/visitors/WebPictureVisitor.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/IFrameObject.h"

namespace {

// Document units per pixel. AddBox takes plain pixels, whereas shapes, frames and transforms made
// by hand in these tests must be multiplied by this to land on the same scale.
constexpr int kPx = OnePageSite::kPx;

// Lists the picture addresses in page order. A picture is counted only if the source is the first
// attribute of its tag, so a change in the order of the written attributes would make the counts
// drop to zero.
QStringList ImagesOf(const QString& page)
{
    QStringList images;
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (auto it = img.globalMatch(page); it.hasNext();)
        images << it.next().captured(1);
    return images;
}

// Returns whole area tags in page order. A tag is taken to end at the first greater-than sign, so
// this relies on that character being escaped in attribute values; a raw one in a title would cut
// the tag short and fail the comparison that follows.
QStringList AreasOf(const QString& page)
{
    QStringList areas;
    static const QRegularExpression area(QStringLiteral("<area [^>]*>"));
    for (auto it = area.globalMatch(page); it.hasNext();)
        areas << it.next().captured(0);
    return areas;
}

void LinkTo(DrawObject* object, const char16_t* url)
{
    auto* link = new Hyperlink;
    link->SetURL(CString(url));
    object->SetHyperlink(link);
}

// The callers pass 2, which their cases name as JPEG; boxes left alone are the PNG side of those
// cases.
void SetFormat(DrawObject* object, int type)
{
    WebExportInfo* info = object->GetWebExportInfo(true);
    info->SetWebPictureOption(1);
    info->SetWebPicType(type);
}

// The text of an attribute value as a browser reads it.
QString Unescape(QString text)
{
    // Numeric references are decoded in one pass that copies the text between them. In "a&#x27;b"
    // the "a" is copied, hexadecimal 27 gives 39, the apostrophe, and the "b" follows as the rest
    // after the loop.
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    qsizetype at = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(at, match.capturedStart() - at);
        const QString code = match.captured(1);
        const char32_t value = code.startsWith(u'x') ? code.mid(1).toUInt(nullptr, 16) : code.toUInt();
        // Converting from a 32-bit code point also covers characters above 0xFFFF, which take two
        // units in a QString.
        out += QString::fromUcs4(&value, 1);
        at = match.capturedEnd();
    }
    out += text.mid(at);
    // The ampersand entity is decoded last. Were it first, the escaped form of the literal text
    // "&lt;" would be decoded twice and end up as a less-than sign.
    return out.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Puts a web link on a range of glyphs in the first paragraph. The delta holds nothing but the
// link. The tests pass 3 and 8 for "go there now", where "there" starts at glyph 3 and the space
// behind it is glyph 8.
void LinkGlyphs(Story::CStory* story, int from, int to, const char16_t* url)
{
    const Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Story::GlyphHyperLink::Url));
    link->SetString(CString(url));
    Story::CGlyphAttsDelta linked;
    linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    story->GetParagraph(0)->ApplyGlyphDelta(from, to, linked);
}

void AddTextAnchor(Story::CStory* story, int at, const char16_t* name)
{
    // The anchor is a glyph of its own and takes the attributes of the glyph before it: at 3 it
    // copies those of glyph 2, and at 0 the maximum keeps the index from going negative. Glyphs
    // from that position on move up by one.
    story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, 1)),
                                             story->GetState(std::max(0, at - 1)).GetAttsPtr())});
}

// Text along the top of a square path, over whatever lies below it.
PathTextObject* AddPathText(OnePageSite& site, int left, int top, const char16_t* words)
{
    auto* text = new PathTextObject(SquarePath(200 * kPx));
    text->SetStoryRootCache(site.GetDocument().GetStoryRoot());
    text->CreateCurve(0)->GetStory()->SetText(CString(words));
    text->SetTransform(V2DLtTranslate(left * kPx, top * kPx));
    site.Add(text);
    return text;
}

// A frame turned a little, so that it is drawn into the picture below it.
Frame* AddTurnedFrame(OnePageSite& site, const char16_t* words)
{
    auto* text = new Frame;
    text->AttachStoryLayout(site.GetDocument().GetStoryRoot(), nullptr);
    text->SetSize(CSize(200 * kPx, 60 * kPx));
    text->SetColumnCount(1);
    text->SetText(CString(words));
    // Turned first and moved afterwards. The other way round, the rotation would also swing the
    // frame's position around the page's origin, and it would miss the box it is meant to lie on.
    V2DLtGeneral place = V2DLtGeneral(V2DLtRotate(1000));
    place += V2DLtTranslate(120 * kPx, 140 * kPx);
    text->SetTransform(place);
    site.Add(text);
    return text;
}

void SetCode(DrawObject* object, int placement, const char16_t* code)
{
    // The item is added only when the object has none at this placement, so a second call replaces
    // the code and does not leave two items. The line after the check relies on the item being
    // there.
    if (!object->GetAnnotationPart().FindAnnotation(placement))
        object->GetAnnotationPart().AddAnnotation(placement);
    *object->GetAnnotationPart().FindAnnotation(placement) = CString(code);
}

QStringList PictureFiles(const TempDir& dir)
{
    // Qt returns an empty list for a folder that does not exist, so a page without pictures counts
    // as zero files and not as an error.
    return QDir(dir.File(QStringLiteral("tzimages"))).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Which objects end up sharing one picture.
TEST(MergedRunsTest, OverlappingPicturesShareOneFileUnlessSomethingKeepsThemApart)
{
    struct Case
    {
        const char* what;
        std::function<void(OnePageSite&)> build;
        int images;
    };
    const Case cases[] = {
        {"two pictures that overlap mostly", [](OnePageSite& site) {
             // The boxes cover 100 to 200 and 120 to 220 across, 100 to 200 and 110 to 210 down.
             // One picture of 120 by 110 has 13200 pixels, fewer than the 20000 of two separate
             // ones.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             site.AddBox(120, 110, 100, 100, 0x00FF00);
         }, 1},
        {"overlapping, but their picture would be larger than both apart", [](OnePageSite& site) {
             // The boxes still share a corner of 20 by 20 pixels, but a common picture would be
             // 180 by 180, or 32400 pixels against 20000 apart.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             site.AddBox(180, 180, 100, 100, 0x00FF00);
         }, 2},
        {"far apart", [](OnePageSite& site) {
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             site.AddBox(400, 400, 100, 100, 0x00FF00);
         }, 2},
        {"a JPEG over a PNG", [](OnePageSite& site) {
             // Same positions as in the first case, so the differing format alone keeps the
             // pictures apart. The next case gives both boxes that format and they merge again.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             SetFormat(site.AddBox(120, 110, 100, 100, 0x00FF00), 2);
         }, 2},
        {"two JPEGs", [](OnePageSite& site) {
             SetFormat(site.AddBox(100, 100, 100, 100, 0x0000FF), 2);
             SetFormat(site.AddBox(120, 110, 100, 100, 0x00FF00), 2);
         }, 1},
        {"a picture with code items", [](OnePageSite& site) {
             // The code belongs to one object's own picture tag, and a shared picture would have
             // no single place for it.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             QuickShape* coded = site.AddBox(120, 110, 100, 100, 0x00FF00);
             coded->GetAnnotationPart().AddAnnotation(6831);
             *coded->GetAnnotationPart().FindAnnotation(6831) = CString(u"<!--coded-->");
         }, 2},
        {"a picture kept out of the optimisation", [](OnePageSite& site) {
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             site.AddBox(120, 110, 100, 100, 0x00FF00)->GetWebExportInfo(true)->SetExcludeFromOptimisation(true);
         }, 2},
        {"a form drawn between them", [](OnePageSite& site) {
             // The form is a live element that lies over the first box and under the second. One
             // picture could be only below or above it, so merging would change what covers what.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             auto* form = new WebFormObject;
             form->FitToRect(CRect(110 * kPx, 105 * kPx, 200 * kPx, 190 * kPx), false);
             site.Add(form);
             site.AddBox(120, 110, 100, 100, 0x00FF00);
         }, 2},
        {"three in a row, each overlapping the last", [](OnePageSite& site) {
             // The run grows past a pair: all three fit in 120 by 100 pixels, against 30000 pixels
             // for three separate files.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             site.AddBox(110, 100, 100, 100, 0x00FF00);
             site.AddBox(120, 100, 100, 100, 0xFF0000);
         }, 1},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        c.build(site);
        TempDir dir;
        const QString page = site.Publish(dir);
        const QStringList images = ImagesOf(page);
        // The tags in the page and the files on disk are counted separately, so a file that was
        // written but is no longer used by the page fails the test as well.
        EXPECT_EQ(images.size(), c.images) << c.what << "\n" << page.toStdString();
        EXPECT_EQ(PictureFiles(dir).size(), c.images) << c.what;
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << c.what;
    }
}

// The merged picture shows both objects where the editor draws them.
TEST(MergedRunsTest, TheMergedPictureDrawsTheRunInItsOrder)
{
    OnePageSite site;
    site.AddBox(100, 100, 100, 100, 0x0000FF);
    site.AddBox(120, 110, 100, 100, 0x00FF00);
    TempDir dir;
    const QString page = site.Publish(dir);
    const QStringList images = ImagesOf(page);
    ASSERT_EQ(images.size(), 1) << page.toStdString();
    // The picture is the bounding box of the run: from 100 to 220 across and from 100 to 210 down.
    EXPECT_TRUE(page.contains(QStringLiteral("left:100px; top:100px; width:120px; height:110px;")))
        << page.toStdString();
    const QImage picture(dir.File(images[0]));
    // The size has to be right before the pixels below are read, as they lie close to its far
    // edges.
    ASSERT_EQ(picture.size(), QSize(120, 110));
    // Fill colours carry red in the lowest byte, so 0x0000FF is red here. Pixel (5, 5) is page
    // position (105, 105), which the lower box alone covers.
    EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 0, 0));
    // The second box lies over the first.
    EXPECT_EQ(picture.pixel(50, 50), qRgb(0, 255, 0));
    // Page position (210, 200), beyond the lower box's edge at 200, so this colour can come only
    // from the upper box.
    EXPECT_EQ(picture.pixel(110, 100), qRgb(0, 255, 0));
    // Outside both boxes: nothing drawn.
    EXPECT_EQ(qAlpha(picture.pixel(110, 5)), 0);
}

// The merged picture's map leads where each object's link did, in the
// published markup and in the browser's reading of it.
TEST(MergedRunsTest, AMergedPictureKeepsEachLinkAsAnAreaOfItsMap)
{
    OnePageSite site;
    QuickShape* lower = site.AddBox(100, 100, 100, 100, 0x0000FF);
    LinkTo(lower, u"http://example.org/lower");
    QuickShape* upper = site.AddBox(120, 110, 100, 100, 0x00FF00);
    LinkTo(upper, u"http://example.org/upper");
    upper->GetWebExportInfo(true)->SetTitleText(CString(u"Upper box"));
    TempDir dir;
    const QString page = site.Publish(dir);
    ASSERT_EQ(ImagesOf(page).size(), 1) << page.toStdString();
    // The map's name and the picture's reference to it must match, or the browser would not
    // connect the areas with the picture.
    EXPECT_TRUE(page.contains(QStringLiteral("<map id=\"map0\" name=\"map0\">"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(" usemap=\"#map0\""))) << page.toStdString();
    // No link around the picture: only its areas lead anywhere.
    EXPECT_FALSE(page.contains(QStringLiteral("<a href"))) << page.toStdString();
    const QStringList areas = AreasOf(page);
    ASSERT_EQ(areas.size(), 2) << page.toStdString();
    // The last area first: the lower box, less what the upper one covers.
    EXPECT_TRUE(areas[0].startsWith(QStringLiteral("<area shape=\"poly\" coords=\"")));
    // The lower box has lost the corner under the upper one. What remains is L-shaped, which is
    // why its area is a polygon and the other one a rectangle.
    EXPECT_TRUE(areas[0].contains(QStringLiteral("href=\"http://example.org/lower\""))) << areas[0].toStdString();
    // Coordinates count from the picture's corner at (100, 100): the upper box from (120, 110) to
    // (220, 210) becomes 20,10 to 120,110.
    EXPECT_EQ(areas[1], QStringLiteral("<area shape=\"rect\" coords=\"20,10,120,110\" "
                                       "href=\"http://example.org/upper\" alt=\"\" title=\"Upper box\">"));
    EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html"))));

    const QString dom = DumpDomWithChromium(dir.File(QStringLiteral("index.html")));
    ASSERT_FALSE(dom.isEmpty());
    // The browser's own serialised document is searched this time, so an area that it dropped or
    // attached wrongly while parsing would be missing from the list.
    QStringList hrefs;
    static const QRegularExpression area(QStringLiteral("<area [^>]*href=\"([^\"]*)\"[^>]*>"));
    for (auto it = area.globalMatch(dom); it.hasNext();)
        hrefs << it.next().captured(1);
    EXPECT_EQ(hrefs, (QStringList{QStringLiteral("http://example.org/lower"), QStringLiteral("http://example.org/upper")}))
        << dom.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("title=\"Upper box\""))) << dom.toStdString();
}

TEST(MergedRunsTest, LinkAreasFollowWhatShowsOfEachObject)
{
    struct Case
    {
        const char* what;
        std::function<void(OnePageSite&)> build;
        // True when the link is expected around the whole picture. No map is written then, which
        // is why that case lists no areas.
        bool wholeLink;
        QStringList areas;
        const char* anchorName; // of the picture, or null
    };
    const Case cases[] = {
        {"a linked box covering the picture, over a linked box it hides",
         [](OnePageSite& site) {
             // The first box lies from 110 to 160 both ways, fully inside the second one added
             // over it. Nothing of it shows, so its link must vanish, and the remaining link
             // covers the whole picture.
             LinkTo(site.AddBox(110, 110, 50, 50, 0x0000FF), u"http://example.org/hidden");
             LinkTo(site.AddBox(100, 100, 100, 100, 0x00FF00), u"http://example.org/whole");
         },
         true, {}, nullptr},
        {"a hot spot on a picture",
         [](OnePageSite& site) {
             // The spot's polygon is moved by 100 pixels both ways and the picture starts at the
             // same point, so its coordinates come out unchanged as 10,20,40,60.
             site.AddBox(100, 100, 100, 100, 0x0000FF);
             auto* spot = new HotSpot;
             spot->SetPolygon(V2DArrayPoint(CRect(10 * kPx, 20 * kPx, 40 * kPx, 60 * kPx), true));
             spot->SetTransform(V2DLtTranslate(100 * kPx, 100 * kPx));
             LinkTo(spot, u"http://example.org/spot");
             site.Add(spot);
         },
         false,
         {QStringLiteral("<area shape=\"rect\" coords=\"10,20,40,60\" href=\"http://example.org/spot\" alt=\"\">")},
         nullptr},
        {"an anchor at the picture's corner and one inside it",
         [](OnePageSite& site) {
             // An anchor at the picture's corner can be a named anchor beside the picture. The
             // other one sits 20 pixels right and 10 down, so it becomes an area of a single pixel
             // that has an id and leads nowhere.
             site.AddBox(100, 100, 100, 100, 0x0000FF)->SetAnchorName(CString(u"corner"));
             site.AddBox(120, 110, 100, 100, 0x00FF00)->SetAnchorName(CString(u"inside"));
         },
         false, {QStringLiteral("<area shape=\"rect\" coords=\"20,10,21,11\" id=\"inside\" alt=\"\" nohref>")},
         "corner"},
        {"two anchors at the picture's corner",
         [](OnePageSite& site) {
             // Both anchors want the corner. The later one becomes the named anchor, and the
             // earlier keeps its place as a one-pixel area at 0,0.
             site.AddBox(100, 100, 100, 100, 0x0000FF)->SetAnchorName(CString(u"first"));
             site.AddBox(100, 100, 90, 90, 0x00FF00)->SetAnchorName(CString(u"second"));
         },
         false, {QStringLiteral("<area shape=\"rect\" coords=\"0,0,1,1\" id=\"first\" alt=\"\" nohref>")},
         "second"},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        c.build(site);
        TempDir dir;
        const QString page = site.Publish(dir);
        EXPECT_EQ(ImagesOf(page).size(), 1) << c.what << "\n" << page.toStdString();
        EXPECT_EQ(page.contains(QStringLiteral("<a href=\"http://example.org/whole\"")), c.wholeLink)
            << c.what << "\n" << page.toStdString();
        EXPECT_EQ(AreasOf(page), c.areas) << c.what << "\n" << page.toStdString();
        // The reference to a map and the areas must come together: a reference without areas, or
        // areas that no picture uses, both fail.
        EXPECT_EQ(page.contains(QStringLiteral("usemap=")), !c.areas.isEmpty()) << c.what;
        if (c.anchorName)
            EXPECT_TRUE(page.contains(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(c.anchorName))))
                << c.what << "\n" << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << c.what;
    }
}

TEST(MergedRunsTest, AttackStringsInAreaTitlesStayText)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& attack : attacks) {
        OnePageSite site;
        site.AddBox(100, 100, 100, 100, 0x0000FF);
        QuickShape* upper = site.AddBox(120, 110, 100, 100, 0x00FF00);
        LinkTo(upper, u"http://example.org/upper");
        upper->GetWebExportInfo(true)->SetTitleText(CString(attack));
        TempDir dir;
        const QString page = site.Publish(dir);
        const QStringList areas = AreasOf(page);
        ASSERT_EQ(areas.size(), 1) << attack.toStdString() << "\n" << page.toStdString();
        // The title is the last attribute of the tag, and the pattern is tied to the tag's end. A
        // raw quote inside the value would leave the pattern without a match.
        static const QRegularExpression title(QStringLiteral(" title=\"([^\"]*)\">$"));
        const QRegularExpressionMatch match = title.match(areas[0]);
        ASSERT_TRUE(match.hasMatch()) << areas[0].toStdString();
        // The decoded title must equal the given string exactly, so text that was dropped or
        // altered fails just like text that was not escaped.
        EXPECT_EQ(Unescape(match.captured(1)), attack) << areas[0].toStdString();
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << attack.toStdString();
    }
}

// The picture wizard's list: what is published as a picture, and, when
// asked, without the members of a group drawn as one picture.
TEST(MergedRunsTest, NextPictureStepsOverMembersOfGroupsDrawnAsOnePicture)
{
    OnePageSite site;
    // With this output type the group itself is a picture, and its two boxes, 20 pixels apart, are
    // parts of it.
    auto* group = new GroupObject;
    group->GetWebExportInfo(true)->SetTreeOutputType(2);
    for (int left : {0, 60}) {
        auto* box = new QuickShape;
        box->SetShapeType(0);
        box->SetSize(CSize(40 * kPx, 40 * kPx));
        box->SetTransform(V2DLtTranslate(left * kPx, 0));
        group->AppendChild(box);
    }
    group->SetTransform(V2DLtTranslate(100 * kPx, 100 * kPx));
    site.Add(group);
    QuickShape* loose = site.AddBox(400, 400, 50, 50, 0x0000FF);
    auto* spot = new HotSpot;
    spot->SetPolygon(V2DArrayPoint(CRect(0, 0, 30 * kPx, 30 * kPx), true));
    site.Add(spot);

    WebPictureVisitor pictures(&site.GetDocument());
    pictures.VisitSpread(site.GetSpread());
    // The hot spot is on the page but not in the list, since it draws nothing that could be
    // published as a picture.
    ASSERT_EQ(pictures.GetPictures().size(), 4u) << "the group, its two members and the loose box";
    struct Case
    {
        bool skipMerged;
        std::vector<DrawObject*> walked;
    };
    // The members come in the order they were appended, so these are the boxes at 0 and at 60.
    DrawObject* first = static_cast<DrawObject*>(group->GetFirstChild());
    DrawObject* second = static_cast<DrawObject*>(first->GetNextSibling());
    const Case cases[] = {
        {true, {group, loose}},
        {false, {group, first, second, loose}},
    };
    for (const Case& c : cases) {
        std::vector<DrawObject*> walked;
        // NextPicture moves this index forward itself and returns null at the end of the list. A
        // walk must therefore start from zero with an index of its own.
        int index = 0;
        while (DrawObject* next = pictures.NextPicture(index, c.skipMerged))
            walked.push_back(next);
        EXPECT_EQ(walked, c.walked) << c.skipMerged;
    }
}

// Links inside text keep their places: text drawn into the picture gives
// areas for them; text written as HTML over the picture carries its own
// links and gives none.
TEST(MergedRunsTest, TextLinksBecomeAreasOnlyWhenTheTextIsDrawn)
{
    struct Case
    {
        const char* what;
        bool rotated;
        bool area;
    };
    const Case cases[] = {
        {"text written as HTML over the box", false, false},
        {"turned text, drawn into the picture", true, true},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        DornelDoc& document = site.GetDocument();
        // The box spans 100 to 340 across and 100 to 260 down. The frame of 200 by 60 pixels at
        // (120, 140) lies inside it in both cases, so only the turn makes a difference.
        site.AddBox(100, 100, 240, 160, 0x00FFFF);
        auto* text = new Frame;
        text->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        text->SetSize(CSize(200 * kPx, 60 * kPx));
        text->SetColumnCount(1);
        text->SetText(CString(u"go there now"));
        const VorelGDI::CFillSolid fill(0xFFFFFF);
        text->SetBrushFill(&fill);
        const Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Story::GlyphHyperLink::Url));
        link->SetString(CString(u"http://example.org/word"));
        Story::CGlyphAttsDelta linked;
        linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
        // Links the word "there", the same range that LinkGlyphs is given in other tests.
        text->GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(3, 8, linked);
        V2DLtGeneral place = c.rotated ? V2DLtGeneral(V2DLtRotate(1000)) : V2DLtGeneral();
        place += V2DLtTranslate(120 * kPx, 140 * kPx);
        text->SetTransform(place);
        site.Add(text);
        TempDir dir;
        const QString page = site.Publish(dir);
        // One picture in both cases: upright text stays out of it, but the box beneath still needs
        // it. Turned text is drawn into that same file.
        EXPECT_EQ(ImagesOf(page).size(), 1) << c.what << "\n" << page.toStdString();
        const QStringList areas = AreasOf(page);
        EXPECT_EQ(areas.size(), c.area ? 1 : 0) << c.what << "\n" << page.toStdString();
        if (c.area && !areas.isEmpty())
            EXPECT_TRUE(areas[0].contains(QStringLiteral("href=\"http://example.org/word\""))) << areas[0].toStdString();
        // Either way the link leads from the page once.
        EXPECT_EQ(page.count(QStringLiteral("http://example.org/word")), 1) << c.what << "\n" << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << c.what;
    }
}

// A group drawn whole for its effects, though one of its members is no
// fixed graphic, is written as one picture with a warning that says so.
TEST(MergedRunsTest, AGroupWithEffectsOverAFrameOfAnotherPageWarns)
{
    OnePageSite site;
    auto* group = new GroupObject;
    group->GetWebExportInfo(true)->SetTreeOutputType(1);
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(40 * kPx, 40 * kPx));
    // The box takes its place at the group's origin and the frame follows from 50 to 90 pixels, so
    // the two members do not overlap and the group is all that joins them.
    group->AppendChild(box);
    auto* frame = new IFrameObject;
    frame->FitToRect(CRect(50 * kPx, 0, 90 * kPx, 40 * kPx), false);
    group->AppendChild(frame);
    group->SetTransform(V2DLtTranslate(100 * kPx, 100 * kPx));
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(0.75, 6);
    // The shadow is set on the group and not on a member, so it has to be drawn for the group as a
    // whole.
    group->GetEffects(true)->SetEffect(shadow);
    site.Add(group);
    TempDir dir;
    const QString page = site.Publish(dir);
    EXPECT_EQ(ImagesOf(page).size(), 1) << page.toStdString();
    // The embedded page must not appear a second time as live markup once the group has been
    // written as a picture.
    EXPECT_FALSE(page.contains(QStringLiteral("<iframe"))) << page.toStdString();
    const std::vector<std::pair<int, CString>> warned{
        {5, CString(u"A group object is being written as a single graphic. It contains one or more objects that are "
                    u"not suitable for drawing as fixed graphics and so will not work correctly.")}};
    // The whole list is compared, so a second warning, or the same one given twice, fails too.
    EXPECT_EQ(site.GetWarnings(), warned);
    EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html"))));
}

// Text drawn into a picture keeps, where its text lies, its links, the
// titles of pictures placed in it and its anchors; along a path they are
// measured on the curve.
TEST(MergedRunsTest, TextDrawnIntoAPictureKeepsItsLinksPicturesAndAnchors)
{
    struct Case
    {
        const char* what;
        std::function<void(OnePageSite&)> build;
        // A pattern and not fixed text, because exact glyph positions depend on the font. Which
        // attributes appear, and in what order, is still fixed.
        const char* area; // the one area, as a pattern
    };
    const Case cases[] = {
        {"a link along a path",
         [](OnePageSite& site) {
             PathTextObject* text = AddPathText(site, 120, 160, u"go there now");
             LinkGlyphs(text->GetStory(0), 3, 8, u"http://example.org/along");
         },
         "<area shape=\"(rect|poly)\" coords=\"[0-9,]+\" href=\"http://example.org/along\" alt=\"\">"},
        {"an anchor along a path",
         [](OnePageSite& site) { AddTextAnchor(AddPathText(site, 120, 160, u"go there now")->GetStory(0), 3, u"along"); },
         "<area shape=\"rect\" coords=\"([0-9]+),([0-9]+),[0-9]+,[0-9]+\" id=\"along\" alt=\"\" nohref>"},
        {"a titled picture in turned text",
         [](OnePageSite& site) {
             // The picture in the text has a title but no link, so its area carries the title and
             // is marked as leading nowhere.
             Frame* text = AddTurnedFrame(site, u"go there now");
             AddObjectInText(site.GetDocument(), text, 3, false)
                 ->GetWebExportInfo(true)
                 ->SetTitleText(CString(u"Small picture"));
         },
         "<area shape=\"(rect|poly)\" coords=\"[0-9,]+\" nohref alt=\"\" title=\"Small picture\">"},
        {"an anchor in turned text",
         [](OnePageSite& site) { AddTextAnchor(AddTurnedFrame(site, u"go there now")->GetStory(0), 3, u"intext"); },
         "<area shape=\"rect\" coords=\"([0-9]+),([0-9]+),[0-9]+,[0-9]+\" id=\"intext\" alt=\"\" nohref>"},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        // A box of 300 by 200 pixels, large enough for both kinds of text to be drawn over it, so
        // that one picture results.
        site.AddBox(100, 100, 300, 200, 0x00FFFF);
        c.build(site);
        TempDir dir;
        const QString page = site.Publish(dir);
        ASSERT_EQ(ImagesOf(page).size(), 1) << c.what << "\n" << page.toStdString();
        const QStringList areas = AreasOf(page);
        ASSERT_EQ(areas.size(), 1) << c.what << "\n" << page.toStdString();
        // Tied to both ends, so an additional attribute on the area fails the match.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1$").arg(QString::fromUtf8(c.area))).match(areas[0]);
        EXPECT_TRUE(match.hasMatch()) << c.what << ": " << areas[0].toStdString();
        // Where the text stands, well inside the picture (not at its corner).
        const QStringList coords = QRegularExpression(QStringLiteral("coords=\"([0-9,]+)\""))
                                       .match(areas[0])
                                       .captured(1)
                                       .split(u',');
        // Takes the numbers in pairs, x before y, so rectangles and polygons go through the same
        // check. The text starts at 120 on the page, 20 pixels into the picture; an area left at
        // the picture's corner would fall below the limit of 15. If no coordinates were found the
        // list has one empty entry and the loop does not run, but the pattern check has failed by
        // then.
        for (int i = 0; i + 1 < coords.size(); i += 2) {
            EXPECT_GE(coords[i].toInt(), 15) << c.what << ": " << areas[0].toStdString();
            EXPECT_LE(coords[i].toInt(), 300) << c.what << ": " << areas[0].toStdString();
            EXPECT_GE(coords[i + 1].toInt(), 15) << c.what << ": " << areas[0].toStdString();
            EXPECT_LE(coords[i + 1].toInt(), 200) << c.what << ": " << areas[0].toStdString();
        }
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << c.what;
    }
}

// An object's link keeps its title and its own in-link code on the
// picture's link and on its area of the map; a link that is only a title
// still shows it.
TEST(MergedRunsTest, ObjectLinksCarryTheirTitlesAndTheirOwnCode)
{
    struct Case
    {
        const char* what;
        std::function<void(OnePageSite&)> build;
        QString expected;
    };
    const Case cases[] = {
        {"areas with the code of the group whose link they take",
         [](OnePageSite& site) {
             // The link and its code are set on the group alone, while the areas are made for its
             // members, so both must be handed down.
             auto* group = new GroupObject;
             for (int left : {0, 20}) {
                 auto* box = new QuickShape;
                 box->SetShapeType(0);
                 box->SetSize(CSize(100 * kPx, 100 * kPx));
                 // The division comes first: 20 / 2 gives 10, so the second box lies at (20, 10)
                 // in the group and its area runs from there to 120,110.
                 box->SetTransform(V2DLtTranslate(left * kPx, left / 2 * kPx));
                 const VorelGDI::CFillSolid fill(0x0000FFu + DWORD(left));
                 box->SetBrushFill(&fill);
                 group->AppendChild(box);
             }
             group->SetTransform(V2DLtTranslate(100 * kPx, 100 * kPx));
             LinkTo(group, u"http://example.org/group");
             SetCode(group, 9806, u"tabindex=\"3\"");
             site.Add(group);
         },
         QStringLiteral("<area shape=\"rect\" coords=\"20,10,120,110\" href=\"http://example.org/group\" alt=\"\" "
                        "tabindex=\"3\">")},
        {"an object written alone with its code on its link",
         [](OnePageSite& site) {
             // With nothing to merge with, the box keeps a plain link around its picture, and the
             // code goes on that link and not on an area.
             QuickShape* box = site.AddBox(120, 110, 100, 100, 0x00FF00);
             LinkTo(box, u"http://example.org/alone");
             SetCode(box, 9806, u"tabindex=\"5\"");
         },
         QStringLiteral("<a href=\"http://example.org/alone\" tabindex=\"5\"><img ")},
        {"a whole-picture link with its title and code",
         [](OnePageSite& site) {
             QuickShape* box = site.AddBox(100, 100, 100, 100, 0x0000FF);
             LinkTo(box, u"http://example.org/whole");
             // Contains each character that must be escaped in a quoted attribute, so the expected
             // text shows the entities. The object's own code follows the title and is written as
             // it stands.
             box->GetHyperlink()->m_strTitle = CString(u"Whole <one> & \"all\"");
             SetCode(box, 9806, u"tabindex=\"4\"");
         },
         QStringLiteral("<a href=\"http://example.org/whole\" title=\"Whole &lt;one&gt; &amp; &quot;all&quot;\" "
                        "tabindex=\"4\">")},
        {"a link that is only a title",
         [](OnePageSite& site) {
             // Without an address the anchor element is still written, because the title is shown
             // through it; it must have no address attribute at all.
             auto* link = new Hyperlink;
             link->SetTitleOnly();
             link->m_strTitle = CString(u"Just a title");
             site.AddBox(100, 100, 100, 100, 0x0000FF)->SetHyperlink(link);
         },
         QStringLiteral("<a title=\"Just a title\"><img ")},
    };
    for (const Case& c : cases) {
        OnePageSite site;
        c.build(site);
        TempDir dir;
        const QString page = site.Publish(dir);
        EXPECT_TRUE(page.contains(c.expected)) << c.what << "\n" << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(dir.File(QStringLiteral("index.html")))) << c.what;
    }
}

// A photo with two boxes over it, published as one merged picture, shows
// in the browser exactly as the editor draws the page: each object in its
// place and in its order, the paper left around them.
TEST(MergedRunsTest, TheBrowserShowsAMergedPageAsTheEditorDrawsIt)
{
    OnePageSite site;
    const Kernel::CPtr<VorelGDI::BitmapResource> photo = BitmapTests::Embedded(BitmapTests::Photo(160, 120));
    // The picture is held by a unique_ptr until release hands it to the site, which takes a plain
    // pointer as it does for the other objects.
    std::unique_ptr<BitmapObject> picture = BitmapTests::PictureOf(photo.get());
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(100 * kPx, 100 * kPx)));
    site.Add(picture.release());
    // The three objects together span 100 to 280 across and 100 to 260 down. That is 28800 pixels,
    // against 19200 + 10000 + 4800 = 34000 for separate files, so they are merged.
    site.AddBox(180, 140, 100, 100, 0xA05030);
    site.AddBox(150, 200, 80, 60, 0x30A050);
    TempDir dir;
    const QString page = site.Publish(dir);
    ASSERT_EQ(ImagesOf(page).size(), 1) << page.toStdString();
    const QString path = dir.File(QStringLiteral("index.html"));
    EXPECT_TRUE(IsValidHtml401(path));

    const QImage editor = DrawFirstPageAsEditor(*site.GetSpread());
    // The window takes the size of the editor's drawing, so a pixel has the same coordinates in
    // both images.
    const QImage browser = ScreenshotWithChromium(path, editor.size());
    if (browser.isNull())
        GTEST_SKIP() << "chromium is not available";
    ASSERT_EQ(browser.size(), editor.size());
    // The run's box and a margin of paper around it.
    const QRect area(90, 90, 200, 180);
    // Differences are added up and reported once, since a separate check for each of the 36000
    // pixels could flood the log. The loops include the right and bottom edges, because QRect puts
    // them on the last pixel: 90 + 200 - 1 = 289.
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += editor.pixel(x, y) != browser.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    // What was compared is drawn: photo, both boxes and paper.
    EXPECT_EQ(editor.pixel(240, 150), qRgb(0x30, 0x50, 0xA0));
    // Two blank images would also show no difference, so single points are checked as well. This
    // one lies below the first box, which ends at 240, and so belongs to the second. Red is the
    // lowest byte of the fill, which turns 0x30A050 into 0x50, 0xA0, 0x30.
    EXPECT_EQ(editor.pixel(190, 250), qRgb(0x50, 0xA0, 0x30));
    EXPECT_EQ(editor.pixel(285, 105), qRgb(255, 255, 255));
    EXPECT_NE(editor.pixel(110, 110), qRgb(255, 255, 255));
}
