#include <gtest/gtest.h>

#include "../GoldenImage.h"
#include "TextRendererSupport.h"
#include "platform/gdi/CGDIFont.h"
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
    VorelGDI::CBitmapRC direct(420, 140);
    direct.PushFont(DejaVu(36000));
    direct.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    std::vector<int> advances;
    for (int g = 0; g < 7; ++g)
        advances.push_back(line.GetGlyphAdvance(g));
    direct.ExtTextOut(CPoint(line.GetX(), line.GetBaseline()), CString(u"AV fine"), advances.data(), 7, nullptr,
                      VorelGDI::CRenderContextStack::TextBaseline, false);
    const QImage a = drawn.GetBitmap()->GetImage(), b = direct.GetBitmap()->GetImage();
    EXPECT_EQ(CountDifferingPixels(a, b, 8), 0);
    int ink = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ink += qGray(a.pixel(x, y)) < 128;
    EXPECT_GT(ink, 500);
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
