/*
 * Edits the table inside a calendar object: its grid, title, dates, events and text sizes. Most
 * changes are commands sent through RunTableCommand or RunCellCommand, which use a transaction
 * when the caller has one and otherwise run the command directly. Cells are looked up by position
 * through Cell, whose null answer for a place outside the grid makes the other methods do nothing.
 * Finding a text size is different: sizes are tried on the live text outside any transaction, and
 * the chosen one is then applied by a command of its own.
 */
#include "tables/CalendarBuilder.h"

#include <algorithm>

#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableCellApplyGlyphDeltaCmd.h"
#include "commands/tables/TableCellDesignationCmd.h"
#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "commands/tables/TableMergeCellsCmd.h"
#include "commands/tables/TableResizeCellsCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/text/TextExtentRenderer.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "tables/CalendarEventDeleter.h"
#include "tables/CalendarEventSelector.h"
#include "tables/CalendarTextVisitor.h"

namespace {
// The search in FitTextSize may stop once its bounds are this close, so its answer can lie up to
// this much below the largest size that fits.
constexpr int kFitPrecision = 100;
} // namespace

void CalendarBuilder::Build(IDornelDoc* document)
{
    // A builder that counts no rows or columns still gets a table of one cell.
    m_pCalendar->InitTable(document, std::max(1, GetRowCount()), std::max(1, GetColumnCount()), false);
}

void CalendarBuilder::ApplyTableFormat(const Table::TableFormat* format, bool reapply)
{
    auto transaction = OpenTransaction();
    RunTableCommand(new ChangeTableFormatCmd(format, reapply), transaction.get());
}

bool CalendarBuilder::IsTitleShown() const
{
    return m_pCalendar->GetShowMonthName() || m_pCalendar->GetShowYear();
}

CString CalendarBuilder::MakeTitleText() const
{
    QString title;
    if (m_pCalendar->GetShowMonthName())
        title = CalendarDates::GetMonthName(m_pCalendar->GetMonth()).ToQString();
    // The space is added only between two parts, so a title of the month or the year alone has
    // none at its edge.
    if (m_pCalendar->GetShowMonthName() && m_pCalendar->GetShowYear())
        title += QLatin1Char(' ');
    if (m_pCalendar->GetShowYear())
        title += QString::number(m_pCalendar->GetYear());
    return CString(title);
}

CString CalendarBuilder::MakeDayName(int weekday) const
{
    const QString name = CalendarDates::GetDayName(weekday).ToQString();
    // A length of 3 turns "Monday" into "Mon"; 0 keeps the whole name.
    const int length = m_pCalendar->GetDayLen();
    return CString(length > 0 ? name.left(length) : name);
}

// Null when the calendar's document is not a DornelDoc. Callers pass that null on, and the
// commands then run without a transaction.
std::unique_ptr<CmdTransaction> CalendarBuilder::OpenTransaction() const
{
    auto* document = dynamic_cast<DornelDoc*>(m_pCalendar->GetDocument());
    return document ? std::make_unique<CmdTransaction>(document, CString()) : nullptr;
}

void CalendarBuilder::RunTableCommand(SelectionCmd* command, CmdTransaction* transaction) const
{
    // Takes hold of the command, so callers can pass a new one and forget it.
    Kernel::CPtr<SelectionCmd> held(command);
    Selection selection(m_pCalendar->GetDocument(), m_pCalendar);
    if (transaction) {
        transaction->DoSelectionCmd(held, &selection);
        return;
    }
    command->Do(&selection);
}

void CalendarBuilder::RunCellCommand(Story::CCmd* command, Table::CCell* cell,
                                     CmdTransaction* transaction) const
{
    // Held before the story is looked up, so that a command meant for a cell without a story is
    // released too.
    Kernel::CPtr<Story::CCmd> held(command);
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    if (!story)
        return;
    Story::CSelection selection(nullptr);
    // The selection spans the whole story, so the command acts on all of the cell's text, not at a
    // caret.
    selection.SetRange(story->GetAll());
    selection.SetLayout(cell->GetLayout());
    if (transaction)
        transaction->DoCmd(Kernel::CPtr<VCCmd>(command), &selection);
    else
        command->Do(&selection);
}

void CalendarBuilder::SetCellText(Table::CCell* cell, const CString& text, CmdTransaction* transaction) const
{
    if (text.IsEmpty())
        ClearCell(cell, transaction);
    else
        RunCellCommand(new Story::CCmdInsertText(text), cell, transaction);
}

