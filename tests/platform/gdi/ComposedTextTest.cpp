/*
 * Draws text and lines into small bitmaps and checks the pixels, often by comparing two drawings
 * that must give the same picture. ShapedAdvances turns a shaped run into the advances that Canvas
 * hands to ExtTextOut, and Ink and Difference then read the bitmap. Positions are in document
 * units, 750 to a pixel, with y growing downwards. Several comparisons come with a check that
 * there is ink, since two blank pictures would agree too.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <vector>

#include "model/GoldenImage.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"
#include "platform/gdi/fonts/VCShapingCache.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/render/CTransformSession.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CException.h"
#include "support/WhiteImage.h"

using namespace VorelGDI;

namespace {

// One 96-dpi pixel in document units.
constexpr int Px = 750;
// Ink takes this as the empty ground, so a new bitmap has to start out opaque white.
const QRgb White = qRgba(255, 255, 255, 255);

// A negative height is that of the em: 36000 units are 36 points, or 36000 / 750 = 48 pixels.
LOGFONT Font(const char16_t* face = u"DejaVu Sans", LONG height = -36000)
{
    LOGFONT font;
    font.lfFaceName = CString(face);
    font.lfHeight = height;
    return font;
}

// The advances composition gives a run: the shaped advances of each
// cluster, in logical units, on the code unit that starts it.
std::vector<int> ShapedAdvances(const CGDIFont& font, const CString& text)
{
    // Code units that start no cluster keep 0, such as the i of a joined fi.
    std::vector<int> advances(size_t(text.GetLength()), 0);
    double pen = 0;
    int placed = 0;
    const auto glyphs = font.Shape(text.ToQString());
    for (const VCShapedGlyph& g : *glyphs)
    {
        pen += g.advance * font.GetScaleX();
        // Rounds the running position and not each advance, so that errors do not add up: three
        // advances of 10.4 end at 10, 21 and 31 and give 10, 11 and 10, where rounding each alone
        // would lose a unit.
        const int next = int(std::lround(pen));
        // Adds, since several glyphs may belong to one cluster.
        advances[size_t(g.cluster)] += next - placed;
        placed = next;
    }
    return advances;
}

// A bitmap with the font and a black brush pushed from the start. Draw puts the baseline at row
// 45, which suits the default height of 60 pixels. Tests that need another row, or a position
// between pixels, call rc.ExtTextOut themselves.
struct Canvas
{
    CBitmapRC rc;
    Canvas(int w = 160, int h = 60, const LOGFONT& font = Font()) : rc(w, h)
    {
        rc.PushFont(font);
        rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    }
    // The count passed on is the size of advances and not the length of the text: with glyph rises
    // it is two for each glyph. A clip alone does not cut; options must have TextClipped as well.
    void Draw(int xPx, const CString& text, const std::vector<int>& advances, bool glyphs = false,
              const RECT* clip = nullptr, int options = CRenderContextStack::TextBaseline)
    {
        rc.ExtTextOut(CPoint(xPx * Px, 45 * Px), text, advances.data(), int(advances.size()), clip, options, glyphs);
    }
    const QImage& Image() const { return rc.GetBitmap()->GetImage(); }
    // Counts pixels that are not pure white, so a faint antialiased edge counts too. Column x1 and
    // row y1 are left out, and both limits are cut to the picture; x0 and y0 are not, so they must
    // not be negative.
    int Ink(int x0, int x1, int y0 = 0, int y1 = 60) const
    {
        int ink = 0;
        for (int y = y0; y < std::min(y1, Image().height()); ++y)
            for (int x = x0; x < std::min(x1, Image().width()); ++x)
                ink += rc.GetBitmap()->GetPixel(x, y) != White;
        return ink;
    }
};

// The largest channel difference of two pictures of one size.
int Difference(const QImage& a, const QImage& b)
{
    // The size is taken from a, so b must be no smaller. 0 means the same pixels, 255 a channel
    // that went from one end to the other.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

TEST(ComposedTextTest, FontMetricsComeFromTheFaceAtTheLogicalHeight)
{
    // DejaVu Sans: 2048 units to the em, winAscent 1901, winDescent 483,
    // average width 1038, underline -40 (90), strike-out 530 (102).
    struct Case
    {
        LONG height;
        LONG width;
        CGDIFontMetrics metrics;
    };
    // At 12000 the scale is 12000 / 2048 = 5.859, so the ascent is 1901 * 5.859 = 11138.7, rounded
    // to 11139. In the second row 1901 + 483 = 2384 makes the em 2048, and the face's own numbers
    // appear. In the last, 2076 is twice the average width of 1038, while the heights stay.
    const Case cases[] = {
        {-12000, 0, {12000, 11139, 2830, 1969, 6082, -234, 527, 3105, 598}},
        // A positive height is the cell: ascent plus descent.
        {2384, 0, {2048, 1901, 483, 336, 1038, -40, 90, 530, 102}},
        // No height: 12 points.
        {0, 0, {12000, 11139, 2830, 1969, 6082, -234, 527, 3105, 598}},
        // A width stretches across only.
        {-2048, 2076, {2048, 1901, 483, 336, 2076, -40, 90, 530, 102}},
    };
    for (const Case& c : cases)
    {
        LOGFONT lf = Font(u"DejaVu Sans", c.height);
        lf.lfWidth = c.width;
        EXPECT_EQ(CGDIFont(lf).GetMetrics(), c.metrics) << c.height;
    }
    // A face that cannot be found falls back to another, and Courier New has to get one of fixed
    // pitch.
    EXPECT_EQ(CGDIFont(Font(u"No Such Face")).GetFace().GetFamily(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(CGDIFont(Font(u"Courier New")).GetFace().GetFamily(), QStringLiteral("DejaVu Sans Mono"));
}

TEST(ComposedTextTest, DrawingSharesTheShapingOfComposition)
{
    const CGDIFont font(Font());
    const auto drawn = font.Shape(u"Shared run");
    const auto composed = VCFontFace::Find(CString(u"DejaVu Sans"), 400, false)->Shape(u"Shared run", {});
    // Compares the pointers, so equal glyphs that were shaped a second time would not do.
    EXPECT_EQ(drawn.get(), composed.get());
    EXPECT_GT(VCShapingCache::Instance().GetRunCount(), 0u);
}

TEST(ComposedTextTest, AKernedPairIsDrawnWhereItWasShaped)
{
    const CGDIFont font(Font());
    const CString av(u"AV");
    const std::vector<int> kerned = ShapedAdvances(font, av);
    const int nominalA = font.GetCharAdvance(U'A');
    // Without a clear kern the unkerned picture below would hardly differ, and the last check
    // would mean nothing.
    ASSERT_LT(kerned[0], nominalA - 2 * Px) << "DejaVu Sans kerns AV by more than two pixels at 36 points";

    Canvas together;
    together.Draw(10, av, kerned);
    // The same glyphs drawn one at a time, the V where the advance of A ends.
    Canvas apart;
    apart.Draw(10, CString(u"A"), {kerned[0]});
    // Canvas::Draw takes whole pixels only, and kerned[0] need not be a multiple of Px.
    apart.rc.ExtTextOut(CPoint(10 * Px + kerned[0], 45 * Px), CString(u"V"), &kerned[1], 1, nullptr,
                        CRenderContextStack::TextBaseline, false);
    // Where A and V come close, two fills may blend an edge pixel unlike a single one, so some
    // difference is let through. The limit stays far below the 200 asked of the unkerned picture.
    EXPECT_LE(Difference(together.Image(), apart.Image()), 64);
    // Unkerned, the V stands visibly further right.
    Canvas unkerned;
    unkerned.Draw(10, av, {nominalA, kerned[1]});
    EXPECT_GT(Difference(together.Image(), unkerned.Image()), 200);
}

TEST(ComposedTextTest, ALigatureIsOneGlyphAtItsFirstCharacter)
{
    const CGDIFont font(Font());
    const auto glyphs = font.Shape(u"fi");
    ASSERT_EQ(glyphs->size(), 1u) << "DejaVu Sans joins f and i";
    const std::vector<int> advances = ShapedAdvances(font, CString(u"fi"));

    Canvas text;
    text.Draw(10, CString(u"fi"), advances);
    Canvas glyph;
    // The glyph id travels as one UTF-16 unit, with a 0 to end the string.
    const char16_t id[] = {char16_t((*glyphs)[0].glyph), 0};
    // The one glyph gets the advance of both characters, so the run is as long as the text's.
    glyph.Draw(10, CString(id), {advances[0] + advances[1]}, true);
    EXPECT_EQ(Difference(text.Image(), glyph.Image()), 0);
    EXPECT_GT(text.Ink(0, 160), 0);
}

TEST(ComposedTextTest, KerningAndLigatureMatchTheGoldenPicture)
{
    Canvas canvas(160, 60);
    const CGDIFont font(Font());
    const CString text(u"AV fi");
    canvas.Draw(6, text, ShapedAdvances(font, text));
    // The stored picture also catches a change that moves shaping and drawing alike, which
    // comparing two fresh drawings cannot show.
    ExpectMatchesGolden(canvas.Image(), "composed-text-kerning-ligature.png");
}

TEST(ComposedTextTest, TheClipRectangleCutsTheText)
{
    const CString text(u"MMMM");
    const CGDIFont font(Font());
    const std::vector<int> advances = ShapedAdvances(font, text);
    const CRect left(0, 0, 40 * Px, 60 * Px);
    // The rectangle is passed both times, and only the option makes it cut. The int cast gives
    // both items of the list one type.
    for (const int options : {int(CRenderContextStack::TextBaseline),
                              CRenderContextStack::TextBaseline | CRenderContextStack::TextClipped})
    {
        Canvas canvas;
        canvas.Draw(4, text, advances, false, &left, options);
        EXPECT_GT(canvas.Ink(0, 40), 0);
        const bool clipped = options & CRenderContextStack::TextClipped;
        // Column 40 is left out, as it borders on the clip's edge.
        EXPECT_EQ(canvas.Ink(41, 160) == 0, clipped) << options;
    }
}

TEST(ComposedTextTest, UnderlineAndStrikeOutAreBarsOverTheAdvances)
{
    // Spaces have no ink: whatever is drawn is the bars.
    const CString spaces(u"    ");
    // Four advances of 20 pixels from column 10 make a bar over columns 10 to 89.
    const std::vector<int> advances(4, 20 * Px);
    struct Case
    {
        BYTE underline, strikeOut;
        bool inkBelow, inkAbove;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
    for (const Case& c : cases)
    {
        LOGFONT lf = Font();
        lf.lfUnderline = c.underline;
        lf.lfStrikeOut = c.strikeOut;
        Canvas canvas(120, 60, lf);
        canvas.Draw(10, spaces, advances);
        // Row 45 is the baseline: the underline lies below it and the strike-out above.
        EXPECT_EQ(canvas.Ink(0, 120, 45, 60) > 0, c.inkBelow);
        EXPECT_EQ(canvas.Ink(0, 120, 0, 45) > 0, c.inkAbove);
        if (c.underline)
        {
            // From the origin over the sum of the advances.
            EXPECT_EQ(canvas.Ink(0, 9, 45, 60), 0);
            EXPECT_GT(canvas.Ink(10, 12, 45, 60), 0);
            EXPECT_GT(canvas.Ink(88, 90, 45, 60), 0);
            EXPECT_EQ(canvas.Ink(91, 120, 45, 60), 0);
        }
    }
}

TEST(ComposedTextTest, OutlineTextIsHollow)
{
    // 72000 units make an em of 96 pixels, so the stem is wide enough to have an inside between
    // two strokes of one pixel.
    const LOGFONT lf = Font(u"DejaVu Sans", -72000);
    const CGDIFont font(lf);
    const CString bar(u"l");
    const std::vector<int> advances = ShapedAdvances(font, bar);
    const V2DOutlineTextScaled outline(font, CPoint(20 * Px, 90 * Px), bar, advances.data(), 1, false);
    ASSERT_FALSE(outline.IsEmpty());
    const QRectF box = outline.GetBounds();
    // The bounds are in document units, and dividing by Px gives the pixel to look at.
    const int midX = int(box.center().x() / Px), midY = int(box.center().y() / Px);

    CBitmapRC rc(60, 100);
    rc.PushPen(CFillSolid(MakeColourWord(0, 0, 0)), CTransparency::GetNull(), CLineStyleSolid(Px));
    rc.DrawOutline(outline);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(midX, midY), White) << "the stem's middle stays empty";
    EXPECT_NE(rc.GetBitmap()->GetPixel(int(box.left() / Px), midY), White) << "its edge is stroked";

    // The filled text at the same place covers the middle.
    CBitmapRC filled(60, 100);
    filled.PushFont(lf);
    filled.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    filled.ExtTextOut(CPoint(20 * Px, 90 * Px), bar, advances.data(), 1, nullptr, CRenderContextStack::TextBaseline,
                      false);
    // Shows that the point lies inside the glyph, so the white found above is the hollow and not a
    // miss.
    EXPECT_NE(filled.GetBitmap()->GetPixel(midX, midY), White);
}

TEST(ComposedTextTest, PolyPolylineDrawsSeparateLinesWithTheDevicePen)
{
    CBitmapRC rc(40, 20);
    // Zoomed in eight times, the device pen stays one pixel wide.
    CTransformSession zoom(rc, V2DLtScale(8.0));
    // A pen that grew with the zoom would be 8 pixels wide and reach rows 3 and 7, which are
    // tested below.
    rc.PushPen(CSurfacePen::Device(MakeColourWord(255, 0, 0)));
    // An eighth of a pixel in whole units, 750 / 8 = 93, so after the zoom k * u lands just short
    // of pixel k: 10 * u becomes 7440 / 750 = 9.92.
    const int u = Px / 8;
    const POINT points[] = {{2 * u, 5 * u}, {10 * u, 5 * u}, {30 * u, 5 * u}, {38 * u, 5 * u}};
    // Points for each line, adding up to the four given. The lines run over columns 2 to 10 and 30
    // to 38, so column 20 lies in the gap.
    const int counts[] = {2, 2};
    rc.PolyPolyline(points, counts, 2);
    EXPECT_NE(rc.GetBitmap()->GetPixel(6, 5), White);
    EXPECT_NE(rc.GetBitmap()->GetPixel(34, 5), White);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(20, 5), White) << "the lines are not joined";
    EXPECT_EQ(rc.GetBitmap()->GetPixel(6, 3), White) << "one pixel wide";
    EXPECT_EQ(rc.GetBitmap()->GetPixel(6, 7), White) << "one pixel wide";
    const int bad[] = {2, -1};
    EXPECT_THROW(rc.PolyPolyline(points, bad, 2), CInvalidArgException);
    EXPECT_THROW(rc.PolyPolyline(points, nullptr, 1), CInvalidArgException);
}

TEST(ComposedTextTest, BadArgumentsThrowAndATransformSessionEnds)
{
    Canvas canvas;
    const int advance = 10 * Px;
    // Each of the three calls has one bad argument: the options value 4, a count of -1, and no
    // advances though the count says one.
    EXPECT_THROW(canvas.rc.ExtTextOut(CPoint(), CString(u"x"), &advance, 1, nullptr, 4, false), CInvalidArgException);
    EXPECT_THROW(canvas.rc.ExtTextOut(CPoint(), CString(u"x"), &advance, -1, nullptr, 0, false), CInvalidArgException);
    EXPECT_THROW(canvas.rc.ExtTextOut(CPoint(), CString(u"x"), nullptr, 1, nullptr, 0, false), CInvalidArgException);
    // Fewer advances than characters: the rest stand at the end.
    EXPECT_NO_THROW(canvas.rc.ExtTextOut(CPoint(), CString(u"xyz"), &advance, 1, nullptr, 0, false));

    // Kept as a value of its own, so that the later checks do not compare the transform with
    // itself. The session puts the old one back when the inner block ends.
    const V2DLtGeneral before = canvas.rc.GetDeviceTransform();
    {
        CTransformSession session(canvas.rc, V2DLtScale(2.0));
        EXPECT_FALSE(canvas.rc.GetDeviceTransform() == before);
    }
    EXPECT_TRUE(canvas.rc.GetDeviceTransform() == before);
}

// Runs are filled in pieces that share no pixel, and an upright clip that
// holds the whole run is left out: the pixels must be those of the run
// filled as one path through the clip.
TEST(ComposedTextTest, ARunDrawsAsItsOutlinesFilledAtOnce)
{
    const CGDIFont font(Font());
    struct Case
    {
        const char* name;
        CString text;
        std::vector<int> advances; // empty: as shaped
        CRect clip;                // empty: none
        // The clip's left edge moved to half a pixel into the first inked
        // column.
        bool clipIntoInk = false;
    };
    // 61 1/3 pixels puts the clip's edge inside column 61, whose pixels are then covered only in
    // part.
    const Case cases[] = {
        {"words apart", CString(u"Tex arts"), {}, CRect()},
        {"kerned pairs touch", CString(u"AVAWAY"), {}, CRect()},
        // The last M goes back over the first, past the i between them.
        {"a glyph back over an earlier piece", CString(u"MiM"), {60 * Px, -60 * Px, 0}, CRect()},
        {"a clip through the text", CString(u"Tex arts"), {}, CRect(0, 0, 61 * Px + Px / 3, 60 * Px)},
        {"a clip edge inside the first inked pixel", CString(u"Tex"), {}, CRect(0, 0, 160 * Px, 60 * Px), true},
        {"a clip around the text", CString(u"Tex arts"), {}, CRect(0, 0, 160 * Px, 60 * Px)},
    };
    const QTransform device = QTransform::fromScale(1.0 / Px, 1.0 / Px);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<int> advances = c.advances.empty() ? ShapedAdvances(font, c.text) : c.advances;
        // An empty rectangle stands for no clip, and then neither the rectangle nor TextClipped is
        // passed.
        const bool clipped = !c.clip.IsRectEmpty();
        CRect clip = c.clip;
        if (c.clipIntoInk)
        {
            // Draws once without a clip to find the first column with ink. Were it column 3, the
            // edge would go to 3 * 750 + 375 = 2625 units. The bound of 160 ends the search on a
            // blank picture.
            Canvas plain;
            plain.Draw(2, c.text, advances);
            int first = 0;
            while (first < 160 && plain.Ink(first, first + 1) == 0)
                ++first;
            clip.left = first * Px + Px / 2;
        }
        Canvas canvas;
        canvas.Draw(2, c.text, advances, false, clipped ? &clip : nullptr,
                    CRenderContextStack::TextBaseline | (clipped ? CRenderContextStack::TextClipped : 0));

        QImage expected = WhiteImage(canvas.Image().width(), canvas.Image().height());
        {
            // The block around the painter ends it before the picture is compared.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            if (clipped)
            {
                // The clip is set before the painter gets its transform, so it is mapped to pixels
                // by hand; set afterwards, the mapped path would be scaled a second time.
                QPainterPath area;
                area.addRect(QRectF(clip.left, clip.top, clip.Width(), clip.Height()));
                painter.setClipPath(device.map(area));
            }
            painter.setTransform(device);
            // Starts at column 2 on row 45, where Canvas::Draw put the run.
            painter.fillPath(font.LayOut(QPointF(2 * Px, 45 * Px), c.text, advances.data(), int(advances.size()),
                                         false),
                             Qt::black);
        }
        EXPECT_GT(canvas.Ink(0, 160), 100);
        EXPECT_EQ(Difference(canvas.Image(), expected), 0);
    }
}

// Glyph ids with rises: each glyph stands its rise above the baseline and
// the next follows by its advance; rises need glyph ids given in pairs.
TEST(ComposedTextTest, GlyphRisesLiftEachGlyphOffTheBaseline)
{
    const CGDIFont font(Font());
    const CString ids = CString(char16_t(font.GetFace().GetGlyphIndex(U'o'))) +
                        CString(char16_t(font.GetFace().GetGlyphIndex(U'x')));
    const int rises = CRenderContextStack::TextGlyphRises | CRenderContextStack::TextBaseline;
    // o on the baseline, x 6 pixels up, 30 pixels on.
    Canvas risen;
    // An advance and a rise for each glyph, so Draw passes a count of 4 for two glyphs.
    const std::vector<int> pairs = {30 * Px, 0, 30 * Px, 6 * Px};
    risen.Draw(10, ids, pairs, true, nullptr, rises);
    Canvas apart;
    apart.Draw(10, CString(ids.GetAt(0)), {30 * Px}, true);
    // 10 + 30 puts the x at column 40, and 45 - 6 its baseline at row 39. The count of 1 takes
    // just the first number of pairs, as the advance.
    apart.rc.ExtTextOut(CPoint(40 * Px, 39 * Px), CString(ids.GetAt(1)), pairs.data(), 1, nullptr,
                        CRenderContextStack::TextBaseline, true);
    EXPECT_EQ(CountDifferingPixels(risen.Image(), apart.Image(), 0), 0);
    EXPECT_GT(risen.Ink(41, 75), 0);
    // The x now stands on row 39, so rows 41 to 45, which it would reach from the common baseline,
    // must be blank.
    EXPECT_EQ(risen.Ink(41, 75, 41, 46), 0) << "the x is lifted off the baseline";

    const int advance = 10 * Px;
    const int pair[2] = {advance, Px};
    // The same two numbers serve both calls: first with a full pair but text that is not glyph
    // ids, then with ids but a count that cuts the pair in half.
    EXPECT_THROW(risen.rc.ExtTextOut(CPoint(), ids, pair, 2, nullptr, rises, false), CInvalidArgException)
        << "rises without glyph ids";
    EXPECT_THROW(risen.rc.ExtTextOut(CPoint(), ids, pair, 1, nullptr, rises, true), CInvalidArgException)
        << "an odd count";
}
