#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CNotePlacer.h"
#include "platform/story/layout/CWrapShape.h"

// An edit that makes a paragraph one line longer or shorter moves every
// later line of its column up or down; where nothing else changes for them
// the old lines are taken over moved. Whatever is taken over must be what a
// fresh composition gives, wherever the moved lines meet a wrap shape, a
// column's or a frame's end, the overflow column, notes or objects.

using namespace Story;
using namespace LayoutTest;

namespace {

constexpr int kWidth = 20 * kAdvance;
constexpr int kHeight = 12 * kLine;
// One whole line of the 20-glyph columns.
const QString kLineOfText = QStringLiteral("abcdefghijklmnopqrs ");

// An inline object that remembers where it was last placed.
class PlacedObject : public CGlyphPlaceHolder
{
public:
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new PlacedObject(*this)); }
    int GetAscent(const CGlyphAtts&) const override { return 9000; }
    CABCWidths GetABCWidths(const CGlyphAtts&) const override { return {0, 2 * kAdvance, 0}; }
    int OnPlaced(const CLayPos& pos) override
    {
        column = pos.GetColumnIndex();
        baseline = pos.GetLine()->GetBaseline();
        return OnPlacedEffect::None;
    }
    int column = -1;
    int baseline = 0;
};

// How the chain and the text are set up: two frames of two columns each.
struct Setting
{
    const char* name;
    // A wrap shape in the column (-1 for none).
    int shapeColumn = -1;
    CRect shapeRect{};
    WrapStyle::Type shapeStyle = WrapStyle::Rectangle;
    // A column shape: a triangle the column's text stays inside.
    int triangleColumn = -1;
    ComposeTarget::Type target = ComposeTarget::Print;
    int precision = 750;
    int vAlign = 0;
    // Attributes of paragraph p.
    std::function<void(int p, CParaAttsDelta&)> atts{};
    // Paragraphs carrying a footnote, an inline object (in their second
    // word, which the edits leave alone).
    int notePara = -1;
    int objectPara = -1;
    // Column i stands i steps to the right; one column two glyphs narrower.
    int columnStep = 0;
    int narrowColumn = -1;
    // A paragraph with a break to the next column in its second word.
    int breakPara = -1;
};

struct Chain
{
    explicit Chain(const Setting& s, Kernel::CPtr<CStory> story) : story(story)
    {
        second.vAlign = s.vAlign;
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        layout.SetComposeTarget(s.target, s.precision);
        for (int i = 0; i < 4; ++i) {
            const int left = i * s.columnStep;
            const int width = i == s.narrowColumn ? kWidth - 2 * kAdvance : kWidth;
            auto column = MakeColumn(i < 2 ? &first : &second, CRect(left, 0, left + width, kHeight));
            CWrapShapes shapes;
            if (i == s.shapeColumn) {
                Kernel::CPtr<CWrapShape> shape(new CWrapShape);
                shape->SetRectangle(s.shapeRect);
                shape->SetWrapStyle(s.shapeStyle);
                shape->SetBorders(500, 500, 500, 500);
                shapes.push_back(shape);
            }
            if (i == s.triangleColumn) {
                Kernel::CPtr<CWrapShape> triangle(new CWrapShape);
                triangle->SetPolygon({{kWidth / 2, 0}, {kWidth, kHeight}, {0, kHeight}}, {3});
                triangle->SetWrapStyle(WrapStyle::Column);
                shapes.push_back(triangle);
            }
            column->SetWrapShapes(shapes);
            layout.ClientAppend(column.get());
            held.push_back(column);
        }
        layout.FullUpdate();
    }

    FixedMetricsFontProvider fonts;
    TestFrame first, second;
    Kernel::CPtr<CStory> story;
    CLayout layout;
    std::vector<Kernel::CPtr<CColumn>> held;
};