void CalendarBuilder::SetCellDate(Table::CCell* cell, int day, CmdTransaction* transaction) const
{
    Kernel::CPtr<const Story::CGlyph> field(new GlyphFieldCalendarDate(day, m_pCalendar->GetShowOrdinals()));
    RunCellCommand(new Story::CCmdInsertGlyphs(field, true), cell, transaction);
}

void CalendarBuilder::ClearCell(Table::CCell* cell, CmdTransaction* transaction) const
{
    // An empty cell gets no command at all, which keeps steps that change nothing out of the
    // transaction.
    if (cell && cell->GetStory() && !cell->GetStory()->IsClientEmpty())
        RunCellCommand(new Story::CCmdDeleteText(1), cell, transaction);
}

void CalendarBuilder::ApplySize(const Table::CRange& range, int size, CmdTransaction* transaction) const
{
    const Table::CRange cells = Clipped(range);
    if (cells.IsEmpty() || size <= 0)
        return;
    RunTableCommand(new TableCellApplyGlyphDeltaCmd(Story::Delta(Story::GlyphInt::Size, size), cells),
                    transaction);
}

void CalendarBuilder::ApplyTitleSize(int size, CmdTransaction* transaction) const
{
    if (size > 0)
        RunCellCommand(new Story::CCmdApplyGlyphDelta(Story::Delta(Story::GlyphInt::Size, size).get()),
                       Cell(0, 0), transaction);
}

void CalendarBuilder::Designate(const Table::CRange& range, int designation,
                                CmdTransaction* transaction) const
{
    const Table::CRange cells = Clipped(range);
    if (!cells.IsEmpty())
        RunTableCommand(new TableCellDesignationCmd(designation, cells), transaction);
}

Table::CRange CalendarBuilder::Clipped(const Table::CRange& range) const
{
    // A stored table need not have the grid its settings describe.
    CTableProxy* table = m_pCalendar->GetTable();
    // Works on a copy cut down to the cells that exist. Callers test the result for being empty
    // and then run no command.
    Table::CRange cells = range;
    cells.Clip(table ? table->GetCellRange() : Table::CRange());
    return cells;
}

Table::CCell* CalendarBuilder::Cell(int x, int y) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table || x < 0 || y < 0 || x >= table->GetColumnCount() || y >= table->GetRowCount())
        return nullptr;
    return table->GetCell(x, y);
}

void CalendarBuilder::ResizeGrid(int rows, int columns) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table)
        return;
    auto transaction = OpenTransaction();
    DornelDoc* document = transaction ? transaction->GetDocument() : nullptr;
    // Unmerged for a moment, the title's text wraps in the first column and
    // would grow its row for good.
    const int titleHeight = IsTitleShown() && table->GetRowCount() > 0 ? table->GetRowHeight(0) : 0;
    // The whole grid is unmerged before lines are added or removed, since the title's merged cell
    // spans the old number of columns. The title is merged again below, over the new number.
    RunTableCommand(new TableMergeCellsCmd(document, false, table->GetCellRange()), transaction.get());
    const int haveColumns = table->GetColumnCount();
    if (haveColumns > columns)
        RunTableCommand(new TableDeleteColsCmd(haveColumns - columns, columns), transaction.get());
    else if (haveColumns < columns) {
        // Going from 5 columns to 7 inserts 2 at column 5, then formats them from column 4. Going
        // from 7 to 5 deletes 2, starting at column 5.
        RunTableCommand(new TableInsertColsCmd(columns - haveColumns, haveColumns, true), transaction.get());
        FormatLikeTheLineBefore(true, haveColumns);
    }
    const int haveRows = table->GetRowCount();
    if (haveRows > rows)
        RunTableCommand(new TableDeleteRowsCmd(haveRows - rows, rows), transaction.get());
    else if (haveRows < rows) {
        RunTableCommand(new TableInsertRowsCmd(rows - haveRows, haveRows, true), transaction.get());
        FormatLikeTheLineBefore(false, haveRows);
    }
    if (IsTitleShown())
        RunTableCommand(
            new TableMergeCellsCmd(document, true, Table::CRange(0, 0, table->GetColumnCount(), 1)),
            transaction.get());
    // Only after the merge, when the title again has the full width and no longer needs the taller
    // row.
    if (titleHeight > 0)
        RestoreRowHeight(0, titleHeight);
}

