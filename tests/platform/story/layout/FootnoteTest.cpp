#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CNotePlacer.h"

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

// The footnote lines set at the column's foot, from its note columns.
std::vector<CLinePart> NoteLines(const CColumn& column)
{
    std::vector<CLinePart> lines;
    if (const CNotePlacer* placer = column.GetNotePlacer())
        for (int n = 0; n < placer->GetNoteCount(); ++n)
            for (const CLinePart& line : placer->GetNoteColumn(n)->GetComposed()->lines)
                lines.push_back(line);
    return lines;
}

} // namespace

TEST(Footnotes, SetAtTheFootOfTheirMarksColumn)
{
    Noted noted({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd")}, 1, QStringLiteral("the note"), 5);
    EXPECT_EQ(noted.MarkColumn(1), 0);
    const auto composed = noted.columns[0]->GetComposed();
    const auto notes = NoteLines(*noted.columns[0]);
    ASSERT_EQ(notes.size(), 1u);
    const CLinePart& note = notes[0];
    EXPECT_EQ(note.GetStory(), noted.note->GetBody());
    // The note shows in a note layout of its story, owned by the body
    // layout, whose column the frame was given with its container.
    const CNotePlacer& placer = *noted.columns[0]->GetNotePlacer();
    CLayout* noteLayout = placer.GetNoteLayout(0);
    EXPECT_EQ(noteLayout->GetStory(), noted.note->GetBody());
    EXPECT_EQ(noteLayout->GetOwningLayout(), &noted.layout);
    EXPECT_EQ(noteLayout->GetFinalOwningLayout(), &noted.layout);
    EXPECT_EQ(placer.GetNoteColumn(0)->GetLayout(), noteLayout);
    EXPECT_EQ(placer.FindNoteColumn(noted.note->GetBody()), placer.GetNoteColumn(0));
    using NoteColumn = std::pair<CNoteContainer*, CColumn*>;
    EXPECT_EQ(noted.frame.noteColumns, (std::vector<NoteColumn>{{noted.columns[0].get(), placer.GetNoteColumn(0)}}));
    EXPECT_EQ(placer.GetNoteColumn(0)->GetFlowBox(), note.GetLineRect());
    EXPECT_TRUE(noteLayout->IsComposed());
    // The note's line ends at the column's foot, the rule above it.
    EXPECT_EQ(note.GetLineRect().bottom, 5 * kLine);
    EXPECT_EQ(note.GetBaseline(), 5 * kLine - 2400);
    EXPECT_LT(composed->separator.bottom, note.GetLineRect().top);
    EXPECT_GT(composed->separator.Width(), 0);
    EXPECT_TRUE(NoteLines(*noted.columns[1]).empty());
    ExpectWholeStoryInOrder(noted.layout);

    // Asking the note layout to compose composes the body layout.
    const long long lines = noted.layout.GetComposedLines();
    noteLayout->FullUpdate();
    EXPECT_GT(noted.layout.GetComposedLines(), lines);
    EXPECT_EQ(NoteLines(*noted.columns[0]).size(), 1u);

    // The note moves to the second column with its mark, and goes with it.
    noted.story->InsertText(0, CString(u"x\nx\nx\nx\n"), nullptr);
    noted.layout.FastUpdate();
    EXPECT_EQ(noted.MarkColumn(5), 1);
    EXPECT_TRUE(NoteLines(*noted.columns[0]).empty());
    ASSERT_EQ(NoteLines(*noted.columns[1]).size(), 1u);
    ASSERT_EQ(noted.frame.noteColumns.size(), 1u);
    EXPECT_EQ(noted.frame.noteColumns[0].first, noted.columns[1].get());
    const int at = noted.story->ToOffset(CLogPos(noted.story.get(), 5, 4));
    noted.story->Delete(at, 1);
    noted.layout.FastUpdate();
    EXPECT_TRUE(NoteLines(*noted.columns[1]).empty());
    EXPECT_TRUE(noted.frame.noteColumns.empty());
}

TEST(Footnotes, MoveOnWithTheirLineWhenTheyDoNotFit)
{
    // Three lines a column: the text fills two, and the marked line with
    // its two-line note would need four.
    Noted noted({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd"), QStringLiteral("eeee ffff")}, 1,
                QStringLiteral("a note of two lines"), 3);
    EXPECT_EQ(noted.MarkColumn(1), 1);
    EXPECT_TRUE(NoteLines(*noted.columns[0]).empty());
    const auto second = noted.columns[1]->GetComposed();
    const auto notes = NoteLines(*noted.columns[1]);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes.back().GetLineRect().bottom, 3 * kLine);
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
    EXPECT_EQ(column->GetNotePlacer(), nullptr);
    // Typing before the mark recomposes the endnotes too.
    story->Insert(0, CStory::MakeStates(CString(u"zzzz zzzz "), nullptr));
    layout.FastUpdate();
    lines = column->GetComposed()->lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].GetStory(), note->GetBody());
    EXPECT_EQ(lines[3].GetBaseline(), lines[2].GetBaseline() + kLine);
}

