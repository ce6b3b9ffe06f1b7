// Joining scripts and right-to-left paragraphs composed with the real fonts:
// clusters, carets inside a ligature, line breaks, the paragraph's
// direction and the order of its lines.

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <climits>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/gdi/fonts/VCFontFace.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/visitors/CVHitTest.h"

using namespace Story;
using namespace LayoutTest;

namespace {

QString U16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// seen, lam, alef, meem: lam and alef join into one glyph.
const char16_t* const kSalam = u"\u0633\u0644\u0627\u0645";

// One column of DejaVu Sans text at 24 points, composed on the fonts of
// this machine.
struct RealColumn
{
    RealColumn(const std::vector<QString>& paragraphs, int width,
               const std::function<void(CParaAttsDelta&)>& atts = {})
    {
        CGlyphAttsDelta font;
        font.Add(GlyphString::FontName, CString(u"DejaVu Sans"));
        font.Add(GlyphInt::Size, 24000);
        story = MakeStory({});
        story->SetText(CString(QStringList(paragraphs.begin(), paragraphs.end()).join(u'\n')),
                       CGlyphAtts::GetDefault()->ApplyToCopy(font));
        if (atts)
            for (int i = 0; i < story->GetParagraphCount(); ++i)
                story->GetParagraph(i)->SetAtts(ParaAtts(atts));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        column = MakeColumn(&frame, CRect(0, 0, width, 10000000));
        layout.ClientAppend(column.get());
        layout.FullUpdate();
    }
    const std::vector<CLinePart>& Lines() const { return column->GetComposed()->lines; }
    int Caret(int line, int glyph) { return CLayPos(&layout, 0, line, glyph).GetPos().x; }
    int Hit(int x, int y)
    {
        CVHitTest hit(CPoint(x, y));
        hit.VisitLayout(layout);
        return hit.HadHit() ? hit.GetResult().GetGlyph() : -1;
    }

    QtHarfBuzzFontProvider fonts;
    TestFrame frame;
    Kernel::CPtr<CStory> story;
    CountingLayout layout;
    Kernel::CPtr<CColumn> column;
};

bool IsInk(const CParagraph& paragraph, int glyph)
{
    const CGlyph* g = paragraph[glyph].GetGlyph();
    return g->IsChar() && !g->IsWhiteSpace();
}

} // namespace

TEST(BidiShaping, ALamAlefLigatureIsOneClusterWithACaretBetweenItsLetters)
{
    RealColumn text({U16(kSalam)}, 600000);
    const CLinePart& line = text.Lines()[0];
    const CLinePart::Cluster* ligature = line.GetCluster(1);
    ASSERT_NE(ligature, nullptr);
    EXPECT_EQ(line.GetCluster(2), ligature);
    EXPECT_EQ(ligature->first, 1);
    EXPECT_EQ(ligature->end, 3);
    EXPECT_EQ(ligature->graphemes, 2);
    ASSERT_EQ(line.GetClusterGlyphs(*ligature).size(), 1u) << "lam and alef are drawn as one glyph";
    // The ligature's room is its first letter's; seen and meem, joined
    // forms in clusters of their own, are drawn by id as well.
    const int left = line.GetClusterLeft(*ligature), width = line.GetClusterWidth(*ligature);
    EXPECT_EQ(width, line.GetGlyphAdvance(1));
    EXPECT_EQ(line.GetGlyphAdvance(2), 0);
    ASSERT_GT(width, 8);
    EXPECT_NE(ligature->face, 0u);
    EXPECT_NE(line.GetCluster(0), nullptr);
    EXPECT_NE(line.GetCluster(3), nullptr);

    // Right to left: seen at the right, meem at the left; the caret
    // between lam and alef stands in the middle of the ligature.
    EXPECT_EQ(text.Caret(0, 0), line.GetGlyphX(0) + line.GetGlyphAdvance(0));
    EXPECT_EQ(text.Caret(0, 1), left + width);
    EXPECT_EQ(text.Caret(0, 2), left + width - width / 2);
    EXPECT_EQ(text.Caret(0, 3), left);
    EXPECT_EQ(text.Caret(0, 3), line.GetGlyphX(3) + line.GetGlyphAdvance(3));

    // Each caret hit-tests back to its position; points over the ligature
    // go to the nearer caret.
    const int y = line.GetBaseline();
    for (int g = 0; g <= 3; ++g)
        EXPECT_EQ(text.Hit(text.Caret(0, g), y), g) << g;
    const struct
    {
        int x;
        int glyph;
    } over[] = {{left + width - width / 8, 1},
                {left + width - width * 3 / 8, 2},
                {left + width * 3 / 8, 2},
                {left + width / 8, 3}};
    for (const auto& c : over)
        EXPECT_EQ(text.Hit(c.x, y), c.glyph) << c.x - left << " of " << width;
}