void CalendarBuilder::FormatLikeTheLineBefore(bool columns, int start) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table || start <= 0)
        return;
    // The cells are the insert's own: its undo takes them away and its redo
    // brings back these very cells, text format and all.
    for (int y = columns ? 0 : start; y < table->GetRowCount(); ++y)
        for (int x = columns ? start : 0; x < table->GetColumnCount(); ++x) {
            // Every new line copies the last old one, not its direct neighbour: with columns 5 and
            // 6 new, both take their format from column 4 of the same row.
            const Table::CCell* model = Cell(columns ? start - 1 : x, columns ? y : start - 1);
            Table::CCell* cell = Cell(x, y);
            Story::CStory* from = model ? model->GetStory() : nullptr;
            Story::CStory* to = cell ? cell->GetStory() : nullptr;
            // A new cell that already has text keeps its own format.
            if (!from || !to || !to->IsClientEmpty() || from->GetParagraphCount() == 0)
                continue;
            // The first paragraph's: the date's, where events follow it.
            const Story::CParagraph* opening = from->GetParagraph(0);
            Story::CParagraph* paragraph = to->GetParagraph(0);
            paragraph->SetAtts(opening->GetAttsPtr());
            // The character format comes from the last glyph of the model's paragraph and goes to
            // the first glyph of the new one, so that text put there later can start from it.
            paragraph->SetGlyphAtts(0, 1, from->GetState(opening->size() - 1).GetAttsPtr());
        }
}

void CalendarBuilder::RestoreRowHeight(int y, int height) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table || y >= table->GetRowCount() || table->GetRowHeight(y) == height)
        return;
    // Set on the table directly, not by a command. The calendar's size is then taken from the
    // table's box, so that the two keep agreeing.
    table->SetRowHeight(y, height);
    const CRect box = table->GetBBox();
    m_pCalendar->SetSize(CSize(box.Width(), box.Height()));
}

// Works on the table itself and not through commands, so no transaction records the new row.
void CalendarBuilder::AddTitleRow() const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table || !IsTitleShown())
        return;
    // The row has to go in first: the text and the merge below address row 0, which until now was
    // the first row of the existing grid.
    table->InsY(1, 0);
    if (Table::CCell* cell = Cell(0, 0))
        cell->SetText(CString(u"M"));
    table->SetRangeBreaks(Table::CRange(0, 0, table->GetColumnCount(), 1), true);
    const CRect box = table->GetBBox();
    m_pCalendar->SetSize(CSize(box.Width(), box.Height()));
    m_pCalendar->Recompose();
    m_pCalendar->InvalidateBounds(DrawObject::InvalidateDelay);
}

// Tries a size by really applying it, and leaves it on the selected text whatever the answer. A
// caller that goes on with another size has to apply that one itself. A cell without a layout
// counts as fitting, which ends a search at once.
bool CalendarBuilder::TextFits(int x, int y, Story::CSelection& selection, int size, bool heightOnly) const
{
    Kernel::CPtr<Story::CCmd> apply(
        new Story::CCmdApplyGlyphDelta(Story::Delta(Story::GlyphInt::Size, size).get()));
    apply->Do(&selection);
    Table::CCell* cell = Cell(x, y);
    Story::CLayout* layout = cell ? cell->GetLayout() : nullptr;
    if (!layout)
        return true;
    // The overflow and the widths asked for below come from the layout, which must first be
    // composed at the new size.
    layout->Compose(true);
    if (layout->IsOverflowed())
        return false;
    if (heightOnly)
        return true;
    TextExtentRenderer extent;
    for (int i = 0; i < layout->GetColumnCount(); ++i)
        if (Story::CColumn* column = layout->GetColumn(i))
            extent.VisitColumn(*column);
    // A merged cell (the title across the week) is as wide as its columns.
    return extent.GetWidth() <= cell->GetBrokenBBox().Width();
}

// Answers the given size when it fits, else searches below it by halving. The text is left at the
// size answered, because that is the last one tried.
int CalendarBuilder::FitTextSize(int x, int y, Story::CSelection& selection, int size, bool heightOnly) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!Cell(x, y) || size <= 0)
        return size;
    const int rowHeight = table->GetRowHeight(y);
    int answer = size;
    if (!TextFits(x, y, selection, size, heightOnly)) {
        // The lower bound fits (or is 0), the upper bound does not.
        int low = 0, high = size, tested = 0;
        bool fits = false;
        // Close bounds are not enough: the last size tried must fit as well. If 430 is the largest
        // that fits and 1000 is given, the tries are 500 (no), 250, 375 (both fit), 437 (no) and
        // 406 (fits). After 437 the bounds are only 62 apart, but the search goes on for one more
        // try and answers 406.
        while (high - low > kFitPrecision || !fits) {
            tested = low + (high - low) / 2;
            if (tested <= low) {
                // Even the smallest sizes do not fit: the lower bound it is.
                tested = std::max(low, 1);
                // Called for its effect, not its answer: it puts the lower bound, or 1 when that
                // is 0, back on the text in place of the size that failed.
                TextFits(x, y, selection, tested, heightOnly);
                break;
            }
            fits = TextFits(x, y, selection, tested, heightOnly);
            (fits ? low : high) = tested;
        }
        answer = tested;
    }
    // Composing at the sizes tried can have grown the row, so it gets back the height it had
    // before the search.
    RestoreRowHeight(y, rowHeight);
    return answer;
}

