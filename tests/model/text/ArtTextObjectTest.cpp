/*
 * Exercises artistic text, a drawing object whose single column is set from a baseline origin
 * instead of within a frame. The object works through a story for the text, a layout that composes
 * it and a column that repeats the origin, and the tests check that these stay connected through
 * scaling, cloning, archives and properties. Scaling goes partly into the font sizes and partly
 * into a Scale kept on the object. A clone shares story and layout with its original, which stays
 * the layout's owner, while a duplicate gets its own. Most measures use fixed-metrics fonts, so
 * the expected boxes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <memory>
#include <vector>

#include "../../support/RoundTrip.h"
#include "../GoldenImage.h"
#include "FrameTestSupport.h"
#include "model/commands/ArtTextConnection.h"
#include "model/connect/Port.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/arttext/ArtTextRenderCheck.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/TextHitTest.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "support/RenderedOnWhite.h"

using namespace FrameTests;

namespace {

// Model units to a pixel in the drawing tests.
constexpr int kPx = 750;
// Fixed-metrics 12-point lines: the baseline 9,600 below the top.
constexpr int kAscent = 9600;
// Together with the ascent this makes the line height: 9,600 + 2,400 = 12,000.
constexpr int kDescent = 2400;

// Artistic text composed with the fixed-metrics fonts over a root that
// keeps its layouts. The object goes first, before what its text uses.
struct ArtText
{
    explicit ArtText(const char16_t* text = u"Art", int size = 12000)
    {
        // CreateStory comes first because it makes the layout and the story that the following
        // calls use. The size is set after the text, so that it covers the text and its paragraph
        // end.
        object = std::make_unique<ArtTextObject>();
        object->CreateStory(&root);
        object->GetArtLayout()->SetFontProvider(&fonts);
        object->GetArtStory()->SetText(CString(text));
        object->SetTextSize(size);
    }
    // Reads the font size in force at a story offset. An offset equal to the length of a
    // one-paragraph text gives the size of the paragraph end.
    int Size(int offset = 0) const
    {
        return object->GetArtStory()->GetState(offset).GetAtts()->Get(Story::GlyphInt::Size);
    }
    Story::CLogPos At(int offset) const { return object->GetArtStory()->ToLogPos(offset); }

    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    std::unique_ptr<ArtTextObject> object;
};

void ExpectScale(const V2DLtScale& scale, double x, double y)
{
    // Compares with the few last places of tolerance that gtest allows for doubles, since the
    // factors come from divisions.
    EXPECT_DOUBLE_EQ(scale.GetX(), x);
    EXPECT_DOUBLE_EQ(scale.GetY(), y);
}

} // namespace

// ---------------------------------------------------------------- scaling

TEST(ArtTextObject, ScalingSpendsTheUniformPartOnTheSizes)
{
    struct Case
    {
        const char* name;
        int size;
        CPoint origin;
        std::vector<std::pair<double, double>> scalings;
        int size2;
        double sx, sy;
        CPoint origin2;
    };
    // The smaller factor goes into the size and the rest stays as Scale: (2, 3) gives 12,000 * 2 =
    // 24,000 and leaves (1, 1.5). A mirror keeps its sign in the Scale. A size that would come to
    // 20 * 0.5 = 10 is not taken, so the Scale holds the whole factor. Origins round to nearest
    // with halves going up: 1.5 to 2, -2.5 to -2, 10.5 to 11.
    const Case cases[] = {
        {"identity by (2, 3)", 12000, {0, 0}, {{2, 3}}, 24000, 1, 1.5, {0, 0}},
        {"then by (2, 2)", 12000, {0, 0}, {{2, 3}, {2, 2}}, 48000, 1, 1.5, {0, 0}},
        {"a mirror", 12000, {0, 0}, {{-1, 1}}, 12000, -1, 1, {0, 0}},
        {"down to exactly 10 units", 20, {0, 0}, {{0.5, 0.5}}, 20, 0.5, 0.5, {0, 0}},
        {"the origin halves upwards", 12000, {3, -5}, {{0.5, 0.5}}, 6000, 1, 1, {2, -2}},
        {"the origin rounds to nearest", 12000, {7, 9}, {{1.5, 1.5}}, 18000, 1, 1, {11, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtText art(u"Art", c.size);
        art.object->SetOrigin(c.origin);
        // The scalings of a case build on each other, so the second case checks that a left-over
        // (1, 1.5) survives a further uniform step.
        for (const auto& [x, y] : c.scalings)
            art.object->Transform(V2DLtGeneral(V2DLtScale(x, y)));
        EXPECT_EQ(art.Size(0), c.size2);
        // The paragraph end scales with the text.
        EXPECT_EQ(art.Size(3), c.size2);
        ExpectScale(art.object->GetScale(), c.sx, c.sy);
        EXPECT_EQ(art.object->GetOrigin(), c.origin2);
        // The column has its own record of the origin and must move along with the object.
        EXPECT_EQ(art.object->GetArtColumn()->GetArtisticOrigin(), c.origin2);
    }
}

TEST(ArtTextObject, AnyRunTooSmallKeepsEverySize)
{
    ArtText art(u"Big small", 24000);
    Story::CGlyphAttsDelta small;
    small.Add(Story::GlyphInt::Size, 20);
    Story::CParagraph* paragraph = art.object->GetArtStory()->GetParagraph(0);
    // The range excludes its end: offsets 4 to 8 are the word "small", and the rest stays at
    // 24,000.
    paragraph->ApplyGlyphDelta(4, 9, small);
    // Halving would take the small run to 10, which is too small. The large run could be halved
    // but must not be, or the two would lose their proportion, so the whole factor goes into the
    // Scale.
    art.object->Transform(V2DLtGeneral(V2DLtScale(0.5, 0.5)));
    EXPECT_EQ(art.Size(0), 24000);
    EXPECT_EQ(art.Size(5), 20);
    ExpectScale(art.object->GetScale(), 0.5, 0.5);
}

TEST(ArtTextObject, BoundsFollowTheScale)
{
    ArtText art;
    // The origin lies on the baseline and y grows downwards, so the box reaches from -9,600 to
    // 2,400. Three glyphs of 7,200 make it 21,600 wide.
    const VCRect plain = art.object->GetBBox(true);
    EXPECT_EQ(plain, VCRect(0, -kAscent, 3 * 7200, kDescent));
    art.object->Transform(V2DLtGeneral(V2DLtScale(2, 1)));
    // The sizes stay; the box is stretched by the Scale.
    EXPECT_EQ(art.Size(), 12000);
    EXPECT_EQ(art.object->GetBBox(true), VCRect(0, -kAscent, 6 * 7200, kDescent));
    // The factors are combined with the Scale already there: (2, 1) and (1, 2) make (2, 2). That
    // is uniform, so it all moves into the size, and the box keeps its width while its height
    // doubles.
    art.object->Transform(V2DLtGeneral(V2DLtScale(1, 2)));
    EXPECT_EQ(art.Size(), 24000);
    EXPECT_EQ(art.object->GetBBox(true), VCRect(0, -2 * kAscent, 6 * 7200, 2 * kDescent));
}

// ---------------------------------------------------------------- drawing

namespace {

QImage DrawArtText(ArtTextObject& object, int width, int height, int baseline)
{
    // Text is drawn from its baseline, so the object is moved four pixels in from the left and the
    // given number of pixels down to get the glyphs into the image.
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(4 * kPx, baseline * kPx)));
    return RenderedOnWhite(object, width, height, object.GetLocalTransform());
}

bool CheckedNeedsOutlines(ArtTextObject& object)
{
    // Runs the check over the object's column as if rendering it, and returns what it found on the
    // way.
    ArtTextRenderCheck check(&object);
    check.RenderColumn(*object.GetArtColumn());
    return check.NeedsOutlinesFound();
}

} // namespace

TEST(ArtTextObject, DrawsAtItsScale)
{
    // Lives outside the loop, so it outlasts the objects whose layouts use it.
    Story::QtHarfBuzzFontProvider realFonts;
    struct Case
    {
        const char* golden;
        double sx, sy;
        int width, height, baseline;
        bool outlines;
    };
    // An equal scaling ends up wholly in the font size, so the text can be drawn as ordinary
    // glyphs. With 2 by 1 a stretch remains in the Scale, and that is what calls for outlines.
    const Case cases[] = {
        {"arttext-scale-1.png", 1, 1, 80, 36, 26, false},
        {"arttext-scale-2.png", 2, 2, 150, 68, 52, false},
        {"arttext-scale-2-1.png", 2, 1, 150, 36, 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ArtText art(u"Art", 24000);
        // Replaces the fixed-metrics fonts, which only measure by rule, with real ones. The face
        // is named as well, because the reference images hold the glyphs of that font.
        art.object->GetArtLayout()->SetFontProvider(&realFonts);
        Story::CGlyphAttsDelta face;
        face.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
        art.object->ApplyGlyphDelta(face);
        art.object->Transform(V2DLtGeneral(V2DLtScale(c.sx, c.sy)));
        // Twice the size for (2, 2), which gives 48,000, but an unchanged 24,000 for (2, 1), whose
        // smaller factor is 1.
        EXPECT_EQ(art.Size(), c.sx == c.sy ? int(24000 * c.sx) : 24000);
        EXPECT_EQ(CheckedNeedsOutlines(*art.object), c.outlines);
        ExpectMatchesGolden(DrawArtText(*art.object, c.width, c.height, c.baseline), c.golden);
    }
}

// ---------------------------------------------------------------- attributes

TEST(ArtTextObject, BrushTransparencyReachesTheTextAsAttributeSix)
{
    // Two paragraphs, so the loop over the offsets below also crosses a paragraph break, and no
    // part of the text may be left without the attribute.
    ArtText art(u"Ab\ncd");
    const VorelGDI::CTransparencyFlat half(128);
    art.object->SetBrushTransparency(&half);
    Story::CStory* story = art.object->GetArtStory();
    for (int offset = 0; offset < story->size(); ++offset) {
        SCOPED_TRACE(offset);
        const auto* att =
            dynamic_cast<const TransparencyAtt*>(story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::Transparency));
        ASSERT_NE(att, nullptr);
        ASSERT_NE(att->GetTransparency(), nullptr);
        // Compared by value, since the attribute need not point to the very object that was passed
        // in.
        EXPECT_TRUE(*att->GetTransparency() == half);
    }
    // The same transparency again changes nothing in the text.
    const Story::CGlyphAtts* before = story->GetState(0).GetAtts();
    art.object->SetBrushTransparency(&half);
    EXPECT_EQ(story->GetState(0).GetAtts(), before);
    art.object->SetBrushTransparency(nullptr);
    const auto* cleared =
        dynamic_cast<const TransparencyAtt*>(story->GetState(0).GetAtts()->Get(Story::GlyphAtt::Transparency));
    // Three states count as cleared: no attribute, an attribute without a transparency, and a
    // transparency that is none.
    EXPECT_TRUE(!cleared || !cleared->GetTransparency() || cleared->GetTransparency()->IsNone());
}

TEST(ArtTextObject, RangeRect)
{
    ArtText art;
    // Composed positions: the carets' points with the line's ascent and
    // descent.
    EXPECT_EQ(art.object->GetRangeRect(art.At(0), art.At(2), nullptr), CRect(0, -kAscent, 2 * 7200, kDescent));
    // The left edge is the caret before offset 1, so the rectangle runs from 7,200 to 21,600 and
    // not from the start of the line.
    EXPECT_EQ(art.object->GetRangeRect(art.At(1), art.At(3), nullptr), CRect(7200, -kAscent, 3 * 7200, kDescent));
    // Positions the layout does not show take the box's corners.
    ArtText other(u"Elsewhere");
    // The positions lie in a story that this object's layout never composed, so there are no caret
    // points to take.
    const VCRect box = art.object->GetBBox(true);
    EXPECT_EQ(art.object->GetRangeRect(other.At(0), other.At(4), nullptr),
              CRect(box.left, box.top, box.right, box.bottom));
    // Another layout may be asked.
    EXPECT_EQ(art.object->GetRangeRect(other.At(0), other.At(4), other.object->GetArtLayout()),
              CRect(0, -kAscent, 4 * 7200, kDescent));
    // Nothing without a layout.
    ArtTextObject empty;
    // An object without CreateStory has neither story nor layout, and passing null leaves it
    // nothing to ask.
    EXPECT_EQ(empty.GetRangeRect(art.At(0), art.At(1), nullptr), CRect(0, 0, 0, 0));
}

TEST(ArtTextObject, HitTestTextFindsTheCaretUnderThePoint)
{
    ArtText art(u"Art\nBe");
    struct Case
    {
        const char* name;
        CPoint point;
        int strictness;
        bool hit;
        int paragraph, glyph;
    };
    // A glyph is 7,200 wide, so the caret goes before it up to 3,600 and after it beyond: 3,000
    // gives 0 and 4,000 gives 1. Beyond the line's 21,600 it is 3. The first line ends at y 2,400,
    // and a point exactly there already counts for the second. Strictness 2 refuses a point above
    // the text that strictness 0 gives to the nearest line.
    const Case cases[] = {
        {"left half of the first glyph", {3000, -4000}, 0, true, 0, 0},
        {"right half of the first glyph", {4000, -4000}, 0, true, 0, 1},
        {"past the end of the line", {60000, -4000}, 0, true, 0, 3},
        {"above the text, loose", {10000, -40000}, 0, true, 0, 1},
        {"above the text, strict", {10000, -40000}, 2, false, 0, 0},
        {"on the second line", {8000, kDescent + 6000}, 2, true, 1, 1},
        {"on the line boundary: the line below", {8000, kDescent}, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Story::CLayPos pos = art.object->HitTestText(c.point, false, c.strictness, 1);
        // A miss is told by a position without a layout. In that case there is no logical position
        // to look at.
        ASSERT_EQ(pos.GetLayout() != nullptr, c.hit);
        if (!c.hit)
            continue;
        const Story::CLogPos logical = pos.GetLogPos();
        EXPECT_EQ(logical.GetParagraph()->GetIndex(), c.paragraph);
        EXPECT_EQ(logical.GetIGlyph(), c.glyph);
    }
}

TEST(ArtTextObject, ExtendingHitsOnlyTheSelectionsLayout)
{
    // Both objects have the same text at the same origin, so the point lies over either one. What
    // decides is whether the hit test is held to the first one's layout.
    ArtText first;
    ArtText second;
    const CPoint point(3000, -4000);
    for (bool extending : {false, true}) {
        SCOPED_TRACE(extending);
        TextHitTest hit(point, extending, first.object->GetArtLayout());
        // The foreign column is visited first: when extending it must be passed over, and the
        // first object's own column must still be found afterwards.
        hit.VisitColumn(*second.object->GetArtColumn());
        EXPECT_EQ(hit.HadHit(), !extending);
        hit.VisitColumn(*first.object->GetArtColumn());
        EXPECT_TRUE(hit.HadHit());
    }
}

TEST(ArtTextObject, PortsAtTheMiddlesOfTheSides)
{
    ArtText art;
    // The ports take their places from the box, so they are rebuilt once the text is there.
    art.object->RebuildPorts();
    const VCRect box = art.object->GetBBox(true);
    const CPoint centre = box.CenterPoint();
    // The order is top, bottom, left, right. With the box (0, -9,600, 21,600, 2,400) the centre is
    // (10,800, -3,600), so the first port is at (10,800, -9,600) and the last at (21,600, -3,600).
    const CPoint expected[] = {{centre.x, box.top}, {centre.x, box.bottom}, {box.left, centre.y}, {box.right, centre.y}};
    ASSERT_EQ(art.object->GetPortCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(art.object->GetPort(i)->GetPosition(), expected[i]) << i;
}

TEST(ArtTextObject, DescriptionAndTexts)
{
    ArtText art(u"Headline words");
    EXPECT_EQ(art.object->GetDescription(), CString(u"Artistic Text Headline words"));
    EXPECT_EQ(art.object->GetTypeName(), CString(u"Artistic Text"));
    EXPECT_TRUE(art.object->HasText());
    // Without a story the object has to answer from nothing: no text, empty, composed because
    // nothing is left to compose, and no content size.
    ArtTextObject empty;
    EXPECT_FALSE(empty.HasText());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsComposed());
    CSize size;
    EXPECT_FALSE(empty.GetContentSize(size));
}

// ---------------------------------------------------------------- copies

TEST(ArtTextObject, ADiscardedCloneLeavesTheOriginalItsText)
{
    ArtText art(u"Keep me");
    std::unique_ptr<DrawObject> clone(art.object->Clone());
    auto* copy = dynamic_cast<ArtTextObject*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // A clone holds the same story, not a copy of it. Its end must therefore leave the original's
    // layout, column and root as they were.
    EXPECT_EQ(copy->GetArtStory(), art.object->GetArtStory());
    clone.reset();
    EXPECT_EQ(art.object->GetArtLayout()->GetOwner(), art.object.get());
    EXPECT_EQ(art.object->GetArtLayout()->Find(art.object->GetArtColumn()), 0);
    EXPECT_EQ(art.object->GetArtStory()->GetRoot(), &art.root);
    EXPECT_EQ(art.object->GetText(), CString(u"Keep me"));
    // The other way round: the clone outlives the original that detaches.
    std::unique_ptr<DrawObject> survivor(art.object->Clone());
    // The original owns the layout, so as it goes it clears the layout's owner and takes the story
    // out of the root. The shared parts live on for the clone, with no pointer left to the object
    // that is gone.
    art.object.reset();
    auto* left = static_cast<ArtTextObject*>(survivor.get());
    EXPECT_EQ(left->GetArtLayout()->GetOwner(), nullptr);
    EXPECT_EQ(left->GetArtStory()->GetRoot(), nullptr);
}

TEST(ArtTextObject, DuplicateCarriesItsOwnText)
{
    ArtText art(u"Copied");
    art.object->SetOrigin(CPoint(500, -700));
    art.object->SetVAlign(Story::VAlign::Bottom);
    std::unique_ptr<DrawObject> duplicate(DrawObject::Duplicate(art.object.get()));
    auto* copy = dynamic_cast<ArtTextObject*>(duplicate.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetArtStory(), nullptr);
    // Unlike a clone, a duplicate has a story of its own, and its layout names the duplicate as
    // owner.
    EXPECT_NE(copy->GetArtStory(), art.object->GetArtStory());
    EXPECT_EQ(copy->GetArtStory()->GetText(), CString(u"Copied"));
    EXPECT_EQ(copy->GetOrigin(), CPoint(500, -700));
    EXPECT_EQ(copy->GetVAlign(), Story::VAlign::Bottom);
    EXPECT_EQ(copy->GetArtLayout()->GetOwner(), copy);
    // An empty one too: never a clone sharing nothing but pointers.
    ArtTextObject emptyObject;
    std::unique_ptr<DrawObject> emptyCopy(DrawObject::Duplicate(&emptyObject));
    ASSERT_NE(dynamic_cast<ArtTextObject*>(emptyCopy.get()), nullptr);
}

// ---------------------------------------------------------------- archive

namespace {

// The text, the connections and the settings that the stored forms carry.
void ExpectConnectedText(ArtTextObject& read, const CString& text, const CPoint& origin, int align)
{
    // These assertions end only this helper. A calling test goes on after it, so callers that use
    // the object further check the object itself first.
    ASSERT_NE(read.GetArtStory(), nullptr);
    ASSERT_NE(read.GetArtLayout(), nullptr);
    ASSERT_NE(read.GetArtColumn(), nullptr);
    EXPECT_EQ(read.GetArtStory()->GetText(), text);
    EXPECT_TRUE(read.GetArtStory()->DoesStyleExcludeSize());
    EXPECT_EQ(read.GetArtLayout()->GetStory(), read.GetArtStory());
    EXPECT_EQ(read.GetArtLayout()->GetOwner(), &read);
    EXPECT_TRUE(read.GetArtLayout()->IsArtistic());
    EXPECT_EQ(read.GetArtLayout()->Find(read.GetArtColumn()), 0);
    EXPECT_EQ(read.GetArtColumn()->GetFrame(), static_cast<Story::CFrame*>(&read));
    EXPECT_EQ(read.GetOrigin(), origin);
    // The origin is held by the object and by its column, and reading has to set both.
    EXPECT_EQ(read.GetArtColumn()->GetArtisticOrigin(), origin);
    // The alignment is compared as the number it is stored as: Top is 0, Center 1 and Justify 3.
    EXPECT_EQ(int(read.GetVAlign()), align);
}

QByteArray StoredArtText(ArtTextObject& object)
{
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); });
}

// The same object as an archive of schema 1: the schema word changed and
// the alignment byte at the end left out.
QByteArray SchemaOne(QByteArray bytes)
{
    const QByteArray name("ArtTextObject");
    // The schema follows directly after the class name, as four bytes with the lowest first.
    // Changing that first byte is enough for a small number.
    const qsizetype at = bytes.indexOf(name) + name.size();
    // Fails as soon as the current schema is no longer 2, since the steps below describe only how
    // schema 2 differs from 1.
    EXPECT_EQ(bytes.mid(at, 4), QByteArray("\x02\x00\x00\x00", 4));
    bytes[at] = 1;
    // The alignment is the last byte of the stored object, so it can be cut off without moving
    // anything else.
    bytes.chop(1);
    return bytes;
}

} // namespace

TEST(ArtTextObject, ArchiveRoundTrip)
{
    ArtText art(u"Stored\ntext");
    art.object->SetOrigin(CPoint(1200, -3400));
    art.object->SetVAlign(Story::VAlign::Center);
    const QByteArray bytes = StoredArtText(*art.object);
    std::unique_ptr<ArtTextObject> read = ArchiveReadObject<ArtTextObject>(bytes);
    ASSERT_NE(read, nullptr);
    ExpectConnectedText(*read, CString(u"Stored\ntext"), CPoint(1200, -3400), 1);
    // The archive carries no font provider. The object read gets the same one as the original
    // before measuring, or the two boxes could not be compared.
    read->GetArtLayout()->SetFontProvider(&art.fonts);
    EXPECT_EQ(read->GetBBox(true), art.object->GetBBox(true));
}

TEST(ArtTextObject, ACloneSharingTheLayoutStoresAsItsOwner)
{
    ArtText art(u"Shared");
    std::unique_ptr<DrawObject> clone(art.object->Clone());
    // The shared layout names the original as its owner, yet the object read from the clone's
    // bytes must own the layout it got. Storing must also leave the live layout's owner alone,
    // which the last line checks.
    std::unique_ptr<ArtTextObject> read =
        ArchiveReadObject<ArtTextObject>(StoredArtText(*static_cast<ArtTextObject*>(clone.get())));
    ASSERT_NE(read, nullptr);
    ExpectConnectedText(*read, CString(u"Shared"), CPoint(0, 0), 0);
    EXPECT_EQ(art.object->GetArtLayout()->GetOwner(), art.object.get());
}

TEST(ArtTextObject, SchemaOneReadsWithTopAlignment)
{
    ArtText art(u"Older");
    art.object->SetOrigin(CPoint(10, 20));
    // Bottom is set on purpose: if the old form still carried the alignment somewhere, reading
    // would give Bottom and not Top.
    art.object->SetVAlign(Story::VAlign::Bottom);
    std::unique_ptr<ArtTextObject> read = ArchiveReadObject<ArtTextObject>(SchemaOne(StoredArtText(*art.object)));
    ASSERT_NE(read, nullptr);
    ExpectConnectedText(*read, CString(u"Older"), CPoint(10, 20), 0);
}

TEST(ArtTextObject, TruncatedArchivesThrow)
{
    ArtText art(u"Cut short");
    const QByteArray bytes = StoredArtText(*art.object);
    // Tries each length from nothing to one byte short of the whole. Wherever the data ends,
    // reading must stop with an archive exception instead of returning a half-built object.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_NE(ArchiveLoadCause(bytes.left(length),
                                   [](CArchive& ar) {
                                       // Holds the object so that it is freed should the reading
                                       // succeed after all.
                                       std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(ArtTextObject)));
                                   }),
                  CArchiveException::none);
    }
}

TEST(ArtTextObject, BadAlignmentOrSchemaThrows)
{
    ArtText art(u"Bad");
    QByteArray bytes = StoredArtText(*art.object);
    QByteArray badAlign = bytes;
    // Puts 9, which is no alignment, into the last byte.
    badAlign[badAlign.size() - 1] = 9;
    const QByteArray name("ArtTextObject");
    QByteArray badSchema = bytes;
    // One above the current schema 2: a newer form than the reader knows must be refused, not read
    // as if it were the present one.
    badSchema[bytes.indexOf(name) + name.size()] = 3;
    for (const QByteArray& input : {badAlign, badSchema}) {
        EXPECT_NE(ArchiveLoadCause(input,
                                   [](CArchive& ar) {
                                       std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(ArtTextObject)));
                                   }),
                  CArchiveException::none);
    }
}

namespace {

// Stored as artistic text made of the given parts, whoever they belong to.
class ForgedArtText : public ArtTextObject
{
public:
    // Keeps plain pointers and owns nothing. The objects the parts were taken from must outlive
    // it.
    ForgedArtText(Story::CStory* story, ArtTextLayout* layout, Story::CColumn* column)
        : m_story(story), m_layout(layout), m_column(column)
    {
    }
    // Makes the archive write the name of ArtTextObject, so that reading creates the real class
    // and runs its checks.
    const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(ArtTextObject); }
    void Serialize(CArchive& ar) override
    {
        // A local copy of the number, handed on to be written as the schema of the stored form.
        int schema = ArtTextObject::kSchema;
        VCFF::SerializeSchema(ar, schema);
        // Calls the base class directly, passing over ArtTextObject's own Serialize. The order
        // here has to match what that class reads: schema, base, story, layout, column, then the
        // closing numbers.
        DrawObject::Serialize(ar);
        ar.WriteObject(m_story);
        ar.WriteObject(m_layout);
        ar.WriteObject(m_column);
        // The last byte is the alignment. With zeros here, nothing but the connections can be the
        // reason for a refusal.
        ar << LONG(0) << LONG(0) << BYTE(0);
    }

private:
    Story::CStory* m_story;
    ArtTextLayout* m_layout;
    Story::CColumn* m_column;
};

} // namespace

TEST(ArtTextObject, ArchiveRefusesALayoutOrColumnNotItsOwn)
{
    ArtText first(u"First"), second(u"Second");
    std::unique_ptr<DrawObject> clone(first.object->Clone());
    ArtTextLayout* layout = second.object->GetArtLayout();
    // The story and the layout belong together, but the column comes from the first object's
    // layout.
    ForgedArtText foreignColumn(second.object->GetArtStory(), layout, first.object->GetArtColumn());
    struct Case
    {
        const char* name;
        DrawObject* stored; // after the first object
    };
    const Case cases[] = {
        {"a copy sharing the first object's layout", clone.get()},
        {"a layout with a column of another layout", &foreignColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // While the bytes are written the layout names the forged object as its owner. The real
        // owner is put back directly afterwards, since the forged object is destroyed before the
        // second one and the layout would keep a pointer to it.
        layout->SetOwner(&foreignColumn);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            // The first object goes into the same archive ahead of the doubtful one, so the latter
            // can refer to parts that are already stored and already have an owner.
            ar.WriteObject(first.object.get());
            ar.WriteObject(c.stored);
        });
        layout->SetOwner(second.object.get());
        // Declared outside the lambda, so that it keeps the first object when reading the second
        // throws.
        std::unique_ptr<CObject> firstRead;
        EXPECT_NE(ArchiveLoadCause(bytes,
                                   [&](CArchive& ar) {
                                       firstRead.reset(ar.ReadObject(RUNTIME_CLASS(ArtTextObject)));
                                       std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(ArtTextObject)));
                                   }),
                  CArchiveException::none);
        // Shows that the exception came from the second object. The first was read in full, and
        // the refusal must not have harmed its text.
        ASSERT_NE(firstRead, nullptr);
        EXPECT_EQ(static_cast<ArtTextObject*>(firstRead.get())->GetArtStory()->GetText(), CString(u"First"));
    }
}

// ---------------------------------------------------------------- properties

TEST(ArtTextObject, PropertyRoundTrip)
{
    // Both ways of writing are tried, and the settings differ from their defaults so that a lost
    // one shows.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        ArtText art(u"Named\nproperties");
        art.object->SetOrigin(CPoint(-250, 900));
        art.object->SetVAlign(Story::VAlign::Justify);
        std::unique_ptr<ArtTextObject> read = PropertyRoundTrip<ArtTextObject>(*art.object, writesAll);
        ASSERT_NE(read, nullptr);
        ExpectConnectedText(*read, CString(u"Named\nproperties"), CPoint(-250, 900), 3);
    }
}

TEST(ArtTextObject, PropertiesWithALayoutButNoStoryTakeTheLayoutsStory)
{
    ArtText art(u"Lost story");
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(art.object->GetRuntimeClassName(), art.object.get());
    // The session is turned into text so that a node can be taken out, which leaves data that the
    // object itself would not write.
    QString xml = QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
    // Take out the object's own story, the first node of its own level.
    const QRegularExpression story(QStringLiteral("\n <node key=\"Story\".*?\n </node>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // The single space of indentation singles out the object's own story, as the one inside the
    // layout lies deeper. If the pattern no longer matched, the test would go on with complete
    // data.
    ASSERT_TRUE(story.match(xml).hasMatch());
    xml.replace(story.match(xml).capturedStart(), story.match(xml).capturedLength(), QString());
    // A new root, reached through the loading document, so that the story's root below can only
    // have come from the loading. Both are declared before the object and so outlive it.
    LayoutKeepingRoot root;
    LoadingDocument document;
    document.root = &root;
    VCClassPropertySession read(&document, false, false);
    VCPropertyXml::Read(xml.toUtf8(), *read.GetRoot());
    IPropHandler* handler = nullptr;
    ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(ArtTextObject)));
    std::unique_ptr<ArtTextObject> object(dynamic_cast<ArtTextObject*>(handler));
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetArtStory(), nullptr);
    EXPECT_EQ(object->GetArtStory(), object->GetArtLayout()->GetStory());
    EXPECT_EQ(object->GetArtStory()->GetRoot(), &root);
    EXPECT_EQ(object->GetArtLayout()->Find(object->GetArtColumn()), 0);
    EXPECT_EQ(object->GetArtLayout()->GetOwner(), object.get());
    // The repair is not silent: it leaves exactly one warning with the document.
    EXPECT_EQ(document.warnings.size(), 1u);
}

// ---------------------------------------------------------------- placing

TEST(ArtTextObject, DefaultsCarryTheVerticalAlignment)
{
    ArtText art;
    art.object->SetVAlign(Story::VAlign::Center);
    VCAttributesMgr attributes;
    art.object->StoreDefaultAttributes(&attributes);
    ArtTextObject made;
    // The alignment travels from one object to another through the attributes manager alone.
    made.ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_EQ(made.GetVAlign(), Story::VAlign::Center);
    VCAttributesMgr none;
    ArtTextObject plain;
    // With nothing stored, applying the defaults must set Top and not simply leave the object's
    // Bottom in place.
    plain.SetVAlign(Story::VAlign::Bottom);
    plain.ApplyDefaultAttributes(&none, CRect());
    EXPECT_EQ(plain.GetVAlign(), Story::VAlign::Top);
}

TEST(ArtTextObject, FitToRectPlacesTheBaselineAtTheBottomLeft)
{
    ArtText art;
    // An origin other than zero, so that the checks below show it being reset by the fit.
    art.object->SetOrigin(CPoint(400, 500));
    art.object->FitToRect(CRect(100, 200, 5100, 9200), false);
    EXPECT_EQ(art.object->GetSize(), CSize(5000, 9000));
    EXPECT_EQ(art.object->GetOrigin(), CPoint(0, 0));
    EXPECT_EQ(art.object->GetArtColumn()->GetArtisticOrigin(), CPoint(0, 0));
    // The local point (0, 0) is the start of the baseline. The object's transform must take it to
    // the left and bottom of the rectangle, (100, 9,200).
    CPoint corner(0, 0);
    art.object->GetTransform().ApplyTo(corner);
    EXPECT_EQ(corner, CPoint(100, 9200));
    // The text's own box gives the sizes asked of it.
    const CRect box = art.object->GetArtColumn()->GetBBox();
    EXPECT_EQ(art.object->GetDefaultSize(), CSize(box.Width(), box.Height()));
    CSize content;
    ASSERT_TRUE(art.object->GetContentSize(content));
    EXPECT_EQ(content, CSize(box.Width(), box.Height()));
    EXPECT_TRUE(art.object->HasWidth());
}

TEST(ArtTextObject, DisconnectTakesItOutOfTheTreeAndBack)
{
    ArtText art;
    DrawObject parent;
    // The fixture gives up the object to the tree here but still holds the fonts and the root its
    // text uses. Being declared first, it is destroyed after the parent and the record.
    ArtTextObject* object = art.object.release();
    parent.AppendChild(object);
    std::unique_ptr<TreeConnection> record(object->Disconnect());
    // The record has to be the kind made for artistic text, not the general one.
    ASSERT_NE(dynamic_cast<ArtTextConnection*>(record.get()), nullptr);
    EXPECT_EQ(object->GetParent(), nullptr);
    // Its text stays with it while it is out.
    EXPECT_EQ(object->GetArtLayout()->GetOwner(), object);
    // Puts the object back under its old parent, with its text unchanged.
    record->Reconnect();
    EXPECT_EQ(object->GetParent(), &parent);
    EXPECT_EQ(object->GetText(), CString(u"Art"));
}
