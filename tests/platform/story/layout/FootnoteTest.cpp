#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/glyphs/CGlyphNote.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// A story whose paragraph `marked` carries a footnote of `noteText` after
// its first word; two columns of `lines` lines of ten glyphs.
struct Noted
{
    Noted(const std::vector<QString>& texts, int marked, const QString& noteText, int lines)
    {
        story = MakeStory(texts);
        note = Kernel::CPtr<CGlyphNote>(new CGlyphNote(Note::Footnote));
        note->GetBody()->SetText(CString(noteText));
        const int at = story->ToOffset(CLogPos(story.get(), marked, 4));
        story->Insert(at, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())});
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        for (int i = 0; i < 2; ++i) {
            columns.push_back(MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, lines * kLine)));
            layout.ClientAppend(columns.back().get());
        }
        layout.FullUpdate();
    }
    // The column holding the paragraph's line with the mark.
    int MarkColumn(int paragraph)
    {
        for (const Row& r : Rows(layout))
            if (r.paragraph == paragraph && r.first <= 4 && 4 < r.end)
                return r.column;
        return -1;
    }

    FixedMetricsFontProvider fonts;
    TestFrame frame;
    Kernel::CPtr<CStory> story;
    Kernel::CPtr<CGlyphNote> note;
    CLayout layout;
    std::vector<Kernel::CPtr<CColumn>> columns;
};

} // namespace

TEST(Footnotes, SetAtTheFootOfTheirMarksColumn)
{
    Noted noted({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd")}, 1, QStringLiteral("the note"), 5);
    EXPECT_EQ(noted.MarkColumn(1), 0);
    const auto composed = noted.columns[0]->GetComposed();
    ASSERT_EQ(composed->notes.size(), 1u);
    const CLinePart& note = composed->notes[0];
    EXPECT_EQ(note.GetStory(), noted.note->GetBody());
    // The note's line ends at the column's foot, the rule above it.
    EXPECT_EQ(note.GetLineRect().bottom, 5 * kLine);
    EXPECT_EQ(note.GetBaseline(), 5 * kLine - 2400);
    EXPECT_LT(composed->separator.bottom, note.GetLineRect().top);
    EXPECT_GT(composed->separator.Width(), 0);
    EXPECT_TRUE(noted.columns[1]->GetComposed()->notes.empty());
    ExpectWholeStoryInOrder(noted.layout);
}

TEST(Footnotes, MoveOnWithTheirLineWhenTheyDoNotFit)
{
    // Three lines a column: the text fills two, and the marked line with
    // its two-line note would need four.
    Noted noted({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd"), QStringLiteral("eeee ffff")}, 1,
                QStringLiteral("a note of two lines"), 3);
    EXPECT_EQ(noted.MarkColumn(1), 1);
    EXPECT_TRUE(noted.columns[0]->GetComposed()->notes.empty());
    const auto second = noted.columns[1]->GetComposed();
    ASSERT_EQ(second->notes.size(), 2u);
    EXPECT_EQ(second->notes.back().GetLineRect().bottom, 3 * kLine);
    // At a column's top the line and its note stay, too tall: overset.
    EXPECT_TRUE(second->overset);
    EXPECT_FALSE(noted.columns[0]->GetComposed()->overset);
    // The text after the mark makes room for the note: the third paragraph
    // overflows the second column.
    EXPECT_TRUE(noted.layout.IsOverflowed());
    ExpectWholeStoryInOrder(noted.layout);
}

TEST(Footnotes, EndnotesFollowTheText)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    CLayout layout;
    auto story = MakeStory({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd")});
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Endnote));
    note->GetBody()->SetText(CString(u"the end note"));
    story->Insert(2, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())});
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    auto column = MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 20 * kLine));
    layout.ClientAppend(column.get());
    layout.FullUpdate();
    auto lines = column->GetComposed()->lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].GetStory(), story.get());
    EXPECT_EQ(lines[2].GetStory(), note->GetBody());
    EXPECT_EQ(lines[3].GetStory(), note->GetBody());
    EXPECT_EQ(lines[2].GetBaseline(), lines[1].GetBaseline() + kLine);
    EXPECT_TRUE(column->GetComposed()->notes.empty());
    // Typing before the mark recomposes the endnotes too.
    story->Insert(0, CStory::MakeStates(CString(u"zzzz zzzz "), nullptr));
    layout.FastUpdate();
    lines = column->GetComposed()->lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].GetStory(), note->GetBody());
    EXPECT_EQ(lines[3].GetBaseline(), lines[2].GetBaseline() + kLine);
}

// Editing only a note's body changes no paragraph of the story that shows
// it; the mark's paragraph must still be composed again.
TEST(Footnotes, EditingANoteBodyRelaysTheLineOfItsMark)
{
    struct Case
    {
        const char* name;
        Note::Type type;
        std::function<void(CStory&)> edit;
    };
    const Case cases[] = {
        {"footnote grows", Note::Footnote, [](CStory& body) { body.InsertText(0, CString(u"longer and "), nullptr); }},
        {"footnote shrinks", Note::Footnote, [](CStory& body) { body.Delete(0, 4); }},
        {"footnote splits", Note::Footnote, [](CStory& body) { body.InsertText(3, CString(u"\n"), nullptr); }},
        {"endnote grows", Note::Endnote, [](CStory& body) { body.InsertText(0, CString(u"longer and "), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMetricsFontProvider fonts;
        TestFrame frame;
        CountingLayout layout;
        std::vector<QString> texts;
        for (int p = 0; p < 20; ++p)
            texts.push_back(QStringLiteral("p%1aa bbbb").arg(p, 2, 10, QLatin1Char('0')));
        auto story = MakeStory(texts);
        Kernel::CPtr<CGlyphNote> note(new CGlyphNote(c.type));
        note->GetBody()->SetText(CString(u"the note"));
        story->Insert(story->ToOffset(CLogPos(story.get(), 14, 4)),
                      {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())});
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        std::vector<Kernel::CPtr<CColumn>> columns;
        for (int i = 0; i < 2; ++i) {
            columns.push_back(MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 24 * kLine)));
            layout.ClientAppend(columns.back().get());
        }
        layout.FullUpdate();
        const long long full = layout.GetComposedLines();

        c.edit(*note->GetBody());
        layout.FastUpdate();
        EXPECT_LT(layout.GetComposedLines() - full, full / 2) << "only the lines from the mark's paragraph on";

        CLayout fresh;
        fresh.SetStory(story.get());
        fresh.SetFontProvider(&fonts);
        std::vector<Kernel::CPtr<CColumn>> freshColumns;
        for (int i = 0; i < 2; ++i) {
            freshColumns.push_back(MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 24 * kLine)));
            fresh.ClientAppend(freshColumns.back().get());
        }
        fresh.FullUpdate();
        for (int i = 0; i <= layout.GetColumnCount(); ++i)
            EXPECT_EQ(*layout.GetColumnOrOverflow(i)->GetComposed(), *fresh.GetColumnOrOverflow(i)->GetComposed())
                << "column " << i;
    }
}