int CalendarBuilder::FitStoryTextSize(int x, int y, int size, bool heightOnly) const
{
    Table::CCell* cell = Cell(x, y);
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    // Without a story there is nothing to measure, and the size comes back unchanged.
    if (!story)
        return size;
    Story::CSelection selection(nullptr);
    selection.SetRange(story->GetAll());
    selection.SetLayout(cell->GetLayout());
    return FitTextSize(x, y, selection, size, heightOnly);
}

void CalendarBuilder::AppendGlyph(CmdTransaction* transaction, Table::CCell* cell,
                                  Kernel::CPtr<const Story::CGlyph> glyph) const
{
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    if (!story)
        return;
    std::vector<Kernel::CPtr<const Story::CGlyph>> glyphs;
    // A paragraph end goes before the glyph only when the cell has content. Two events after a
    // date thus make three paragraphs, while the first glyph in an empty cell leaves no blank line
    // above it.
    if (!story->IsClientEmpty())
        glyphs.emplace_back(new Story::CGlyphEop);
    glyphs.push_back(glyph);
    Kernel::CPtr<Story::CCmd> command(new Story::CCmdInsertGlyphs(std::move(glyphs), false));
    // The end is looked up anew on each call, so glyphs appended one after another keep their
    // order.
    Story::CSelection end(story->GetLast(), story->GetLast());
    end.SetCaretToLast();
    end.SetLayout(cell->GetLayout());
    if (transaction)
        transaction->DoCmd(Kernel::CPtr<VCCmd>(command.get()), &end);
    else
        command->Do(&end);
}

namespace {

// The font size of the cell's first field of the kind; 0 without one.
template <typename Field> int FieldSize(const Table::CCell* cell)
{
    // A null cell gives a null story, which ends the loop before its first step and leads to the
    // answer 0.
    const Story::CStory* story = cell ? cell->GetStory() : nullptr;
    for (int p = 0; story && p < story->GetParagraphCount(); ++p)
        for (const auto& state : *story->GetParagraph(p))
            if (dynamic_cast<const Field*>(state.GetGlyph()) && state.GetAtts())
                return state.GetAtts()->Get(Story::GlyphInt::Size);
    return 0;
}

} // namespace

// The answer 0 covers both a day without a cell and a cell without a date field.
int CalendarBuilder::GetDateSize(int day) const
{
    int x = 0, y = 0;
    if (!m_pCalendar->GetCellOfDay(day, x, y))
        return 0;
    return FieldSize<GlyphFieldCalendarDate>(Cell(x, y));
}

void CalendarBuilder::ApplyEventSize(int day, int size) const
{
    int x = 0, y = 0;
    if (size <= 0 || !m_pCalendar->GetCellOfDay(day, x, y) || !Cell(x, y))
        return;
    // Select answers a reference, so the selector stays a local variable until the command has run
    // on the selection.
    CalendarEventSelector selector;
    Story::CSelection& events = selector.Select(Cell(x, y));
    if (events.IsEmpty())
        return;
    auto transaction = OpenTransaction();
    Kernel::CPtr<Story::CCmd> apply(
        new Story::CCmdApplyGlyphDelta(Story::Delta(Story::GlyphInt::Size, size).get()));
    if (transaction)
        transaction->DoCmd(Kernel::CPtr<VCCmd>(apply.get()), &events);
    else
        apply->Do(&events);
}

void CalendarBuilder::WriteEvents(bool holidays, bool personal, int region)
{
    CalendarTextVisitor(holidays, personal, region).Run(m_pCalendar);
}

