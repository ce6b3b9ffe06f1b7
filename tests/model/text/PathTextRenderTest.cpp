#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <climits>
#include <memory>

#include "../GoldenImage.h"
#include "FrameTestSupport.h"
#include "HarfBuzzShaping.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/pathtext/PathTextRenderer.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CStory.h"
#include "support/WhiteImage.h"

using namespace FrameTests;

namespace {

constexpr int kPx = 750; // units per pixel at 96 dpi
constexpr int kSide = 160;
constexpr int kCentre = 80 * kPx;
constexpr int kRadius = 55 * kPx;
// Control distance of a quarter circle drawn with one cubic.
constexpr double kKappa = 0.5522847498;

// Quarters of the circle round the centre, from the left point clockwise on
// the page (over the top first); the half arc takes the first two.
V2DCurve Circle(int quarters, bool closed)
{
    const int k = int(kRadius * kKappa);
    const int c = kCentre, r = kRadius;
    const POINT ends[] = {{c - r, c}, {c, c - r}, {c + r, c}, {c, c + r}, {c - r, c}};
    const POINT controls[][2] = {{{c - r, c - k}, {c - k, c - r}},
                                 {{c + k, c - r}, {c + r, c - k}},
                                 {{c + r, c + k}, {c + k, c + r}},
                                 {{c - k, c + r}, {c - r, c + k}}};
    V2DCurve curve;
    curve.StartCurve(ends[0], V2DCurve::Smooth);
    for (int q = 0; q < quarters; ++q)
        curve.AddCubic(controls[q][0], controls[q][1], ends[q + 1], V2DCurve::Smooth, V2DCurve::Smooth);
    if (closed)
        curve.AddClose();
    return curve;
}

struct PathText
{
    explicit PathText(const V2DCurve& curve, const char16_t* text)
    {
        V2DPolyCurve path;
        path.AddCurve(curve);
        object = std::make_unique<PathTextObject>(path);
        object->SetStoryRootCache(&root);
        this->curve = object->CreateCurve(0);
        this->curve->GetFirstLayout()->SetFontProvider(&fonts);
        this->curve->GetStory()->SetText(CString(text));
        Story::CGlyphAttsDelta face;
        face.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
        face.Add(Story::GlyphInt::Size, 14000);
        this->curve->GetStory()->ApplyDelta(face);
        this->curve->ComposeText(true);
    }

    // The delta over the whole text, laid out again.
    void Apply(const Story::CGlyphAttsDelta& delta)
    {
        curve->GetStory()->ApplyDelta(delta);
        curve->ComposeText(true);
        object->InvalidateBounds(0);
    }

    QImage Draw()
    {
        QImage image = WhiteImage(kSide, kSide);
        VorelGDI::CRenderContextStack context(image, 96);
        object->Render(context);
        return image;
    }

