#include <gtest/gtest.h>

#include <cmath>

#include "../GoldenImage.h"
#include "HarfBuzzShaping.h"
#include "TextRendererSupport.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/visitors/CVHitTest.h"

using namespace RenderTest;
using namespace Story;

namespace {

LOGFONT DejaVu(int size)
{
    LOGFONT font;
    font.lfFaceName = CString(u"DejaVu Sans");
    font.lfHeight = -size;
    return font;
}

// What the renderer should have drawn, put down directly in black DejaVu
// Sans of the size.
struct DirectCanvas : VorelGDI::CBitmapRC
{
    DirectCanvas(int width, int height, int size) : VorelGDI::CBitmapRC(width, height)
    {
        PushFont(DejaVu(size));
        PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    }
};

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

using HarfBuzzShaping::ShapeRightToLeft;
using HarfBuzzGlyph = HarfBuzzShaping::Glyph;

} // namespace

// Composition on the real fonts: the text call puts each cluster where
// the composed advances say, kerned pairs and ligatures included.
TEST(RealFontText, KerningAndALigatureAreDrawnWhereComposed)
{
    const auto big = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 36000); });
    Composed text({{QStringLiteral("AV fine"), big}}, {CRect(7500, 7500, 300000, 100000)}, true);
    text.layout.FullUpdate();
    const CLinePart& line = text.Lines()[0];
    const VorelGDI::CGDIFont font(DejaVu(36000));
    EXPECT_LT(line.GetGlyphAdvance(0), font.GetCharAdvance(U'A') - 2 * kPx) << "A is kerned against V";
    EXPECT_GT(line.GetGlyphAdvance(3), 0);
    EXPECT_EQ(line.GetGlyphAdvance(4), 0) << "f and i are one glyph";

    VorelGDI::CBitmapRC drawn(420, 140);
    TextRenderer renderer(&drawn, Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*text.columns[0]);

    // The same string put down directly at the composed advances.
    DirectCanvas direct(420, 140, 36000);
    std::vector<int> advances;
    for (int g = 0; g < 7; ++g)
        advances.push_back(line.GetGlyphAdvance(g));
    direct.ExtTextOut(CPoint(line.GetX(), line.GetBaseline()), CString(u"AV fine"), advances.data(), 7, nullptr,
                      VorelGDI::CRenderContextStack::TextBaseline, false);
    const QImage a = drawn.GetBitmap()->GetImage(), b = direct.GetBitmap()->GetImage();
    EXPECT_EQ(CountDifferingPixels(a, b, 8), 0);
    EXPECT_GT(DarkPixels(a), 500);
}

TEST(RealFontText, AHebrewRunStandsInVisualOrderAndTheCaretMovesLogically)
{
    // a b c ' ' alef bet gimel ' ' d e f
    Composed text({{QStringLiteral("abc \u05D0\u05D1\u05D2 def")}}, {CRect(0, 0, 300000, 100000)}, true);
    text.layout.FullUpdate();
    const CLinePart& line = text.Lines()[0];
    for (int g : {0, 1, 2, 3, 7, 8, 9, 10})
        EXPECT_FALSE(line.IsRightToLeft(g)) << g;
    for (int g : {4, 5, 6})
        EXPECT_TRUE(line.IsRightToLeft(g)) << g;
    auto x = [&](int g) { return line.GetGlyphX(g); };
    auto adv = [&](int g) { return line.GetGlyphAdvance(g); };
    // Alef at the right, gimel at the left of the run, which fills the gap
    // between the two spaces.
    EXPECT_GT(x(4), x(5));
    EXPECT_GT(x(5), x(6));
    EXPECT_EQ(x(6), x(3) + adv(3));
    EXPECT_EQ(x(4) + adv(4), x(7));
    EXPECT_EQ(x(8), x(7) + adv(7));

    // Logical steps through the run move the caret leftwards; each caret
    // hit-tests back to its position.
    std::vector<int> carets;
    for (int g = 3; g <= 8; ++g)
        carets.push_back(CLayPos(&text.layout, 0, 0, g).GetPos().x);
    EXPECT_EQ(carets, (std::vector<int>{x(3), x(7), x(4), x(5), x(7), x(8)}));
    for (int g : {5, 6, 8}) {
        CVHitTest hit(CPoint(CLayPos(&text.layout, 0, 0, g).GetPos().x, line.GetBaseline()));
        hit.VisitLayout(text.layout);
        ASSERT_TRUE(hit.HadHit());
        EXPECT_EQ(hit.GetResult().GetGlyph(), g);
    }

    // Each Hebrew glyph is drawn where it was placed.
    VorelGDI::CBitmapRC rc(420, 140);
    RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*text.columns[0]);
    std::map<char16_t, int> drawnAt;
    for (const Call& call : renderer.Texts()) {
        int at = call.point.x;
        for (qsizetype k = 0; k < call.text.size(); ++k) {
            drawnAt[call.text[k].unicode()] = at;
            at += call.advances[size_t(k)];
        }
    }
    EXPECT_EQ(drawnAt[u'\u05D0'], x(4));
    EXPECT_EQ(drawnAt[u'\u05D1'], x(5));
    EXPECT_EQ(drawnAt[u'\u05D2'], x(6));
    EXPECT_EQ(drawnAt[u'd'], x(8));
}