// Replaces the day's events and answers the size they ended up with, or 0 when the day has no cell
// or no event was written. A size of 0 or less means to start from the size the new events were
// inserted with.
int CalendarBuilder::SetDayEvents(int day, const std::vector<CString>& holidays,
                                  const std::vector<CString>& personal, int size) const
{
    int x = 0, y = 0;
    if (!m_pCalendar->GetCellOfDay(day, x, y) || !Cell(x, y))
        return 0;
    auto* document = dynamic_cast<DornelDoc*>(m_pCalendar->GetDocument());
    // The old events go first, before the transaction for the new ones is opened, so each new
    // event is appended after what remains in the cell.
    CalendarEventDeleter().DeleteEvents(document, Cell(x, y));
    auto transaction = OpenTransaction();
    bool written = false;
    for (const auto* texts : {&holidays, &personal})
        for (const CString& text : *texts) {
            // The list's address tells which of the two it is. Holidays are written before
            // personal events.
            const bool user = texts == &personal;
            QString shown = text.ToQString();
            // A Windows line break becomes a single character, so "a\r\nb" is stored as "a\nb".
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            AppendGlyph(transaction.get(), Cell(x, y),
                        Kernel::CPtr<const Story::CGlyph>(new GlyphFieldCalendarEvent(user, CString(shown))));
            written = true;
        }
    if (!written)
        return 0;
    CalendarEventSelector selector;
    Story::CSelection& events = selector.Select(Cell(x, y));
    if (size <= 0)
        size = FieldSize<GlyphFieldCalendarEvent>(Cell(x, y));
    // Only the height is tested, so an event wider than the day does not shrink the text by that
    // alone.
    size = FitTextSize(x, y, events, size, true);
    // The search changed the text outside the transaction. Applying the size it found once more,
    // through a command, brings the result into it.
    Kernel::CPtr<Story::CCmd> apply(
        new Story::CCmdApplyGlyphDelta(Story::Delta(Story::GlyphInt::Size, size).get()));
    if (transaction)
        transaction->DoCmd(Kernel::CPtr<VCCmd>(apply.get()), &events);
    else
        apply->Do(&events);
    return size;
}

void CalendarBuilder::Recompose() const
{
    m_pCalendar->Recompose();
}

void CalendarBuilder::ResizeAndClear(int rows, int columns) const
{
    // Resizing opens and ends its own transaction before the one for clearing starts.
    ResizeGrid(rows, columns);
    CTableProxy* table = m_pCalendar->GetTable();
    // The title rows are left out, so their text survives the clearing. A table with no rows below
    // them has nothing to clear.
    const int t = TitleRows();
    if (!table || table->GetRowCount() <= t)
        return;
    // Cell by cell through the text engine, whose undo gives each story
    // back exactly; formatting stays.
    auto transaction = OpenTransaction();
    for (int y = t; y < table->GetRowCount(); ++y)
        for (int x = 0; x < table->GetColumnCount(); ++x)
            ClearCell(Cell(x, y), transaction.get());
}

int CalendarBuilder::NumberShare() const
{
    return m_pCalendar->GetShowOrdinals() ? 15 : 10;
}

int CalendarBuilder::HeadingShare() const
{
    // Only lengths 1 and 3 have shares of their own. Any other length, including 0 for whole
    // names, gets 20.
    return m_pCalendar->GetDayLen() == 1 ? 10 : m_pCalendar->GetDayLen() == 3 ? 15 : 20;
}

void CalendarBuilder::PlaceColumnBoundaries(const std::vector<double>& percents) const
{
    CTableProxy* table = m_pCalendar->GetTable();
    if (!table)
        return;
    // Read once before the loop, so all boundaries are worked out from the same width even if a
    // resize changes the calendar's size.
    const double width = m_pCalendar->GetSize().cx;
    auto transaction = OpenTransaction();
    // Entry k - 1 belongs to boundary k: a width of 7000 with 10 and 55 percent gives 700 for
    // boundary 1 and 3850 for boundary 2. Entries beyond the table's columns are ignored.
    for (size_t k = 1; k <= percents.size() && int(k) <= table->GetColumnCount(); ++k)
        RunTableCommand(new TableResizeCellsCmd(true, int(k), int(width * percents[k - 1] / 100), true),
                        transaction.get());
}

int CalendarBuilder::FirstWeekdayOfMonth() const
{
    return CalendarDates::GetFirstWeekday(m_pCalendar->GetYear(), m_pCalendar->GetMonth(), 0);
}

int CalendarBuilder::DaysInMonth() const
{
    return CalendarDates::GetDaysInMonth(m_pCalendar->GetYear(), m_pCalendar->GetMonth());
}

int CalendarBuilder::DesignationOf(int weekday, int part)
{
    // Weekdays 5 and 6 have blocks of their own, starting at 4 and 7, and the other days share the
    // one at 1. Weekday 5 with part 2 gives 6. The part has to stay within 0 to 2, since 3 would
    // already reach the next block.
    const int first = weekday == 5 ? 4 : weekday == 6 ? 7 : 1;
    return first + part;
}
