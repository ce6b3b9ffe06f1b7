/*
 * Checks how a run of cells is continued: first CAutoFill::Extend on plain lists of text, then
 * FillTo on a table, where a larger target adds cells and a smaller one clears them. Ranges are
 * given as left, top, right, bottom, with the right and bottom edges left out, and cells are
 * addressed by column, then row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableDump.h"
#include "platform/table/CAutoFill.h"
#include "platform/table/CCell.h"

using namespace Table;
using namespace TableTest;

namespace {

std::string Joined(const std::vector<QString>& values)
{
    QStringList list;
    for (const QString& value : values)
        list << value;
    return list.join(u',').toStdString();
}

} // namespace

TEST(AutoFillTest, SeriesGoOnAsWhatTheyHold)
{
    struct Row
    {
        const char* name;
        std::vector<QString> given;
        int count;
        bool series;
        // Going backwards starts next to the first given value and moves away from it: 2, 5 has a
        // step of 3, so it makes -1, then -4. Without a series the given values repeat from their
        // end, so 1, 2, 3 makes 3, then 2.
        bool backwards;
        const char* made;
    };
    const std::vector<Row> rows = {
        {"one number counts up", {u"7"_qs}, 3, true, false, "8,9,10"},
        {"a step", {u"2"_qs, u"5"_qs}, 3, true, false, "8,11,14"},
        {"a step backwards", {u"2"_qs, u"5"_qs}, 2, true, true, "-1,-4"},
        {"places of the step", {u"0.1"_qs, u"0.2"_qs}, 3, true, false, "0.3,0.4,0.5"},
        {"dates by days", {u"2026-12-30"_qs, u"2026-12-31"_qs}, 2, true, false, "2027-01-01,2027-01-02"},
        {"short weekdays wrap", {u"Sat"_qs}, 3, true, false, "Sun,Mon,Tue"},
        {"months in capitals", {u"NOVEMBER"_qs}, 2, true, false, "DECEMBER,JANUARY"},
        {"months back", {u"Feb"_qs}, 2, true, true, "Jan,Dec"},
        {"trailing numbers with zeros", {u"Item 08"_qs, u"Item 10"_qs}, 2, true, false, "Item 12,Item 14"},
        {"other text repeats", {u"a"_qs, u"b"_qs}, 3, true, false, "a,b,a"},
        {"no series copies numbers", {u"1"_qs, u"2"_qs}, 3, false, false, "1,2,1"},
        {"copies backwards", {u"1"_qs, u"2"_qs, u"3"_qs}, 2, false, true, "3,2"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Joined(CAutoFill::Extend(row.given, row.count, row.series, row.backwards)), row.made) << row.name;
}

// Filling down writes the new rows only; a smaller target clears what it
// leaves out of the source.
TEST(AutoFillTest, FillsAndClears)
{
    Fixture f(2, 5);
    f.SetTexts({{u"1", u"Mon"}, {u"2", u"Tue"}});
    CAutoFill fill(f.table);
    EXPECT_EQ(fill.GetAffectedRange(CRange(0, 0, 2, 2), CRange(0, 0, 2, 4)), CRange(0, 0, 2, 4));
    fill.FillTo(CRange(0, 0, 2, 2), CRange(0, 0, 2, 4), true);
    // Rows 2 and 3 are new: 1, 2 goes on as 3, 4 and Mon, Tue as Wed, Thu. Row 4 lies past the
    // target's bottom edge and stays empty.
    EXPECT_EQ(f.table.GetCell(0, 3)->GetText(), CString(u"4"));
    EXPECT_EQ(f.table.GetCell(1, 3)->GetText(), CString(u"Thu"));
    EXPECT_TRUE(f.table.GetCell(0, 4)->GetText().IsEmpty());
    fill.FillTo(CRange(0, 0, 2, 4), CRange(0, 0, 2, 1), true);
    EXPECT_EQ(f.table.GetCell(1, 0)->GetText(), CString(u"Mon"));
    EXPECT_TRUE(f.table.GetCell(0, 1)->GetText().IsEmpty());
    EXPECT_TRUE(f.table.GetCell(1, 3)->GetText().IsEmpty());
}