TEST(BidiShaping, LinesNeverEndInsideACluster)
{
    // Words with marks (fatha, shadda, sukun, kasra) and lam-alefs, one
    // word far wider than the narrow columns, so that it is broken by force,
    // and soft hyphens: one between two joined letters, one inside a
    // lam-alef, which stays one glyph.
    const QString words[] = {U16(u"\u0633\u064E\u0644\u064E\u0627\u0645\u064C"),
                             U16(u"\u0639\u064E\u0644\u064E\u064A\u0652\u0643\u064F\u0645\u0652"),
                             U16(u"\u0644\u064E\u0627"), U16(u"\u0628\u0650\u0633\u0652\u0645\u0650"),
                             U16(u"\u0627\u0644\u0644\u0651\u064E\u0647\u0650"),
                             U16(u"\u0644\u0651\u064E\u0627\u0644\u0651\u064E\u0627\u0644\u0651\u064E\u0627"
                                 u"\u0644\u0651\u064E\u0627\u0644\u0651\u064E\u0627\u0644\u0651\u064E\u0627"),
                             U16(u"\u0628\u0633\u0645\u00AD\u0628\u0633\u0645\u0639"),
                             U16(u"\u0633\u0644\u00AD\u0627\u0645\u0633\u0644\u00AD\u0627\u0645")};
    QString paragraph;
    for (size_t i = 0; i < 32; ++i)
        paragraph += words[i % std::size(words)] + u' ';
    for (const int width : {200000, 60000, 12000}) {
        SCOPED_TRACE(width);
        RealColumn text({paragraph}, width);
        ExpectWholeStoryInOrder(text.layout);
        const CParagraph& para = *text.story->GetParagraph(0);
        int forced = 0;
        ASSERT_GT(text.Lines().size(), 5u);
        for (const CLinePart& line : text.Lines()) {
            const int first = line.GetFirst();
            if (first == 0)
                continue;
            const char32_t c = para[first].GetGlyph()->IsChar() ? para[first].GetGlyph()->Get() : 0;
            // Soft hyphens left out: one inside a lam-alef makes no break.
            int b = first - 1;
            while (b > 0 && para[b].GetGlyph()->IsChar() && para[b].GetGlyph()->Get() == 0xAD)
                --b;
            const char32_t before = para[b].GetGlyph()->IsChar() ? para[b].GetGlyph()->Get() : 0;
            EXPECT_FALSE(QChar::category(c) == QChar::Mark_NonSpacing) << "a mark starts the line at " << first;
            EXPECT_FALSE(c == 0x0627 && (before == 0x0644 || QChar::category(before) == QChar::Mark_NonSpacing))
                << "the alef of a lam-alef starts the line at " << first;
            forced += IsInk(para, first - 1);
            // What is drawn by id lies whole in the line.
            for (int g = first; g < line.GetEnd(); ++g)
                if (const CLinePart::Cluster* cluster = line.GetCluster(g)) {
                    EXPECT_GE(cluster->first, first);
                    EXPECT_LE(cluster->end, line.GetEnd());
                }
        }
        if (width == 12000)
            EXPECT_GT(forced, 3) << "words were broken by force";
    }
}