// Arabic joins: the renderer draws the glyphs HarfBuzz shapes the word
// into (initial, medial and final forms, the lam-alef ligature), each at the
// advance the shaping gives, in one call; not the letters' own forms.
TEST(RealFontText, AnArabicWordIsDrawnInTheGlyphsAndAdvancesHarfBuzzGives)
{
    const auto big = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 36000); });
    for (const QString word : {QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629"),
                               QStringLiteral("\u0633\u0644\u0627\u0645")}) {
        SCOPED_TRACE(word.toStdString());
        Composed text({{word, big}}, {CRect(7500, 7500, 300000, 100000)}, true);
        text.layout.FullUpdate();
        int upem = 0;
        const std::vector<HarfBuzzGlyph> expected = ShapeRightToLeft(word, upem);
        ASSERT_GT(upem, 0);

        VorelGDI::CBitmapRC drawn(420, 140);
        RecordingRenderer renderer(&drawn, Kernel::CPtr<ColourScheme>());
        renderer.RenderColumn(*text.columns[0]);
        const auto calls = renderer.Texts();
        ASSERT_EQ(calls.size(), 1u);
        const Call& call = calls[0];
        ASSERT_EQ(size_t(call.text.size()), expected.size());
        // Pen positions scaled from the design units, as composition rounds
        // them: no rounding adds up along the word.
        long long design = 0;
        int pen = 0;
        std::vector<int> advances;
        bool joined = false;
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(call.text[qsizetype(k)].unicode(), expected[k].id) << k;
            design += expected[k].advance;
            const int next = int(std::llround(design * 36000.0 / upem));
            advances.push_back(next - pen);
            pen = next;
            const char16_t letter = word[expected[k].cluster].unicode();
            joined = joined || expected[k].id != VorelGDI::CGDIFont(DejaVu(36000)).GetFace().GetGlyphIndex(letter);
        }
        EXPECT_EQ(call.advances, advances);
        EXPECT_TRUE(joined) << "the word shows forms other than its letters' own";

        // The same glyphs put down directly, clipped to the line as the
        // renderer clips, give the same pixels.
        DirectCanvas direct(420, 140, 36000);
        CString ids;
        for (const HarfBuzzGlyph& g : expected)
            ids += char16_t(g.id);
        direct.ExtTextOut(call.point, ids, advances.data(), int(advances.size()), &call.clip,
                          TextRenderer::kTextOptions, true);
        const QImage a = drawn.GetBitmap()->GetImage(), b = direct.GetBitmap()->GetImage();
        EXPECT_EQ(CountDifferingPixels(a, b, 8), 0);
        EXPECT_GT(DarkPixels(a), 300);
    }
}

// Marks are drawn where shaping places them, above or below their letter,
// through the glyph rises of the text call.
TEST(RealFontText, ArabicMarksAreRaisedWhereShapingPlacesThem)
{
    const auto big = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 48000); });
    // beh with kasra (below), seen with sukun and meem with kasra.
    const QString word = QStringLiteral("\u0628\u0650\u0633\u0652\u0645\u0650");
    Composed text({{word, big}}, {CRect(7500, 7500, 300000, 100000)}, true);
    text.layout.FullUpdate();
    const CLinePart& line = text.Lines()[0];
    for (int g = 0; g < 6; g += 2) {
        const CLinePart::Cluster* cluster = line.GetCluster(g);
        ASSERT_NE(cluster, nullptr) << g;
        EXPECT_EQ(cluster->end, g + 2) << "a letter and its mark are one cluster";
        EXPECT_EQ(cluster->graphemes, 1);
        EXPECT_EQ(line.GetCluster(g + 1), cluster);
    }
    VorelGDI::CBitmapRC drawn(420, 160);
    TextRenderer renderer(&drawn, Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*text.columns[0]);
    // The same glyphs at the same places, put down in one call of glyph ids
    // with their rises.
    struct Placed
    {
        int x;
        int rise;
        std::uint32_t id;
    };
    std::vector<Placed> placed;
    bool risen = false;
    // Right to left: the last cluster stands leftmost.
    for (int g = 4; g >= 0; g -= 2) {
        const CLinePart::Cluster& cluster = *line.GetCluster(g);
        for (const CLinePart::ShapedGlyph& glyph : line.GetClusterGlyphs(cluster)) {
            placed.push_back({line.GetClusterLeft(cluster) + glyph.x, glyph.rise, glyph.id});
            risen = risen || glyph.rise != 0;
        }
    }
    CString ids;
    std::vector<int> pairs;
    for (size_t k = 0; k < placed.size(); ++k) {
        ids += char16_t(placed[k].id);
        pairs.push_back(k + 1 < placed.size() ? placed[k + 1].x - placed[k].x : 0);
        pairs.push_back(placed[k].rise);
    }
    DirectCanvas direct(420, 160, 48000);
    direct.ExtTextOut(CPoint(placed.front().x, line.GetBaseline()), ids, pairs.data(), int(pairs.size()),
                      &line.GetLineRect(), TextRenderer::kTextOptions | VorelGDI::CRenderContextStack::TextGlyphRises,
                      true);
    EXPECT_TRUE(risen);
    EXPECT_EQ(CountDifferingPixels(drawn.GetBitmap()->GetImage(), direct.GetBitmap()->GetImage(), 8), 0);
}
