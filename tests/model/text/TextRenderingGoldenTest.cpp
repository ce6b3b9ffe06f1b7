/*
 * Composes small texts in code, draws them into a bitmap and compares the image with a stored
 * picture named by each test. A test builds a Composed from runs of text and column boxes, sets
 * paragraph attributes on it, and passes it to Render, which lays it out again and returns a
 * QImage for ExpectMatchesGolden. Boxes are given in layout units, with kPx as the size of a
 * pixel, while the image size is given in plain pixels.
 */
#include <gtest/gtest.h>

#include "../GoldenImage.h"
#include "TextRendererSupport.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CTabStops.h"

using namespace RenderTest;
using namespace Story;

namespace {

// Draws the layout's columns in two passes, as frames do: the highlight
// boxes first, then the text.
QImage Render(Composed& text, int width, int height)
{
    // SetParaAtts is called after the text was composed, so the layout has to be brought up to
    // date before its columns are drawn.
    text.layout.FullUpdate();
    VorelGDI::CBitmapRC rc(width, height);
    {
        // This pass draws no glyphs. Both renderers share one bitmap, so whichever runs later
        // paints over the earlier one; with the passes swapped the boxes would cover the text.
        TextRenderer highlights(&rc, Kernel::CPtr<ColourScheme>());
        highlights.drawText = false;
        highlights.drawHighlights = true;
        for (const auto& column : text.columns)
            highlights.RenderColumn(*column);
    }
    TextRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    for (const auto& column : text.columns)
        renderer.RenderColumn(*column);
    // The deep copy gives the caller pixels of its own, since the bitmap context is destroyed on
    // return.
    return rc.GetBitmap()->GetImage().copy();
}

Kernel::CPtr<const CAtt> Colour(DWORD word)
{
    return Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(word)));
}

Kernel::CPtr<const CAtt> Rule(DWORD colour, int width, int indentType, int gap)
{
    // The style and the fill are locals that end with this call, so their addresses are good only
    // while the LineAtt is being constructed.
    const VorelGDI::CLineStyleSolid style(width);
    const VorelGDI::CFillSolid fill(colour);
    return Kernel::CPtr<const CAtt>(new LineAtt(&style, &fill, 0, 0, indentType, gap, 0));
}

// The soft hyphen shows nothing unless a line breaks at it. Naming it makes the two break points
// visible in the source.
const QString kSoft = QStringLiteral("\u00AD");

} // namespace

TEST(TextRenderingGolden, JustifiedHyphenatedText)
{
    // The two soft hyphens split "paragraph" and "hyphen", the places where a line may end inside
    // a word.
    const QString text = QStringLiteral("Composition sets every line of this para") + kSoft +
                         QStringLiteral("graph flush with both edges; a word that does not fit is split at its soft hy") +
                         kSoft + QStringLiteral("phen, and the hyphen shows at the end of the line.");
    Composed composed({{text}}, {CRect(7500, 7500, 7500 + 180 * kPx, 7500 + 200 * kPx)}, true);
    // The text has no line break, so paragraph 0 is the whole of it.
    composed.SetParaAtts(0, [](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 3); });
    ExpectMatchesGolden(Render(composed, 200, 210), "text-justified-hyphenated.png");
}

TEST(TextRenderingGolden, UnderlinesAndLeaders)
{
    const auto underlined = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Underline, 1); });
    const auto hollow = Atts([](CGlyphAttsDelta& d) {
        d.Add(GlyphInt::Underline, 1);
        d.Add(GlyphBool::Outline, true);
        d.Add(GlyphInt::Size, 18000);
    });
    const auto slanted = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Slant, 200); });
    // Each "\n" starts a paragraph, which gives six: 0 holds the underlined run, 1 the underlined,
    // hollow and slanted runs, and 2 to 5 one tab each. Changing the breaks moves the paragraph
    // numbers used in the loop below.
    Composed composed({{QStringLiteral("From the font ")},
                       {QStringLiteral("underlined"), underlined},
                       {QStringLiteral("\nDrawn ")},
                       {QStringLiteral("under"), underlined},
                       {QStringLiteral("lines"), hollow},
                       {QStringLiteral(" and "), Atts()},
                       {QStringLiteral("slanted"), slanted},
                       {QStringLiteral("\nDots\t1\nLine\t2\nDouble\t3\nStrike\t4")}},
                      {CRect(7500, 7500, 7500 + 280 * kPx, 7500 + 200 * kPx)}, true);
    // The stop lies 200 pixels into a column 280 pixels wide. It is a right stop, so the digit
    // after the tab ends there and the leader fills the gap before it.
    const int stop = 200 * kPx;
    const int kinds[] = {1, 2, 3, 4};
    // Paragraph p takes kinds[p - 2], so paragraph 2 ("Dots") gets kind 1 and paragraph 5
    // ("Strike") gets kind 4.
    for (int p = 2; p < 6; ++p) {
        // Each paragraph gets a list of its own, which passes to the CPtr made in the lambda
        // below.
        auto* stops = new CTabStops;
        stops->Add(CTabStop(stop, CTabStop::Right, kinds[p - 2], u'.'));
        composed.SetParaAtts(p, [&](CParaAttsDelta& d) { d.Add(ParaAtt::TabStops, Kernel::CPtr<const CAtt>(stops)); });
    }
    ExpectMatchesGolden(Render(composed, 300, 160), "text-underlines-leaders.png");
}