TEST(BidiShaping, TheParagraphTakesItsDirectionFromItsFirstStrongCharacter)
{
    const struct
    {
        const char16_t* text;
        bool rightToLeft;
    } cases[] = {
        {u"abc \u0633\u0644\u0627\u0645", false},
        {u"\u0633\u0644\u0627\u0645 abc", true},
        {u"123 \u0633\u0644\u0627\u0645 abc", true},
        {u"(abc) \u05D0\u05D1", false},
        {u"\u200Fabc \u05D0\u05D1", true},
        {u"abc def", false},
    };
    for (const auto& c : cases) {
        const QString source = U16(c.text);
        SCOPED_TRACE(source.toStdString());
        RealColumn text({source}, 600000);
        const CLinePart& line = text.Lines()[0];
        const CParagraph& para = *text.story->GetParagraph(0);
        int firstInk = -1, lastInk = -1;
        for (int g = 0; g + 1 < para.size(); ++g)
            if (IsInk(para, g) && line.GetGlyphAdvance(g) > 0) {
                if (firstInk < 0)
                    firstInk = g;
                lastInk = g;
            }
        ASSERT_LT(firstInk, lastInk);
        EXPECT_EQ(line.GetGlyphX(firstInk) > line.GetGlyphX(lastInk), c.rightToLeft);
        // The paragraph's end stands at its base's end.
        EXPECT_EQ(line.IsRightToLeft(para.size() - 1), c.rightToLeft);
    }
    // Latin inside a right-to-left paragraph still reads left to right.
    RealColumn mixed({U16(u"\u0633\u0644\u0627\u0645 abc \u0633\u0644\u0627\u0645")}, 600000);
    const CLinePart& line = mixed.Lines()[0];
    EXPECT_LT(line.GetGlyphX(5), line.GetGlyphX(6));
    EXPECT_LT(line.GetGlyphX(6), line.GetGlyphX(7));
    EXPECT_GT(line.GetGlyphX(0), line.GetGlyphX(7));
    EXPECT_LT(line.GetGlyphX(9), line.GetGlyphX(5));
}

TEST(BidiShaping, ARightToLeftParagraphSetsEachLineRightToLeftInItsAlignment)
{
    QString paragraph;
    for (int i = 0; i < 24; ++i)
        paragraph += U16(kSalam) + U16(i % 3 ? u"\u0020" : u"\u0020\u0628\u064A\u062A\u0020");
    const int width = 150000;
    // Alignment values are absolute: 0 puts the text against the left edge
    // whatever its direction.
    for (const int align : {0, 1, 2}) {
        SCOPED_TRACE(align);
        RealColumn text({paragraph}, width, [&](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, align); });
        const CParagraph& para = *text.story->GetParagraph(0);
        const auto& lines = text.Lines();
        ASSERT_GT(lines.size(), 2u);
        for (size_t i = 0; i < lines.size(); ++i) {
            const CLinePart& line = lines[i];
            if (i > 0)
                EXPECT_GT(line.GetBaseline(), lines[i - 1].GetBaseline());
            int left = INT_MAX, right = INT_MIN, rightmost = -1;
            for (int g = line.GetFirst(); g < line.GetEnd(); ++g) {
                if (!IsInk(para, g) || line.GetGlyphAdvance(g) == 0)
                    continue;
                left = std::min(left, line.GetGlyphX(g));
                if (line.GetGlyphX(g) + line.GetGlyphAdvance(g) > right) {
                    right = line.GetGlyphX(g) + line.GetGlyphAdvance(g);
                    rightmost = g;
                }
            }
            // The line's first letter stands at its right.
            int firstInk = line.GetFirst();
            while (!IsInk(para, firstInk))
                ++firstInk;
            EXPECT_EQ(rightmost, firstInk) << "line " << i;
            const bool last = i + 1 == lines.size();
            const int free = width - (right - left);
            ASSERT_GE(free, 0);
            if (align == 0)
                EXPECT_EQ(left, 0) << "line " << i;
            else if (align == 2)
                EXPECT_EQ(right, width) << "line " << i;
            else
                EXPECT_LE(std::abs(left - free / 2), 1) << "line " << i;
            // A wrapped line's closing space stands left of its text.
            if (!last) {
                const int space = line.GetEnd() - 1;
                ASSERT_TRUE(para[space].GetGlyph()->IsWhiteSpace());
                EXPECT_EQ(line.GetGlyphX(space) + line.GetGlyphAdvance(space), left) << "line " << i;
            }
        }
    }
}

