// List markers and field results in a joining script: shaped and drawn as
// the text is, by the glyph ids HarfBuzz gives them, in the order they read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "HarfBuzzShaping.h"
#include "TextRendererSupport.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "support/story/TextField.h"

using namespace RenderTest;
using namespace Story;

namespace {

constexpr int kSize = 36000;

using HarfBuzzShaping::IdsOfCharacters;
using HarfBuzzShaping::IdsRightToLeft;

// The glyphs drawn from x in [left, right) on the line, left to right.
std::vector<std::uint32_t> DrawnBetween(const RecordingRenderer& renderer, const CLinePart& line, int left, int right)
{
    std::vector<Call> calls;
    for (const Call& call : renderer.Texts())
        if (call.point.y == line.GetBaseline() && call.point.x >= left && call.point.x < right)
            calls.push_back(call);
    std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.point.x < b.point.x; });
    std::vector<std::uint32_t> ids;
    for (const Call& call : calls)
        for (QChar unit : call.text)
            ids.push_back(unit.unicode());
    return ids;
}

const QString kWords[] = {QStringLiteral("\u0633\u0644\u0627\u0645"),
                          QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629")};

} // namespace

// A list marker of Arabic text joins and reads right to left; the text
// starts after it and half an em, as after any marker.
TEST(GeneratedTextShaping, AnArabicListMarkerIsDrawnInItsJoinedForms)
{
    for (const QString& marker : kWords) {
        SCOPED_TRACE(marker.toStdString());
        Kernel::CPtr<CListAtts> lists(new CListAtts);
        const Kernel::CPtr<CListAtt> bullets(new CListAtt(ParaList::Bullet));
        bullets->SetMarker({{CString(marker), -1}});
        lists->SetAt(0, bullets.get());
        Composed text({{QStringLiteral("text"), Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, kSize); })}},
                      {CRect(0, 0, 600000, 100000)}, true);
        text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
        text.layout.FullUpdate();
        const CLinePart& line = text.Lines()[0];
        ASSERT_EQ(line.GetGenerated().size(), size_t(marker.size()));
        ASSERT_TRUE(line.HasShapedGenerated());
        // Right to left: the marker's first letter stands rightmost.
        for (qsizetype k = 1; k < marker.size(); ++k)
            if (line.GetGeneratedAdvances()[size_t(k)] > 0)
                EXPECT_LT(line.GetGeneratedX()[size_t(k)], line.GetGeneratedX()[0]) << k;
        long long width = 0;
        for (int advance : line.GetGeneratedAdvances())
            width += advance;
        EXPECT_EQ(line.GetX(), *std::min_element(line.GetGeneratedX().begin(), line.GetGeneratedX().end()) +
                                   width + kSize / 2);

        VorelGDI::CBitmapRC rc(840, 140);
        RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
        renderer.RenderColumn(*text.columns[0]);
        EXPECT_EQ(DrawnBetween(renderer, line, INT_MIN, line.GetX()), IdsRightToLeft(marker));
    }
}

// What a field shows in Arabic joins and reads right to left, in a Latin
// paragraph and in an Arabic one, where it moves with its glyph.
TEST(GeneratedTextShaping, AnArabicFieldResultIsDrawnInItsJoinedFormsWhereItsGlyphStands)
{
    const struct
    {
        QString before;
        QString after;
    } paragraphs[] = {{QStringLiteral("ab "), QStringLiteral(" cd")},
                      {QStringLiteral("\u0628\u0633\u0645 "), QStringLiteral(" \u0645\u0639")}};
    for (const auto& paragraph : paragraphs)
        for (const QString& result : kWords) {
            SCOPED_TRACE((paragraph.before + result).toStdString());
            const auto atts = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, kSize); });
            Composed text({{paragraph.before + paragraph.after, atts}}, {CRect(0, 0, 600000, 100000)}, true);
            const int field = int(paragraph.before.size());
            text.story->Insert(field, {CLogGlyphState(Kernel::CPtr<const CGlyph>(new TextField(
                                                          reinterpret_cast<const char16_t*>(result.utf16()))),
                                                      atts)});
            text.layout.SetFieldExpander(Kernel::CPtr<CFieldExpander>(new CFieldExpander));
            text.layout.FullUpdate();
            const CLinePart& line = text.Lines()[0];
            ASSERT_EQ(line.GetGenerated().size(), size_t(result.size()));
            const int left = line.GetGlyphX(field), right = left + line.GetGlyphAdvance(field);
            long long width = 0;
            for (size_t k = 0; k < line.GetGenerated().size(); ++k) {
                EXPECT_GE(line.GetGeneratedX()[k], left) << k;
                EXPECT_LE(line.GetGeneratedX()[k] + line.GetGeneratedAdvances()[k], right) << k;
                width += line.GetGeneratedAdvances()[k];
            }
            EXPECT_EQ(width, line.GetGlyphAdvance(field)) << "the field's room is its text's";

            VorelGDI::CBitmapRC rc(840, 140);
            RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
            renderer.RenderColumn(*text.columns[0]);
            EXPECT_EQ(DrawnBetween(renderer, line, left, right), IdsRightToLeft(result));
        }
}

