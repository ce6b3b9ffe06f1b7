#include <gtest/gtest.h>

#include <random>

#include "LayoutFixture.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "support/RoundTrip.h"

using namespace Story;
using namespace LayoutTest;

// A story edited many times, updated incrementally after each edit, must end
// up byte for byte and line for line where the same text built at once
// does: drift in either the text's runs and paragraph sets or the
// incremental layout shows here.
namespace {

// What the text should be: characters with their sets ('\n' ends a
// paragraph, the story's last end included) and each paragraph's set.
struct ExpectedText
{
    struct Char
    {
        char16_t c;
        Kernel::CPtr<const CGlyphAtts> atts;
    };
    std::vector<Char> chars;
    std::vector<Kernel::CPtr<const CParaAtts>> paragraphs;

    int ParagraphAt(int offset) const
    {
        int p = 0;
        for (int i = 0; i < offset; ++i)
            p += chars[size_t(i)].c == u'\n';
        return p;
    }
};

Kernel::CPtr<const CGlyphAtts> GlyphSet(const std::function<void(CGlyphAttsDelta&)>& fill)
{
    CGlyphAttsDelta delta;
    fill(delta);
    return CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

Kernel::CPtr<const CParaAtts> ParaSet(const std::function<void(CParaAttsDelta&)>& fill)
{
    CParaAttsDelta delta;
    fill(delta);
    return CParaAtts::GetDefault()->ApplyToCopy(delta);
}

// The composed lines without what ties them to one story object.
struct LineRow
{
    int column, paragraph, first, end, x, baseline, usedWidth, wholeLine;
    CRect rect;
    std::vector<int> glyphX, advances;
    bool operator==(const LineRow&) const = default;
};

std::vector<LineRow> LineTable(const CLayout& layout)
{
    std::vector<LineRow> rows;
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        const auto composed = layout.GetColumnOrOverflow(c)->GetComposed();
        if (!composed)
            continue;
        for (const CLinePart& line : composed->lines) {
            LineRow row{c, line.GetParagraph()->GetIndex(), line.GetFirst(), line.GetEnd(), line.GetX(),
                        line.GetBaseline(), line.GetUsedWidth(), line.GetWholeLine(), line.GetLineRect(), {}, {}};
            for (int g = line.GetFirst(); g < line.GetEnd(); ++g) {
                row.glyphX.push_back(line.GetGlyphX(g));
                row.advances.push_back(line.GetGlyphAdvance(g));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The story laid out in three columns, composed.
struct ThreeColumns
{
    ThreeColumns(CStory* story, FontProvider& fonts)
    {
        layout.SetStory(story);
        layout.SetFontProvider(&fonts);
        for (int i = 0; i < 3; ++i) {
            held.push_back(MakeColumn(&frame, CRect(0, 0, 24 * kAdvance, 12 * kLine)));
            layout.ClientAppend(held.back().get());
        }
        layout.FullUpdate();
    }
    TestFrame frame;
    CLayout layout;
    std::vector<Kernel::CPtr<CColumn>> held;
};

QByteArray StoredBytes(CStory& story)
{
    return ArchiveBytes([&](CArchive& ar) { story.Serialize(ar); });
}

} // namespace

TEST(EditScriptGolden, FiveHundredEditsEndWhereTheTextBuiltAtOnceDoes)
{
    const Kernel::CPtr<const CGlyphAtts> glyphSets[] = {
        CGlyphAtts::GetDefault(),
        GlyphSet([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 18000); }),
        GlyphSet([](CGlyphAttsDelta& d) { d.Add(GlyphBool::Italic, true); }),
    };
    const Kernel::CPtr<const CParaAtts> paraSets[] = {
        CParaAtts::GetDefault(),
        ParaSet([](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 3); }),
        ParaSet([](CParaAttsDelta& d) {
            d.Add(ParaInt::SpaceBefore, 6000);
            d.Add(ParaInt::LeftIndent, 2 * kAdvance);
        }),
    };

    FixedMetricsFontProvider fonts;
    Kernel::CPtr<CStory> edited(new CStory);
    ExpectedText expected;
    expected.chars.push_back({u'\n', (*edited->GetParagraph(0))[0].GetAttsPtr()});
    expected.paragraphs.push_back(edited->GetParagraph(0)->GetAttsPtr());
    ThreeColumns laidOut(edited.get(), fonts);
    CLayout& layout = laidOut.layout;

    std::mt19937 random(20261228);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const char16_t* const words[] = {u"lorem ", u"ipsum ", u"dolor", u" sit ", u"amet, ", u"consectetur "};
    for (int step = 0; step < 500; ++step) {
        const int size = int(expected.chars.size());
        // Typing and splits (0-3) outweigh deletions and joins (4-5), so
        // the text grows to several columns' worth.
        const int kind = size < 40 ? 0 : pick(0, 7);
        if (kind <= 3) {
            // Typing, or a paragraph split when the text has a new line.
            QString text = QString::fromUtf16(words[pick(0, 5)]);
            if (kind == 3)
                text.insert(pick(0, int(text.size())), u'\n');
            const auto& atts = glyphSets[pick(0, 2)];
            const int at = pick(0, size - 1);
            const int paragraph = expected.ParagraphAt(at);
            edited->InsertText(at, CString(text), atts);
            int k = at;
            for (QChar c : text) {
                expected.chars.insert(expected.chars.begin() + k++, {c.unicode(), atts});
                // A paragraph split off takes the attributes of the one split.
                if (c == u'\n')
                    expected.paragraphs.insert(expected.paragraphs.begin() + expected.ParagraphAt(k),
                                               expected.paragraphs[size_t(paragraph)]);
            }
        } else if (kind <= 5) {
            // Deleting, joining paragraphs when the range holds an end.
            const int at = pick(0, size - 2);
            const int count = pick(1, std::min(kind == 4 ? 6 : 14, size - 1 - at));
            const int paragraph = expected.ParagraphAt(at);
            edited->Delete(at, count);
            int ends = 0;
            for (int i = at; i < at + count; ++i)
                ends += expected.chars[size_t(i)].c == u'\n';
            expected.chars.erase(expected.chars.begin() + at, expected.chars.begin() + at + count);
            // The joined paragraph keeps the attributes of the first.
            expected.paragraphs.erase(expected.paragraphs.begin() + paragraph + 1,
                                      expected.paragraphs.begin() + paragraph + 1 + ends);
        } else if (kind == 6) {
            // Character formatting within one paragraph.
            const int p = pick(0, edited->GetParagraphCount() - 1);
            CParagraph& paragraph = *edited->GetParagraph(p);
            const int first = pick(0, paragraph.size() - 1);
            const int last = pick(first, paragraph.size());
            const auto& atts = glyphSets[pick(0, 2)];
            paragraph.SetGlyphAtts(first, last, atts);
            const int start = edited->ToOffset(CLogPos(edited.get(), p, 0));
            for (int i = first; i < last; ++i)
                expected.chars[size_t(start + i)].atts = atts;
        } else {
            const int p = pick(0, edited->GetParagraphCount() - 1);
            const auto& atts = paraSets[pick(0, 2)];
            edited->GetParagraph(p)->SetAtts(atts);
            expected.paragraphs[size_t(p)] = atts;
        }
        ASSERT_EQ(edited->size(), int(expected.chars.size())) << "step " << step;
        ASSERT_EQ(edited->GetParagraphCount(), int(expected.paragraphs.size())) << "step " << step;
        layout.FastUpdate();
    }

    // The same text, built at once.
    Kernel::CPtr<CStory> direct(new CStory);
    QString text;
    for (size_t i = 0; i + 1 < expected.chars.size(); ++i)
        text += QChar(expected.chars[i].c);
    direct->SetText(CString(text), CGlyphAtts::GetDefault());
    int offset = 0;
    for (int p = 0; p < direct->GetParagraphCount(); ++p) {
        CParagraph& paragraph = *direct->GetParagraph(p);
        paragraph.SetAtts(expected.paragraphs[size_t(p)]);
        for (int g = 0; g < paragraph.size(); ++g)
            paragraph.SetGlyphAtts(g, g + 1, expected.chars[size_t(offset + g)].atts);
        offset += paragraph.size();
    }
    ASSERT_EQ(direct->GetText(), edited->GetText());
    EXPECT_EQ(StoredBytes(*edited), StoredBytes(*direct));

    ThreeColumns fresh(direct.get(), fonts);
    const auto incremental = LineTable(layout);
    EXPECT_GT(incremental.size(), 20u);
    EXPECT_TRUE(incremental == LineTable(fresh.layout));
}