    Story::QtHarfBuzzFontProvider fonts;
    LayoutKeepingRoot root;
    std::unique_ptr<PathTextObject> object;
    PathTextCurve* curve = nullptr;
};

// The box of the pixels darker than the grey level; empty when none.
QRect DarkPixels(const QImage& image, int below)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < below)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Every pixel the text darkened lies inside the box (in pixels, grown by
// one for antialiasing); at least one was darkened.
void ExpectInkInside(const QImage& image, const CRect& box)
{
    const QRect pixels(QPoint(box.left / kPx - 1, box.top / kPx - 1), QPoint(box.right / kPx + 1, box.bottom / kPx + 1));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                ++dark;
                EXPECT_TRUE(pixels.contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(dark, 0);
}

} // namespace

TEST(PathTextRenderer, DrawsAlongTheCurve)
{
    struct Case
    {
        const char* golden;
        int quarters;
        bool closed;
        double start, end, adjust;
        bool underlined = false;
    };
    const Case cases[] = {
        {"pathtext-arc.png", 2, false, 0.25, 0.75, 0},
        {"pathtext-circle.png", 4, true, 0, 1, 0},
        {"pathtext-lifted.png", 2, false, 0, 1, 0.5},
        // The stretch runs on past the arc's end and round to its start.
        {"pathtext-start-after-end.png", 2, false, 0.75, 0.25, 0},
        // The underline bends with the runs.
        {"pathtext-underlined.png", 2, false, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        PathText text(Circle(c.quarters, c.closed), u"Text on a path");
        text.curve->SetStart(c.start);
        if (!c.closed)
            text.curve->SetEnd(c.end);
        text.curve->SetVerticalAdjust(c.adjust);
        if (c.underlined) {
            text.curve->GetStory()->ApplyDelta(*Story::Delta(Story::GlyphInt::Underline, 1));
            text.curve->ComposeText(true);
        }
        text.object->InvalidateBounds(0);
        const QImage image = text.Draw();
        ExpectMatchesGolden(image, c.golden);
        ExpectInkInside(image, text.object->GetTextBox());
    }
}

TEST(PathTextRenderer, NoCurvesDrawNothing)
{
    PathTextObject object(V2DPolyCurve{});
    EXPECT_FALSE(object.HasText());
    QImage image = WhiteImage(20, 20);
    VorelGDI::CRenderContextStack context(image, 96);
    object.Render(context);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(object.GetTextBox().IsRectEmpty());
}

namespace {

// The rows and count of the clearly red pixels.
struct RedPixels
{
    explicit RedPixels(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100) {
                    ++count;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
    }
    int count = 0;
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
};

} // namespace

TEST(PathTextRenderer, WavyLinesUnderMisspeltWordsFollowTheCurve)
{
    for (const bool misspelt : {false, true}) {
        SCOPED_TRACE(misspelt);
        PathText text(Circle(2, false), u"Text on a path");
        if (misspelt) {
            // "Text", rising from the arc's left end.
            text.curve->GetStory()->GetParagraph(0)->ApplyGlyphDelta(
                0, 4, *Story::Delta(Story::GlyphInt::SpellingStatus, 2));
            text.curve->ComposeText(true);
        }
        text.object->InvalidateBounds(0);
        const RedPixels red(text.Draw());
        if (!misspelt) {
            EXPECT_EQ(red.count, 0);
            continue;
        }
        EXPECT_GT(red.count, 20);
        // Under the first word, rising with it.
        EXPECT_LT(red.right, kCentre / kPx);
        EXPECT_GT(red.bottom - red.top, 8);
    }
}

TEST(PathTextRenderer, AGradientStaysFixedOnThePageWhileTheTextTurns)
{
    // Black to white across the first inch of the page, left to right.
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x000000));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
    const VorelGDI::CFillLinear gradient(pairs);
    // Text down a vertical line half an inch in: every glyph there is grey.
    V2DCurve down;
    down.StartCurve(CPoint(36000, 6000));
    down.AddLine(CPoint(36000, 140000));
    PathText text(down, u"IIIIIIIIII");
    Story::CGlyphAttsDelta colour;
    colour.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(gradient)));
    text.Apply(colour);
    const QImage image = text.Draw();
    // The darkest pixel of the upper and of the lower half of the text.
    const QRect ink = DarkPixels(image, 250);
    const int top = ink.top(), bottom = ink.bottom();
    ASSERT_LT(top, bottom);
    int darkest[2] = {255, 255};
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            int& half = darkest[y < (top + bottom) / 2 ? 0 : 1];
            half = std::min(half, qGray(image.pixel(x, y)));
        }
    // Turned with the text the gradient would run down the line instead.
    EXPECT_LT(darkest[0], 200);
    EXPECT_NEAR(darkest[0], darkest[1], 16);
}

TEST(PathTextRenderer, AGlyphWhoseInkOverhangsItsAdvanceIsDrawnWhole)
{
    // The side bearings come from the face's glyph extents and add up to
    // the advance; a blank has no ink.
    LOGFONT italic;
    italic.lfHeight = -72000;
    italic.lfItalic = 1;
    italic.lfFaceName = CString(u"DejaVu Serif");
    LOGFONT upright = italic;
    upright.lfItalic = 0;
    upright.lfFaceName = CString(u"DejaVu Sans");
    const VorelGDI::CGDIFont italicFont(italic), uprightFont(upright);
    struct Bearings
    {
        const VorelGDI::CGDIFont* font;
        char32_t code;
        int aSign, cSign; // -1 overhanging, 1 room, 0 none
    };
    const Bearings bearings[] = {
        {&uprightFont, U'o', 1, 1}, {&uprightFont, U' ', 0, 1}, {&italicFont, U'f', -1, -1}};
    for (const Bearings& b : bearings) {
        SCOPED_TRACE(int(b.code));
        const VorelGDI::CGDIFontABC abc = b.font->GetCharABCWidths(b.code);
        EXPECT_EQ(abc.a + abc.b + abc.c, b.font->GetCharAdvance(b.code));
        EXPECT_EQ((abc.a > 0) - (abc.a < 0), b.aSign);
        EXPECT_EQ((abc.c > 0) - (abc.c < 0), b.cSign);
        EXPECT_EQ(abc.b == 0, b.code == U' ');
    }

    // An italic f on a straight line: its tail reaches back past the start
    // of the line, its hook past its advance. Clipped to the advance, both
    // would be cut off. The bearings are those of the first and last
    // characters drawn, however many the run holds.
    const int startX = 40;
    struct Run
    {
        const char16_t* characters;
        int size;
    };
    for (const Run& run : {Run{u"f", 72000}, Run{u"fof", 36000}}) {
        SCOPED_TRACE(QString::fromUtf16(run.characters).toStdString());
        V2DCurve line;
        line.StartCurve(CPoint(startX * kPx, 120 * kPx));
        line.AddLine(CPoint(150 * kPx, 120 * kPx));
        PathText text(line, run.characters);
        Story::CGlyphAttsDelta face;
        face.Add(Story::GlyphString::FontName, CString(u"DejaVu Serif"));
        face.Add(Story::GlyphBool::Italic, true);
        face.Add(Story::GlyphInt::Size, run.size);
        text.Apply(face);
        LOGFONT sized = italic;
        sized.lfHeight = -run.size;
        const VorelGDI::CGDIFont sizedFont(sized);
        int advance = 0;
        for (const char16_t* c = run.characters; *c; ++c)
            advance += sizedFont.GetCharAdvance(*c);
        const int endX = startX + advance / kPx;
        const QImage image = text.Draw();
        const QRect ink = DarkPixels(image, 128);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LT(ink.left(), startX - 1);
        EXPECT_GT(ink.right(), endX + 1);
        // The bounds cover the overhangs, so that a redraw of the object
        // leaves none of them behind.
        ExpectInkInside(image, text.object->GetTextBox());
    }
}