// A Latin ligature is a cluster too, left to right: the caret between f
// and i stands in its middle. It is drawn by its characters.
TEST(BidiShaping, ALatinLigatureHoldsACaretBetweenItsLetters)
{
    RealColumn text({QStringLiteral("fine")}, 600000);
    const CLinePart& line = text.Lines()[0];
    const CLinePart::Cluster* fi = line.GetCluster(0);
    ASSERT_NE(fi, nullptr);
    EXPECT_EQ(fi->end, 2);
    EXPECT_EQ(fi->graphemes, 2);
    EXPECT_EQ(fi->face, 0u);
    EXPECT_EQ(line.GetCluster(2), nullptr);
    const int left = line.GetClusterLeft(*fi), width = line.GetClusterWidth(*fi);
    EXPECT_EQ(text.Caret(0, 0), left);
    EXPECT_EQ(text.Caret(0, 1), left + width / 2);
    EXPECT_EQ(text.Caret(0, 2), left + width);
    for (int g = 0; g <= 4; ++g)
        EXPECT_EQ(text.Hit(text.Caret(0, g), line.GetBaseline()), g) << g;
}

// Typing into joined right-to-left text re-lays it, clusters and all, as
// a fresh layout of the edited story does.
TEST(BidiShaping, TypingIntoArabicRelaysItAsAFreshLayoutDoes)
{
    QString paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += U16(i % 2 ? u"\u0633\u064E\u0644\u064E\u0627\u0645 " : u"\u0628\u0650\u0633\u0652\u0645\u0650 ");
    RealColumn text({paragraph, paragraph}, 150000);
    const Kernel::CPtr<const CGlyphAtts> atts = (*text.story->GetParagraph(0))[0].GetAttsPtr();
    // A lam before an alef (a new ligature), a mark, a space, a Latin word.
    const struct
    {
        int at;
        const char16_t* text;
    } edits[] = {{3, u"\u0644"},
                 {10, u"\u064E"},
                 {25, u" "},
                 {40, u"abc "},
                 {120, u"\u0644\u0627"},
                 // A soft hyphen inside a joined word, then a word too long
                 // for the column, broken by force.
                 {58, u"\u00AD"},
                 {90, u"\u0628\u0633\u0645\u0639\u0628\u0633\u0645\u0639\u0628\u0633\u0645\u0639\u0628\u0633\u0645"
                      u"\u0639\u0628\u0633\u0645\u0639\u0628\u0633\u0645\u0639\u0628\u0633\u0645\u0639"}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.at);
        text.story->InsertText(edit.at, CString(U16(edit.text)), atts);
        text.layout.FastUpdate();
        CountingLayout fresh;
        fresh.SetStory(text.story.get());
        fresh.SetFontProvider(&text.fonts);
        const Kernel::CPtr<CColumn> column = MakeColumn(&text.frame, text.column->GetFlowBox());
        fresh.ClientAppend(column.get());
        fresh.FullUpdate();
        EXPECT_EQ(*text.column->GetComposed(), *column->GetComposed());
    }
}

// Brackets set right to left show mirrored: the opening one is drawn by
// the id of the closing one's glyph, not by its own character.
TEST(BidiShaping, BracketsSetRightToLeftAreDrawnMirrored)
{
    RealColumn text({U16(u"\u0633\u0644\u0627\u0645 (\u0628\u064A\u062A)")}, 600000);
    const CLinePart& line = text.Lines()[0];
    const auto face = VorelGDI::VCFontFace::Find(CString(u"DejaVu Sans"), 400, false);
    const struct
    {
        int glyph;
        char32_t shown;
    } brackets[] = {{5, U')'}, {9, U'('}};
    for (const auto& b : brackets) {
        const CLinePart::Cluster* cluster = line.GetCluster(b.glyph);
        ASSERT_NE(cluster, nullptr) << b.glyph;
        ASSERT_EQ(line.GetClusterGlyphs(*cluster).size(), 1u);
        EXPECT_EQ(line.GetClusterGlyphs(*cluster)[0].id, face->GetGlyphIndex(b.shown)) << b.glyph;
    }
    // The opening bracket stands right of the word it opens.
    EXPECT_GT(line.GetGlyphX(5), line.GetGlyphX(6));
}
