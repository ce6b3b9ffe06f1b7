// Arabic words cut by a line's end, or holding a soft hyphen that does not
// end one, drawn in the glyphs HarfBuzz gives the text each line shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "HarfBuzzShaping.h"
#include "TextRendererSupport.h"

using namespace RenderTest;
using namespace Story;

namespace {

constexpr int kSize = 36000;
const QChar kSoftHyphen(0x00AD);

std::vector<std::uint32_t> HarfBuzzIds(const QString& text)
{
    QString shown = text;
    shown.remove(kSoftHyphen);
    return HarfBuzzShaping::IdsRightToLeft(shown);
}

using HarfBuzzShaping::IdsOfCharacters;

struct Drawn
{
    std::vector<std::uint32_t> ids; // left to right
    bool hyphen = false;
};

// What the renderer drew on the line standing on the baseline.
Drawn DrawnOn(const RecordingRenderer& renderer, int baseline)
{
    std::vector<Call> calls;
    for (const Call& call : renderer.Texts())
        if (call.point.y == baseline)
            calls.push_back(call);
    std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.point.x < b.point.x; });
    Drawn drawn;
    for (const Call& call : calls) {
        if (call.text == u"-") {
            drawn.hyphen = true;
            continue;
        }
        for (QChar unit : call.text)
            drawn.ids.push_back(unit.unicode());
    }
    return drawn;
}

QString LineText(const QString& text, const CLinePart& line)
{
    return text.mid(line.GetFirst(), line.GetEnd() - line.GetFirst());
}

int Width(const CLinePart& line)
{
    int width = 0;
    for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
        width += line.GetGlyphAdvance(g);
    return width;
}

struct Drawing
{
    Drawing(const QString& text, int width)
        : text({{text, Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, kSize); })}},
               {CRect(0, 0, width, 1000000)}, true),
          rc(width / kPx + 20, 1400), renderer(&rc, Kernel::CPtr<ColourScheme>())
    {
        this->text.layout.FullUpdate();
        renderer.RenderColumn(*this->text.columns[0]);
    }
    const std::vector<CLinePart>& Lines() const { return text.Lines(); }

    Composed text;
    VorelGDI::CBitmapRC rc;
    RecordingRenderer renderer;
};

// Words of dual-joining letters with a soft hyphen between two of them.
const QString kHyphenated[] = {
    QStringLiteral("\u0627\u0644\u0639\u00AD\u0631\u0628\u064A\u0629"), // al-arabiyya
    QStringLiteral("\u0633\u0628\u0639\u00AD\u0633\u0645\u0639\u0646\u064A"),
    QStringLiteral("\u0628\u0633\u0645\u00AD\u0628\u0633\u0645\u0639"),
};

} // namespace

// A soft hyphen inside a word that stays on one line takes no room and
// leaves the word joined across it.
TEST(JoinedWordCut, ASoftHyphenThatEndsNoLineLeavesTheWordJoined)
{
    for (const QString& word : kHyphenated) {
        SCOPED_TRACE(word.toStdString());
        Drawing drawing(word, 600000);
        ASSERT_EQ(drawing.Lines().size(), 1u);
        const CLinePart& line = drawing.Lines()[0];
        const int shy = int(word.indexOf(kSoftHyphen));
        EXPECT_EQ(line.GetGlyphAdvance(shy), 0);
        EXPECT_FALSE(line.IsHyphenated());
        const Drawn drawn = DrawnOn(drawing.renderer, line.GetBaseline());
        EXPECT_FALSE(drawn.hyphen);
        EXPECT_EQ(drawn.ids, HarfBuzzIds(word));
        // Cut at the hyphen, the word would show other forms there.
        std::vector<std::uint32_t> halves = HarfBuzzIds(word.mid(shy + 1));
        const std::vector<std::uint32_t> before = HarfBuzzIds(word.left(shy));
        halves.insert(halves.end(), before.begin(), before.end());
        EXPECT_NE(drawn.ids, halves);
    }
}

// A line that ends at the soft hyphen shows a hyphen, and each side of the
// word in the forms it takes ended there.
TEST(JoinedWordCut, ALineEndingAtASoftHyphenShapesEachSideAsEndedThere)
{
    for (const QString& word : kHyphenated) {
        SCOPED_TRACE(word.toStdString());
        const int whole = Width(Drawing(word, 600000).Lines()[0]);
        // Narrower than the word, wide enough for either side and a hyphen.
        Drawing drawing(word, whole - 2 * kPx);
        const auto& lines = drawing.Lines();
        ASSERT_EQ(lines.size(), 2u);
        const int shy = int(word.indexOf(kSoftHyphen));
        ASSERT_EQ(lines[0].GetEnd(), shy + 1);
        EXPECT_TRUE(lines[0].IsHyphenated());
        for (int l = 0; l < 2; ++l) {
            SCOPED_TRACE(l);
            const QString shown = LineText(word, lines[size_t(l)]);
            const Drawn drawn = DrawnOn(drawing.renderer, lines[size_t(l)].GetBaseline());
            EXPECT_EQ(drawn.hyphen, l == 0);
            EXPECT_EQ(drawn.ids, HarfBuzzIds(shown));
            EXPECT_NE(drawn.ids, IdsOfCharacters(word, lines[size_t(l)].GetFirst(), lines[size_t(l)].GetEnd()));
            // The forms ended at the cut, and the hyphen, fit the line.
            EXPECT_LE(lines[size_t(l)].GetUsedWidth(), whole - 2 * kPx);
        }
    }
}

// A word wider than its column is broken by force; each line shows its
// piece of the word ended at the cuts, never the whole word's joined forms.
TEST(JoinedWordCut, AWordBrokenByForceIsShapedAsEndedAtEachCut)
{
    QString word;
    for (int i = 0; i < 10; ++i)
        word += QStringLiteral("\u0628\u0633\u0645\u0639");
    for (const int width : {90000, 160000}) {
        SCOPED_TRACE(width);
        Drawing drawing(word, width);
        const auto& lines = drawing.Lines();
        ASSERT_GE(lines.size(), 3u);
        int next = 0;
        for (const CLinePart& line : lines) {
            EXPECT_EQ(line.GetFirst(), next);
            next = line.GetEnd();
            const QString shown = LineText(word, line).remove(QChar(0x2029));
            const Drawn drawn = DrawnOn(drawing.renderer, line.GetBaseline());
            EXPECT_EQ(drawn.ids, HarfBuzzIds(shown)) << line.GetFirst();
            if (&line != &lines.back())
                EXPECT_LE(Width(line), width) << "the cut forms fit the line";
        }
        EXPECT_NE(HarfBuzzIds(LineText(word, lines[1])), IdsOfCharacters(word, lines[1].GetFirst(), lines[1].GetEnd()));
    }
}