namespace {

// Path text drawn as usual, each text call kept.
class RecordingPathTextRenderer : public PathTextRenderer
{
public:
    using PathTextRenderer::PathTextRenderer;

    struct Call
    {
        int x; // along the line, before it is placed on the curve
        QString text;
        std::vector<int> advances;
        bool byId;
    };
    std::vector<Call> calls;

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override
    {
        calls.push_back({point.x, text.ToQString(), advances, glyphIndexRun});
        PathTextRenderer::DrawTextRun(point, text, advances);
    }
};

} // namespace

// Arabic round a bend keeps its joined forms: every shaped cluster goes
// out whole by its glyph ids, at its composed advance, each turned with
// the curve where it lands.
TEST(PathTextRenderer, ArabicOnAnArcIsDrawnInItsShapedClusters)
{
    // Joined letters, a lam-alef and letters with marks placed over and under them.
    const QString words = QStringLiteral(
        "\u0627\u0644\u0639\u0631\u0628\u064A\u0629 \u0628\u0650\u0633\u0652\u0645\u0650 \u0633\u0644\u0627\u0645");
    PathText text(Circle(2, false), reinterpret_cast<const char16_t*>(words.utf16()));
    Story::CGlyphAttsDelta size;
    size.Add(Story::GlyphInt::Size, 16000);
    text.Apply(size);
    text.curve->SetStart(0.05);
    text.object->InvalidateBounds(0);

    int upem = 0;
    const std::vector<HarfBuzzShaping::Glyph> expected = HarfBuzzShaping::ShapeRightToLeft(words, upem);
    ASSERT_GT(upem, 0);
    std::vector<std::uint32_t> expectedIds;
    long long design = 0;
    for (const HarfBuzzShaping::Glyph& g : expected) {
        expectedIds.push_back(g.id);
        design += g.advance;
    }

    QImage image = WhiteImage(kSide, kSide);
    VorelGDI::CRenderContextStack context(image, 96);
    RecordingPathTextRenderer renderer(text.object.get(), &context, Kernel::CPtr<ColourScheme>());
    renderer.RenderAllCurves();

    // Round the bend the text goes out in many calls, all by glyph id.
    std::vector<std::uint32_t> drawnIds;
    long long left = LLONG_MAX, right = LLONG_MIN;
    for (const auto& call : renderer.calls) {
        EXPECT_TRUE(call.byId) << call.text.toStdString();
        for (const QChar unit : call.text)
            drawnIds.push_back(unit.unicode());
        long long end = call.x;
        for (int advance : call.advances)
            end += advance;
        left = std::min<long long>(left, call.x);
        right = std::max(right, end);
    }
    EXPECT_GT(renderer.calls.size(), 4u);
    std::sort(drawnIds.begin(), drawnIds.end());
    std::sort(expectedIds.begin(), expectedIds.end());
    EXPECT_EQ(drawnIds, expectedIds);
    // The clusters at their composed advances span what the shaping does
    // (the words begin and end with letters that have no marks); rounding
    // stays within a unit a glyph.
    EXPECT_NEAR(double(right - left), design * 16000.0 / upem, double(expected.size()));
    // The forms are joined ones, not the letters' own.
    LOGFONT dejaVu;
    dejaVu.lfFaceName = CString(u"DejaVu Sans");
    dejaVu.lfHeight = -16000;
    const VorelGDI::CGDIFont font(dejaVu);
    int joined = 0;
    for (const HarfBuzzShaping::Glyph& g : expected)
        joined += g.id != font.GetFace().GetGlyphIndex(words[g.cluster].unicode());
    EXPECT_GT(joined, 4);

    const QImage drawn = text.Draw();
    ExpectMatchesGolden(drawn, "pathtext-arabic-arc.png");
    ExpectInkInside(drawn, text.object->GetTextBox());
}