TEST(TextRenderingGolden, HighlightsAndRules)
{
    const auto marked = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Highlight, Colour(VorelGDI::MakeColourWord(255, 230, 0))); });
    const auto red = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Colour(VorelGDI::MakeColourWord(200, 0, 0))); });
    // The single "\n" puts the highlighted words in paragraph 0 and the red ones in paragraph 1,
    // matching the two SetParaAtts calls.
    Composed composed({{QStringLiteral("A paragraph with a rule above it and ")},
                       {QStringLiteral("highlighted words"), marked},
                       {QStringLiteral(" inside.\nThe next one has "), Atts()},
                       {QStringLiteral("red text"), red},
                       {QStringLiteral(" and a rule below, as wide as its text.")}},
                      {CRect(7500, 7500, 7500 + 240 * kPx, 7500 + 200 * kPx)}, true);
    // This rule is measured by the column, so it spans the full width whatever the length of the
    // first line.
    composed.SetParaAtts(0, [](CParaAttsDelta& d) {
        d.Add(ParaAtt::RuleAbove, Rule(VorelGDI::MakeColourWord(0, 90, 200), 2 * kPx, LineAtt::Column, 0));
        d.Add(ParaInt::SpaceBefore, 6 * kPx);
    });
    // This rule is measured by the text. Together with the changed alignment, the picture shows
    // whether it follows the line rather than the column.
    composed.SetParaAtts(1, [](CParaAttsDelta& d) {
        d.Add(ParaAtt::RuleBelow, Rule(VorelGDI::MakeColourWord(0, 150, 0), kPx, LineAtt::Text, 0));
        d.Add(ParaInt::Alignment, 1);
    });
    ExpectMatchesGolden(Render(composed, 260, 140), "text-highlights-rules.png");
}

TEST(TextRenderingGolden, AChainOfColumns)
{
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    // The boxes are 120 by 90, 120 by 60 and 260 by 50 pixels, with gaps of 20 between them. Text
    // running on into the third box meets another width, so its lines have to be broken anew
    // there.
    Composed composed({{words}},
                      {CRect(7500, 7500, 7500 + 120 * kPx, 7500 + 90 * kPx),
                       CRect(7500 + 140 * kPx, 7500, 7500 + 260 * kPx, 7500 + 60 * kPx),
                       CRect(7500, 7500 + 110 * kPx, 7500 + 260 * kPx, 7500 + 160 * kPx)},
                      true);
    ExpectMatchesGolden(Render(composed, 280, 180), "text-chain.png");
}

TEST(TextRenderingGolden, ArabicAndMixedParagraphs)
{
    // Only the first paragraph takes this size. The test sets no paragraph direction: the opening
    // letters, Arabic in the first two paragraphs and Latin in the third, are what tells them
    // apart.
    const auto large = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 18000); });
    // A short Arabic paragraph with a lam-alef and marks; a right-to-left
    // paragraph holding Latin words and digits; a left-to-right one holding
    // Arabic words.
    Composed composed({{QStringLiteral("\u0628\u0650\u0633\u0652\u0645\u0650 \u0633\u064E\u0644\u064E\u0627\u0645\u064C "
                                       "\u0639\u064E\u0644\u064E\u064A\u0652\u0643\u064F\u0645\u0652\n"),
                        large},
                       {QStringLiteral("\u0627\u0644\u0646\u0635 \u0627\u0644\u0639\u0631\u0628\u064A \u0645\u0639 "
                                       "Latin text \u0648 123 \u0631\u0642\u0645\u0627 \u0641\u064A "
                                       "\u0627\u0644\u0633\u0637\u0631 \u0627\u0644\u062B\u0627\u0646\u064A.\n"),
                        Atts()},
                       {QStringLiteral("Latin first, then \u0643\u0644\u0645\u0627\u062A \u0639\u0631\u0628\u064A\u0629 "
                                       "in the middle, and Latin again."),
                        Atts()}},
                      {CRect(7500, 7500, 7500 + 220 * kPx, 7500 + 200 * kPx)}, true);
    ExpectMatchesGolden(Render(composed, 240, 150), "text-arabic-mixed.png");
}