// Paragraphs of 3 to 13 words, so that their ends fall anywhere in a column.
Kernel::CPtr<CStory> MakeText(const Setting& s, Kernel::CPtr<CGlyphNote>& note, Kernel::CPtr<PlacedObject>& object)
{
    std::vector<QString> texts;
    for (int p = 0; p < 22; ++p) {
        QStringList words;
        for (int w = 0; w < 3 + (p * 7) % 11; ++w)
            words << QStringLiteral("w%1x%2").arg(p).arg(w);
        texts.push_back(words.join(u' '));
    }
    auto story = MakeStory(texts);
    if (s.atts)
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            CParaAttsDelta delta;
            s.atts(p, delta);
            story->GetParagraph(p)->SetAtts(CParaAtts::GetDefault()->ApplyToCopy(delta));
        }
    if (s.notePara >= 0) {
        note = Kernel::CPtr<CGlyphNote>(new CGlyphNote(Note::Footnote));
        note->GetBody()->SetText(CString(u"a note two lines long at the foot"));
        story->Insert(story->ToOffset(CLogPos(story.get(), s.notePara, 8)),
                      {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())});
    }
    if (s.objectPara >= 0) {
        object = Kernel::CPtr<PlacedObject>(new PlacedObject);
        story->Insert(story->ToOffset(CLogPos(story.get(), s.objectPara, 8)),
                      {CLogGlyphState(Kernel::CPtr<const CGlyph>(object.get()), CGlyphAtts::GetDefault())});
    }
    if (s.breakPara >= 0)
        story->Insert(story->ToOffset(CLogPos(story.get(), s.breakPara, 8)),
                      {CLogGlyphState(CGlyphFactory::GetInstance().GetBreak(Break::Column), CGlyphAtts::GetDefault())});
    return story;
}

std::vector<std::vector<CLinePart>> NoteLines(const CLayout& layout)
{
    std::vector<std::vector<CLinePart>> out;
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        out.emplace_back();
        if (const CNotePlacer* placer = layout.GetColumnOrOverflow(c)->GetNotePlacer())
            for (int n = 0; n < placer->GetNoteCount(); ++n)
                for (const CLinePart& line : placer->GetNoteColumn(n)->GetComposed()->lines)
                    out.back().push_back(line);
    }
    return out;
}

int WholeLines(const CLayout& layout)
{
    int lines = 0;
    for (const CComposedLine& line : layout.GetRecord().lines)
        if (line.noteOffset < 0 && line.part->IsLastInWholeLine())
            ++lines;
    return lines;
}

void ExpectSameAsFresh(const Setting& s, Chain& chain, const PlacedObject* object)
{
    // The object was last told where it stands by the chain, or by a fresh
    // layout of the same lines.
    const int column = object ? object->column : 0, baseline = object ? object->baseline : 0;
    Chain fresh(s, chain.story);
    ASSERT_EQ(Composed(chain.layout), Composed(fresh.layout));
    ASSERT_EQ(NoteLines(chain.layout), NoteLines(fresh.layout));
    if (object) {
        EXPECT_EQ(column, object->column);
        EXPECT_EQ(baseline, object->baseline);
    }
}

} // namespace