// Endnotes are found again after each edit: a mark typed in, paragraphs
// split and joined before it, its kind changed in place, the mark deleted.
TEST(Footnotes, EndnotesFollowTheTextThroughEdits)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    auto story = MakeStory({QStringLiteral("aaaa bbbb"), QStringLiteral("cccc dddd"), QStringLiteral("eeee ffff"),
                            QStringLiteral("gggg hhhh"), QStringLiteral("iiii jjjj")});
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Endnote));
    note->GetBody()->SetText(CString(u"the end note"));
    const auto layOut = [&](CLayout& layout, Kernel::CPtr<CColumn>& column) {
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        column = MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 8 * kLine));
        layout.ClientAppend(column.get());
        layout.FullUpdate();
    };
    CLayout layout;
    Kernel::CPtr<CColumn> column;
    layOut(layout, column);
    const auto markAt = [&] { return story->ToOffset(CLogPos(story.get(), story->GetParagraphCount() - 2, 2)); };
    struct Edit
    {
        const char* name;
        std::function<void()> apply;
        bool full;
        int endnoteLines;
    };
    const Edit edits[] = {
        {"mark typed", [&] { story->Insert(markAt(), {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())}); },
         false, 2},
        {"paragraph split before it", [&] { story->Insert(4, CStory::MakeStates(CString(u"\n"), nullptr)); }, false, 2},
        {"paragraphs joined before it", [&] { story->Delete(4, 1); }, false, 2},
        {"made a footnote in place", [&] { note->SetType(Note::Footnote); }, true, 0},
        {"made an endnote again", [&] { note->SetType(Note::Endnote); }, true, 2},
        {"mark deleted", [&] { story->Delete(markAt(), 1); }, false, 0},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply();
        if (edit.full)
            layout.FullUpdate();
        else
            layout.FastUpdate();
        CLayout fresh;
        Kernel::CPtr<CColumn> freshColumn;
        layOut(fresh, freshColumn);
        for (int c = 0; c <= layout.GetColumnCount(); ++c)
            EXPECT_EQ(*layout.GetColumnOrOverflow(c)->GetComposed(), *fresh.GetColumnOrOverflow(c)->GetComposed()) << c;
        int endnoteLines = 0;
        for (const CComposedLine& line : layout.GetRecord().lines)
            endnoteLines += line.part->GetStory() == note->GetBody() && line.noteOffset < 0;
        EXPECT_EQ(endnoteLines, edit.endnoteLines);
    }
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
        std::vector<Kernel::CPtr<CColumn>> columns, freshColumns;
        const auto layOut = [&](CLayout& into, std::vector<Kernel::CPtr<CColumn>>& held) {
            into.SetStory(story.get());
            into.SetFontProvider(&fonts);
            for (int i = 0; i < 2; ++i) {
                held.push_back(MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 24 * kLine)));
                into.ClientAppend(held.back().get());
            }
            into.FullUpdate();
        };
        layOut(layout, columns);
        const long long full = layout.GetComposedLines();

        c.edit(*note->GetBody());
        layout.FastUpdate();
        EXPECT_LT(layout.GetComposedLines() - full, full / 2) << "only the lines from the mark's paragraph on";

        CLayout fresh;
        layOut(fresh, freshColumns);
        for (int i = 0; i <= layout.GetColumnCount(); ++i) {
            EXPECT_EQ(*layout.GetColumnOrOverflow(i)->GetComposed(), *fresh.GetColumnOrOverflow(i)->GetComposed())
                << "column " << i;
            EXPECT_EQ(NoteLines(*layout.GetColumnOrOverflow(i)), NoteLines(*fresh.GetColumnOrOverflow(i)))
                << "column " << i;
        }
    }
}

// The body layout takes its notes with it: a column kept on by its frame
// holds no note layout pointing back at a layout that is gone.
TEST(Footnotes, NotesGoWithTheirBodyLayout)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    auto story = MakeStory({QStringLiteral("aaaa bbbb")});
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Footnote));
    note->GetBody()->SetText(CString(u"the note"));
    story->Insert(2, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), CGlyphAtts::GetDefault())});
    auto column = MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 5 * kLine));
    auto other = MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 5 * kLine));
    {
        CLayout layout;
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        layout.ClientAppend(column.get());
        layout.ClientAppend(other.get());
        layout.FullUpdate();
        ASSERT_NE(column->GetNotePlacer(), nullptr);
        EXPECT_EQ(frame.noteColumns.size(), 1u);
        // A column taken out of the layout loses its notes at once.
        layout.Remove(column.get());
        EXPECT_EQ(column->GetNotePlacer(), nullptr);
        EXPECT_TRUE(frame.noteColumns.empty());
        layout.FullUpdate();
        ASSERT_NE(other->GetNotePlacer(), nullptr);
        EXPECT_EQ(frame.noteColumns.size(), 1u);
    }
    EXPECT_EQ(other->GetNotePlacer(), nullptr);
    EXPECT_TRUE(frame.noteColumns.empty());
}
