#pragma once

#include <memory>
#include <vector>

#include "model/tables/ICalendarBuilder.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/table/CRange.h"

class CalendarTableObject;
class CmdTransaction;
class DornelDoc;
class SelectionCmd;
namespace Story {
class CCmd;
class CGlyph;
class CSelection;
} // namespace Story
namespace Table {
class CCell;
}

// The steps every calendar layout shares and the helpers they build on.
// Each step is one command transaction on the calendar's document; a
// calendar outside a document runs the commands directly, unrecorded.
class CalendarBuilder : public ICalendarBuilder
{
public:
    explicit CalendarBuilder(CalendarTableObject* calendar) : m_pCalendar(calendar) {}

    CalendarTableObject* GetObject() const { return m_pCalendar; }
    void Build(IDornelDoc* document) override;
    void Restructure(bool) override {}
    void WriteText() override {}
    void FitText() override {}
    void ApplyDesignations() override {}
    void ApplyTableFormat(const Table::TableFormat* format, bool reapply) override;
    int GetRowCount() const override { return 0; }
    int GetColumnCount() const override { return 0; }

    bool IsTitleShown() const;
    int TitleRows() const { return IsTitleShown() ? 1 : 0; }
    CString MakeTitleText() const;
    // The weekday's name cut to the calendar's "DayLen" characters.
    CString MakeDayName(int weekday) const;

    // Null without a document.
    std::unique_ptr<CmdTransaction> OpenTransaction() const;
    void RunTableCommand(SelectionCmd* command, CmdTransaction* transaction) const;
    // On the cell's whole story.
    void RunCellCommand(Story::CCmd* command, Table::CCell* cell, CmdTransaction* transaction) const;
    void SetCellText(Table::CCell* cell, const CString& text, CmdTransaction* transaction) const;
    // The date field of the day over the cell's text.
    void SetCellDate(Table::CCell* cell, int day, CmdTransaction* transaction) const;
    void ClearCell(Table::CCell* cell, CmdTransaction* transaction) const;
    void ApplySize(const Table::CRange& range, int size, CmdTransaction* transaction) const;
    void ApplyTitleSize(int size, CmdTransaction* transaction) const;
    void Designate(const Table::CRange& range, int designation, CmdTransaction* transaction) const;
    Table::CCell* Cell(int x, int y) const;
    // The part of the range the table has.
    Table::CRange Clipped(const Table::CRange& range) const;

    // The grid and text helpers of the calendar.
    void ResizeGrid(int rows, int columns) const;
    // Gives the row its height again, and the calendar its table's size.
    void RestoreRowHeight(int y, int height) const;
    void AddTitleRow() const;
    // The largest size not above the given one (to within 100 units) at
    // which the selected text fits its cell; widths count unless heightOnly.
    int FitTextSize(int x, int y, Story::CSelection& selection, int size, bool heightOnly) const;
    int FitStoryTextSize(int x, int y, int size, bool heightOnly) const;
    // Adds the glyph at the end of the cell's story, after a paragraph end
    // when the story is not empty.
    void AppendGlyph(CmdTransaction* transaction, Table::CCell* cell,
                     Kernel::CPtr<const Story::CGlyph> glyph) const;
    // Replaces the event fields of the day's cell by the texts and fits
    // their size (0 takes theirs); the size used, 0 when none was written.
    int SetDayEvents(int day, const std::vector<CString>& holidays, const std::vector<CString>& personal,
                     int size) const;
    // The size of the day's date text (0 without one), and the size given to
    // the day's event texts.
    int GetDateSize(int day) const;
    void ApplyEventSize(int day, int size) const;
    // Regenerates the events of every day from the event store.
    void WriteEvents(bool holidays, bool personal, int region) override;
    // Re-lays out the whole table.
    void Recompose() const;
    // Resizes the grid and empties every cell from the title down, keeping
    // its formatting.
    void ResizeAndClear(int rows, int columns) const;
    // Shares of the day-list layouts' number and heading columns, in percent.
    int NumberShare() const;
    int HeadingShare() const;
    // Puts the right edge of column k - 1 at percents[k - 1] of the box width.
    void PlaceColumnBoundaries(const std::vector<double>& percents) const;
    // The day names of the month's days start here (the weekday of the 1st).
    int FirstWeekdayOfMonth() const;
    int DaysInMonth() const;

    // Designation of a weekday's heading, number or note cell (part 0 to 2).
    static int DesignationOf(int weekday, int part);

private:
    // Cells just added from line start on take the text format of the
    // line before them, as a table format that is not reapplied would not
    // give them one: a new week's dates stay the size of the others.
    void FormatLikeTheLineBefore(bool columns, int start) const;
    bool TextFits(int x, int y, Story::CSelection& selection, int size, bool heightOnly) const;

    CalendarTableObject* m_pCalendar;
};