TEST(ShiftedLines, ALineMoreOrLessGivesWhatAFreshLayoutGives)
{
    const Setting settings[] = {
        {"plain chain"},
        // Lines move into and out of the band of a shape in the middle of
        // the first column, and of one at the foot of the third.
        {.name = "shape in the first column", .shapeColumn = 0, .shapeRect = CRect(kWidth / 2, 5 * kLine, kWidth, 7 * kLine)},
        {.name = "shape at a column's foot", .shapeColumn = 2, .shapeRect = CRect(0, 10 * kLine + 3000, kWidth / 3, kHeight)},
        {.name = "outline shape", .shapeColumn = 1, .shapeRect = CRect(kWidth / 4, 3 * kLine, kWidth * 3 / 4, 4 * kLine),
         .shapeStyle = WrapStyle::Outline},
        {.name = "column shape", .triangleColumn = 1},
        {.name = "screen target on whole lines", .target = ComposeTarget::Screen, .precision = 750},
        {.name = "screen target off the line pitch", .target = ComposeTarget::Screen, .precision = 7},
        {.name = "second frame justified", .vAlign = 3},
        {.name = "spacing, keeps, widows, lists and a drop cap",
         .atts =
             [](int p, CParaAttsDelta& d) {
                 d.Add(ParaInt::SpaceBefore, 1000 * (p % 3));
                 d.Add(ParaInt::SpaceAfter, 700 * (p % 2));
                 d.Add(ParaBool::WidowControl, p % 4 == 1);
                 d.Add(ParaBool::KeepWithNext, p % 5 == 2);
                 d.Add(ParaBool::KeepTogether, p % 6 == 3);
                 d.Add(ParaBool::DropCap, p == 9);
                 d.Add(ParaInt::DropCapLines, 3);
                 if (p % 7 < 3) {
                     Kernel::CPtr<CListAtts> lists(new CListAtts);
                     Kernel::CPtr<CListAtt> list(new CListAtt);
                     list->SetType(ParaList::Number);
                     lists->SetAt(0, list.get());
                     d.Add(ParaAtt::List, lists.get());
                 }
             }},
        {.name = "leading exactly", .atts = [](int p, CParaAttsDelta& d) {
             d.Add(ParaInt::LeadingKind, Leading::Exactly);
             d.Add(ParaInt::LeadingValue, p % 2 ? 15000 : 11000);
         }},
        {.name = "a footnote", .notePara = 6},
        {.name = "an inline object", .objectPara = 8},
        // Lines set again in a later column move across as well as down.
        {.name = "columns side by side", .columnStep = kWidth + 5000},
        {.name = "columns side by side on screen", .target = ComposeTarget::Screen, .precision = 750,
         .columnStep = kWidth + 5000},
        {.name = "a narrower column", .narrowColumn = 2},
        {.name = "a column break", .breakPara = 5},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        Kernel::CPtr<CGlyphNote> note;
        Kernel::CPtr<PlacedObject> object;
        Chain chain(s, MakeText(s, note, object));
        ExpectSameAsFresh(s, chain, object.get());
        int longer = 0;
        for (int p = 0; p < chain.story->GetParagraphCount(); ++p) {
            SCOPED_TRACE(testing::Message() << "paragraph " << p);
            // A whole line more at the paragraph's start, then taken out.
            const int lines = WholeLines(chain.layout);
            const int at = chain.story->ToOffset(CLogPos(chain.story.get(), p, 0));
            chain.story->Insert(at, CStory::MakeStates(CString(kLineOfText), nullptr));
            chain.layout.FastUpdate();
            longer += WholeLines(chain.layout) > lines;
            ExpectSameAsFresh(s, chain, object.get());
            chain.story->Delete(at, int(kLineOfText.size()));
            chain.layout.FastUpdate();
            ExpectSameAsFresh(s, chain, object.get());
            // A word less, then back: often a line less.
            const int word = chain.story->ToOffset(CLogPos(chain.story.get(), p, 0));
            const QString first = QStringLiteral("w%1x0 ").arg(p);
            chain.story->Delete(word, int(first.size()));
            chain.layout.FastUpdate();
            ExpectSameAsFresh(s, chain, object.get());
            chain.story->Insert(word, CStory::MakeStates(CString(first), nullptr));
            chain.layout.FastUpdate();
            ExpectSameAsFresh(s, chain, object.get());
        }
        // The edits did move the lines after them.
        EXPECT_GT(longer, chain.story->GetParagraphCount() / 2);
    }
}