namespace {

// Also remembers the height of the font each text call was drawn in.
class FontRecordingRenderer : public RecordingRenderer
{
public:
    using RecordingRenderer::RecordingRenderer;
    std::vector<int> heights;

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override
    {
        heights.push_back(font.lfHeight);
        RecordingRenderer::DrawTextRun(point, text, advances);
    }
};

} // namespace

// A drop cap is drawn in its own size over its lines; an Arabic cap in the
// form its letter takes ended there, the rest of its word in the forms of
// a word's start.
TEST(GeneratedTextShaping, ADropCapIsDrawnInItsSizeAndShapedAsTheTextIs)
{
    const struct
    {
        QString text;
        bool joined;
    } cases[] = {{QStringLiteral("Drop caps stand over three lines of text in a narrow column here"), false},
                 {QStringLiteral("\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645 \u0628\u0633\u0645 "
                                 "\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645 \u0628\u0633\u0645"),
                  true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Composed text({{c.text, Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, kSize); })}},
                      {CRect(0, 0, 300000, 400000)}, true);
        text.SetParaAtts(0, [](CParaAttsDelta& d) {
            d.Add(ParaBool::DropCap, true);
            d.Add(ParaInt::DropCapLines, 3);
            d.Add(ParaInt::DropCapMode, 1);
        });
        text.layout.FullUpdate();
        const auto& lines = text.Lines();
        ASSERT_GE(lines.size(), 4u);
        const CLinePart& cap = lines[0];
        ASSERT_NE(cap.GetDropCapAtts(), nullptr);
        EXPECT_EQ(cap.GetEnd(), 1);
        const int capSize = cap.GetDropCapAtts()->Get(GlyphInt::Size);
        EXPECT_GT(capSize, 2 * kSize);
        for (size_t l = 1; l < lines.size(); ++l)
            EXPECT_EQ(lines[l].GetDropCapAtts(), nullptr) << l;

        VorelGDI::CBitmapRC rc(420, 560);
        FontRecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
        renderer.RenderColumn(*text.columns[0]);
        // Only the cap is drawn big, on its last line's baseline.
        std::vector<std::uint32_t> capIds;
        const std::vector<Call> texts = renderer.Texts();
        for (size_t k = 0; k < texts.size(); ++k) {
            const Call& call = texts[k];
            if (std::abs(renderer.heights[k]) <= 2 * kSize)
                continue;
            EXPECT_EQ(call.point.y, cap.GetBaseline());
            EXPECT_EQ(call.point.x, cap.GetX());
            for (QChar unit : call.text)
                capIds.push_back(unit.unicode());
        }
        ASSERT_FALSE(capIds.empty());
        if (!c.joined)
            continue;
        EXPECT_EQ(capIds, IdsRightToLeft(c.text.left(1)));
        EXPECT_NE(capIds, IdsOfCharacters(c.text, 0, 1));
        const CLinePart& first = lines[1];
        EXPECT_EQ(first.GetFirst(), 1);
        EXPECT_EQ(DrawnBetween(renderer, first, INT_MIN, INT_MAX), IdsRightToLeft(c.text.mid(1, first.GetEnd() - 1)));
    }
}