TEST(ShiftedLines, MovedParagraphsAreNotComposedAgain)
{
    // A line more early on composes the edited paragraph and its
    // neighbour, not the rest: in one column taller than the text with
    // nothing in it, and in a short one, whose rest moves on in the
    // overflow column.
    std::vector<QString> texts;
    for (int p = 0; p < 40; ++p)
        texts.push_back(QStringLiteral("paragraph %1 of a few words that take three lines").arg(p));
    const struct
    {
        int height;
        long long composed;
    } cases[] = {{1000 * kLine, 8}, {10 * kLine, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        OneColumn<> one(texts, kWidth, c.height);
        const long long full = one.layout.GetComposedLines();
        one.story->Insert(one.story->ToOffset(CLogPos(one.story.get(), 1, 0)),
                          CStory::MakeStates(CString(kLineOfText), nullptr));
        one.layout.FastUpdate();
        EXPECT_LE(one.layout.GetComposedLines() - full, c.composed);

        OneColumn<> fresh(texts, kWidth, c.height, {}, false);
        fresh.layout.SetStory(one.story.get());
        fresh.layout.FullUpdate();
        EXPECT_EQ(Composed(one.layout), Composed(fresh.layout));
    }
}

TEST(ShiftedLines, LinesPushedIntoLaterColumnsAreNotComposedAgain)
{
    // Eight short columns: a line more early on pushes a line of every
    // column into the next. Only the edited paragraph and the one before
    // it are composed; the others are taken over where they now stand,
    // whether the columns share their place or stand side by side.
    std::vector<QString> texts;
    for (int p = 0; p < 40; ++p)
        texts.push_back(QStringLiteral("paragraph %1 of a few words that take three lines").arg(p));
    for (const int step : {0, kWidth + 3000}) {
        SCOPED_TRACE(step);
        struct EightColumns
        {
            EightColumns(Kernel::CPtr<CStory> text, int step) : story(text)
            {
                layout.SetStory(story.get());
                layout.SetFontProvider(&fonts);
                for (int i = 0; i < 8; ++i) {
                    columns.push_back(MakeColumn(&frame, CRect(i * step, 0, i * step + kWidth, 10 * kLine)));
                    layout.ClientAppend(columns.back().get());
                }
                layout.FullUpdate();
            }
            FixedMetricsFontProvider fonts;
            TestFrame frame;
            Kernel::CPtr<CStory> story;
            CLayout layout;
            std::vector<Kernel::CPtr<CColumn>> columns;
        };
        EightColumns chain(MakeStory(texts), step);
        const long long full = chain.layout.GetComposedLines();
        const int lines = WholeLines(chain.layout);
        chain.story->Insert(chain.story->ToOffset(CLogPos(chain.story.get(), 1, 0)),
                            CStory::MakeStates(CString(kLineOfText), nullptr));
        chain.layout.FastUpdate();
        EXPECT_EQ(WholeLines(chain.layout), lines + 1);
        EXPECT_LE(chain.layout.GetComposedLines() - full, 8);
        EightColumns fresh(chain.story, step);
        EXPECT_EQ(Composed(chain.layout), Composed(fresh.layout));
        // Every client column holds lines: the push went through all.
        for (const auto& column : chain.columns)
            EXPECT_FALSE(column->GetComposed()->lines.empty());
    }
}

TEST(ShiftedLines, LinesKeptAcrossEditsMoveOnlyOnce)
{
    // Centred artistic text: publishing moves each line's glyphs onto the
    // origin. Lines kept from one composition to the next share their
    // glyphs with what was published, so that move must never reach the
    // kept lines, or each edit would move them again.
    for (const int align : {1, 2}) {
        SCOPED_TRACE(align);
        auto story = MakeStory({QStringLiteral("first line"), QStringLiteral("second"), QStringLiteral("third")});
        for (int p = 0; p < story->GetParagraphCount(); ++p)
            story->GetParagraph(p)->SetAtts(ParaAtts([&](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, align); }));
        FixedMetricsFontProvider fonts;
        TestFrame frame;
        auto make = [&](CLayout& layout, Kernel::CPtr<CColumn>& column) {
            layout.SetStory(story.get());
            layout.SetFontProvider(&fonts);
            layout.SetIsArtistic(true);
            column = MakeColumn(&frame, CRect(0, 0, kWidth, kHeight));
            column->SetArtisticOrigin(CPoint(50000, 70000));
            layout.ClientAppend(column.get());
            layout.FullUpdate();
        };
        CLayout layout;
        Kernel::CPtr<CColumn> column;
        make(layout, column);
        for (int edit = 0; edit < 3; ++edit) {
            story->Insert(story->ToOffset(CLogPos(story.get(), 2, 0)), CStory::MakeStates(CString(u"x"), nullptr));
            layout.FastUpdate();
        }
        CLayout fresh;
        Kernel::CPtr<CColumn> freshColumn;
        make(fresh, freshColumn);
        // The lines, not the columns: an artistic column's box becomes
        // that of its text once published, which the fresh one's is not yet.
        EXPECT_EQ(column->GetComposed()->lines, freshColumn->GetComposed()->lines);
    }
}
