#include <gtest/gtest.h>

#include "MessageAnswers.h"

#include <QDate>
#include <QImage>
#include <QLocale>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/tables/CalendarTableCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/fields/ReplaceWizardFieldGlyph.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "support/RenderedOnWhite.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "tables/CalendarBuilderMultiColumn.h"
#include "tables/CalendarBuilderSquareDaysTop.h"
#include "tables/CalendarDateSelector.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarGetEventsVisitor.h"
#include "tables/CalendarTextVisitor.h"
#include "tables/CalendarsGetYearVisitor.h"
#include "tables/CalendarsSetYearVisitor.h"
#include "tables/UpdateCalendarsCmd.h"

void RegisterTablesClasses();

namespace {

// QDate's weekday (1 Monday) as the calendar's (0 Monday).
int Weekday(const QDate& date)
{
    return date.dayOfWeek() - 1;
}

// The date fields of the cell's story, as "day+1" texts joined by commas.
std::string DatesIn(const Table::CCell* cell)
{
    std::string dates;
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    for (int p = 0; story && p < story->GetParagraphCount(); ++p)
        for (const auto& state : *story->GetParagraph(p))
            if (auto* date = dynamic_cast<const GlyphFieldCalendarDate*>(state.GetGlyph()))
                dates += (dates.empty() ? "" : ",") + date->GetDateText().ToQString().toStdString();
    return dates;
}

std::string TextOf(const Table::CCell* cell)
{
    return cell ? cell->GetText().ToQString().toStdString() : std::string("<none>");
}

// Every cell's designation, text and date fields, row by row.
std::string GridDump(const CalendarTableObject& calendar)
{
    const CTableProxy& table = *calendar.GetTable();
    std::string dump = std::to_string(table.GetColumnCount()) + "x" + std::to_string(table.GetRowCount());
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            dump += "|" + std::to_string(cell->GetDesignation()) + ":" + TextOf(cell) + ":" + DatesIn(cell);
        }
    return dump;
}

struct CalendarSettings
{
    int year = 2024;
    int month = 1;
    int startDay = 0;
    int type = CalendarTableObject::SquareDaysTop;
    bool title = true;
    bool limit = false;
    int dayLen = 1;
};

struct CalendarFixture : DocumentFixture
{
    CalendarFixture() { RegisterTablesClasses(); }

    // A calendar made as the creation tool makes it, outside the document,
    // then added to the first page.
    CalendarTableObject* Make(const CalendarSettings& s)
    {
        auto* calendar = new CalendarTableObject;
        calendar->SetYear(s.year);
        calendar->SetMonth(s.month);
        calendar->SetStartDay(s.startDay);
        calendar->SetCalendarType(s.type);
        calendar->SetShowMonthName(s.title);
        calendar->SetShowYear(s.title);
        calendar->SetLimitToFiveWeeks(s.limit);
        calendar->SetDayLen(s.dayLen);
        calendar->SetSize(calendar->GetDefaultSize());
        calendar->CreateContent(&GetDocument());
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
        return calendar;
    }
};

} // namespace

// The arithmetic agrees with QDate on every month from 1800 to 2400 and
// every start day.
TEST(CalendarDatesTest, AgreesWithQDate)
{
    for (int year = 1800; year <= 2400; ++year)
        for (int month = 0; month < 12; ++month) {
            const QDate first(year, month + 1, 1);
            ASSERT_EQ(CalendarDates::GetDaysInMonth(year, month), first.daysInMonth())
                << year << "/" << month;
            for (int start = 0; start < 7; ++start)
                ASSERT_EQ(CalendarDates::GetFirstWeekday(year, month, start),
                          (Weekday(first) - start + 7) % 7)
                    << year << "/" << month << " from " << start;
        }
}

TEST(CalendarDatesTest, EdgeCases)
{
    struct Row
    {
        const char* what;
        int answer;
        int expected;
    } rows[] = {
        {"1 January 2000 was a Saturday", CalendarDates::GetFirstWeekday(2000, 0, 0), 5},
        {"weeks from Sunday", CalendarDates::GetFirstWeekday(2000, 0, 6), 6},
        {"1900 is no leap year", CalendarDates::GetDaysInMonth(1900, 1), 28},
        {"2000 is one", CalendarDates::GetDaysInMonth(2000, 1), 29},
        {"2008 is one", CalendarDates::GetDaysInMonth(2008, 1), 29},
        {"February 2021 from Monday: four rows", CalendarDates::GetWeekCount(2021, 1, 0, false, 7), 4},
        {"30 days from column 6: six rows", CalendarDates::GetWeekCount(2020, 10, 0, false, 7), 6},
        {"limited to five", CalendarDates::GetWeekCount(2020, 10, 0, true, 7), 5},
        {"a month out of range has no days", CalendarDates::GetDaysInMonth(2020, 12), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.answer, row.expected) << row.what;
    EXPECT_EQ(CalendarDates::GetMonthName(0).ToQString(), QStringLiteral("January"));
    EXPECT_EQ(CalendarDates::GetDayName(6).ToQString(), QStringLiteral("Sunday"));
    EXPECT_TRUE(CalendarDates::GetMonthName(12).IsEmpty());
}

TEST(CalendarFieldTest, DateTexts)
{
    struct Row
    {
        int date;
        bool ordinal;
        const char* text;
    } rows[] = {{0, false, "1"},    {0, true, "1st"}, {21, true, "22nd"}, {30, true, "31st"},
                {11, true, "12th"}, {2, true, "3rd"}, {31, true, "32"}};
    for (const Row& row : rows)
        EXPECT_EQ(GlyphFieldCalendarDate(row.date, row.ordinal).GetDateText().ToQString().toStdString(),
                  row.text);
}

TEST(CalendarFieldTest, FieldsRoundTripAndCompare)
{
    GlyphFieldCalendarEvent holiday(false, CString(u"New Year\nHoliday"));
    auto read = ArchiveObjectRoundTrip<GlyphFieldCalendarEvent>(holiday);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetEventText(), holiday.GetEventText());
    EXPECT_FALSE(read->IsUserEvent());
    GlyphFieldCalendarDate date(21, true);
    auto props = PropertyRoundTrip<GlyphFieldCalendarDate>(date, false);
    ASSERT_TRUE(props);
    EXPECT_EQ(props->GetDate(), 21);
    EXPECT_TRUE(props->IsOrdinal());
}

// Each date cell of the weekdays-top layout shows the day QDate puts there,
// for leap and common Februaries, 31-day months and both locales' first
// weekday.
TEST(CalendarGridTest, SquareDaysTopShowsTheRightDays)
{
    const int monday = QLocale(QLocale::German, QLocale::Germany).firstDayOfWeek() - 1;
    const int sunday = QLocale(QLocale::English, QLocale::UnitedStates).firstDayOfWeek() - 1;
    ASSERT_EQ(monday, 0);
    ASSERT_EQ(sunday, 6);
    struct Row
    {
        int year, month, startDay;
        bool title;
    } rows[] = {{2024, 1, monday, true}, {2024, 1, sunday, true},  {2021, 1, monday, false},
                {2000, 1, sunday, true}, {2020, 10, monday, true}, {1900, 1, monday, false},
                {2026, 11, sunday, true}};
    for (const Row& row : rows) {
        CalendarFixture f;
        CalendarSettings s;
        s.year = row.year;
        s.month = row.month;
        s.startDay = row.startDay;
        s.title = row.title;
        CalendarTableObject* calendar = f.Make(s);
        CTableProxy& table = *calendar->GetTable();
        const int t = row.title ? 1 : 0;
        const QDate first(row.year, row.month + 1, 1);
        const int f0 = (Weekday(first) - row.startDay + 7) % 7;
        const int weeks = (f0 + first.daysInMonth() + 6) / 7;
        SCOPED_TRACE(testing::Message() << row.year << "/" << row.month << " from " << row.startDay);
        ASSERT_EQ(table.GetColumnCount(), 7);
        ASSERT_EQ(table.GetRowCount(), weeks + 1 + t);
        EXPECT_EQ(calendar->HasTitleRow(), row.title);
        if (row.title)
            EXPECT_EQ(TextOf(table.GetCell(0, 0)),
                      (QLocale(QLocale::English).monthName(row.month + 1) + " " + QString::number(row.year))
                          .toStdString());
        for (int i = 0; i < 7; ++i) {
            const int weekday = (row.startDay + i) % 7;
            EXPECT_EQ(TextOf(table.GetCell(i, t)),
                      QLocale(QLocale::English).dayName(weekday + 1).left(1).toStdString());
            const int designation = weekday == 5 ? 4 : weekday == 6 ? 7 : 1;
            EXPECT_EQ(table.GetCell(i, t)->GetDesignation(), designation);
            EXPECT_EQ(table.GetCell(i, t + 1)->GetDesignation(), designation + 1);
        }
        for (int week = 0; week < weeks; ++week)
            for (int i = 0; i < 7; ++i) {
                const QDate day = first.addDays(week * 7 + i - f0);
                const std::string expected = day.month() == first.month() ? std::to_string(day.day()) : "";
                EXPECT_EQ(DatesIn(table.GetCell(i, t + 1 + week)), expected)
                    << "cell " << i << "," << t + 1 + week;
            }
    }
}

// A 31-day month whose 1st falls in the last column folds its 30th and 31st
// into the first week row when limited to five weeks.
TEST(CalendarGridTest, FiveWeekFold)
{
    CalendarFixture f;
    CalendarSettings s;
    s.year = 2026;
    s.month = 2; // 1 March 2026 is a Sunday.
    s.limit = true;
    ASSERT_EQ(CalendarDates::GetFirstWeekday(2026, 2, 0), 6);
    CalendarTableObject* calendar = f.Make(s);
    CTableProxy& table = *calendar->GetTable();
    EXPECT_EQ(table.GetRowCount(), 7);
    EXPECT_EQ(DatesIn(table.GetCell(0, 2)), "30");
    EXPECT_EQ(DatesIn(table.GetCell(1, 2)), "31");
    EXPECT_EQ(DatesIn(table.GetCell(6, 2)), "1");
    int day = -1;
    EXPECT_TRUE(calendar->GetDayOfCell(0, 2, day));
    EXPECT_EQ(day, 29);
    EXPECT_TRUE(calendar->GetDayOfCell(1, 2, day));
    EXPECT_EQ(day, 30);
}

// The other layouts: grid sizes and where each day's date stands.
TEST(CalendarGridTest, DayListAndDaysLeftLayouts)
{
    struct Row
    {
        int type;
        int rows, columns;
        int dateColumn, dateRow; // of the 17th
    } rows[] = {
        // February 2024: starts on a Thursday, 29 days.
        {CalendarTableObject::SquareDaysLeft, 8, 6, 3, 6}, {CalendarTableObject::SingleColumn, 30, 3, 0, 17},
        {CalendarTableObject::TwoColumns, 17, 7, 4, 1},    {CalendarTableObject::ThreeColumns, 12, 11, 4, 6},
        {CalendarTableObject::FourColumns, 9, 15, 8, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CalendarFixture f;
        CalendarSettings s;
        s.type = row.type;
        CalendarTableObject* calendar = f.Make(s);
        CTableProxy& table = *calendar->GetTable();
        ASSERT_EQ(table.GetRowCount(), row.rows);
        ASSERT_EQ(table.GetColumnCount(), row.columns);
        EXPECT_TRUE(calendar->HasTitleRow());
        EXPECT_EQ(DatesIn(table.GetCell(row.dateColumn, row.dateRow)), "17");
    }
}

// Every day of 24 months maps to a cell and back, in every layout.
TEST(CalendarGridTest, CellOfDayAndDayOfCellRoundTrip)
{
    for (int type = 0; type < CalendarTableObject::kTypeCount; ++type)
        for (bool limit : {false, true}) {
            CalendarFixture f;
            CalendarSettings s;
            s.type = type;
            s.limit = limit;
            CalendarTableObject* calendar = f.Make(s);
            for (int m = 0; m < 24; ++m) {
                calendar->SetYear(2023 + m / 12);
                calendar->SetMonth(m % 12);
                calendar->SetStartDay(m % 7);
                const int n = CalendarDates::GetDaysInMonth(calendar->GetYear(), calendar->GetMonth());
                for (int d = 0; d < n; ++d) {
                    int x = -1, y = -1, back = -1;
                    ASSERT_TRUE(calendar->GetCellOfDay(d, x, y));
                    ASSERT_TRUE(calendar->GetDayOfCell(x, y, back)) << type << " " << m << " " << d;
                    EXPECT_EQ(back, d) << "type " << type << " month " << m << " cell " << x << "," << y;
                }
            }
        }
    CalendarTableObject calendar;
    calendar.SetCalendarType(6);
    int x = 0, y = 0;
    EXPECT_FALSE(calendar.GetCellOfDay(0, x, y));
    EXPECT_FALSE(calendar.GetDayOfCell(0, 0, x));
}

TEST(CalendarGridTest, MultiColumnBoundaries)
{
    CalendarTableObject calendar;
    calendar.SetDayLen(0);
    CalendarBuilderMultiColumn builder(&calendar, 2);
    const double expected[] = {9.09, 27.27, 47.73, 52.27, 61.36, 79.55, 100};
    const auto percents = builder.GetBoundaryPercents();
    ASSERT_EQ(percents.size(), std::size(expected));
    for (size_t i = 0; i < percents.size(); ++i)
        EXPECT_NEAR(percents[i], expected[i], 0.01);
}

// A calendar in the document changes month in undoable steps, and undo gives
// the former month back exactly.
TEST(CalendarGridTest, RebuildingIsUndoable)
{
    CalendarFixture f;
    CalendarSettings s;
    CalendarTableObject* calendar = f.Make(s);
    const std::string before = GridDump(*calendar);
    {
        CmdTransaction transaction(&f.GetDocument(), CString());
        calendar->SetMonth(2); // 1 March 2024 was a Friday.
        calendar->Restructure(false);
        calendar->ApplyDesignations();
        calendar->WriteText(true);
    }
    EXPECT_EQ(DatesIn(calendar->GetTable()->GetCell(4, 2)), "1");
    EXPECT_NE(GridDump(*calendar), before);
    ASSERT_TRUE(f.GetDocument().GetCmdStack()->Undo());
    calendar->SetMonth(1);
    EXPECT_EQ(GridDump(*calendar), before);
    EXPECT_EQ(DatesIn(calendar->GetTable()->GetCell(3, 2)), "1");
}

// Both stored forms keep every setting; a month or start day out of range
// is refused by the archive and ignored by the property reader.
TEST(CalendarStoreTest, StoredFormsKeepTheSettings)
{
    CalendarFixture f;
    CalendarSettings s;
    s.type = CalendarTableObject::SquareDaysLeft;
    s.startDay = 6;
    s.limit = true;
    CalendarTableObject* calendar = f.Make(s);
    calendar->SetDayLen(3);
    calendar->SetShowOrdinals(true);
    calendar->SetPublicHolidays(true);
    calendar->SetLcid(1031);
    calendar->SetAutoFormatName(CString(u"Classic"));
    // The property form reads the format's name but does not write it.
    auto check = [&](const CalendarTableObject* read, bool withName = true) {
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetYear(), 2024);
        EXPECT_EQ(read->GetMonth(), 1);
        EXPECT_EQ(read->GetStartDay(), 6);
        EXPECT_EQ(read->GetDayLen(), 3);
        EXPECT_EQ(read->GetCalendarType(), 1);
        EXPECT_TRUE(read->GetShowOrdinals());
        EXPECT_TRUE(read->GetPublicHolidays());
        EXPECT_FALSE(read->GetPersonalEvents());
        EXPECT_TRUE(read->GetLimitToFiveWeeks());
        EXPECT_EQ(read->GetLcid(), DWORD(1031));
        EXPECT_EQ(read->GetAutoFormatName(), withName ? CString(u"Classic") : CString());
    };
    CDocument* document = &f.GetDocument();
    auto archived = [&] {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(calendar); }, document);
        return ArchiveReadObject<CalendarTableObject>(bytes, document);
    };
    check(archived().get());
    check(PropertyRoundTrip<CalendarTableObject>(*calendar, false).get(), false);

    CalendarTableObject* clone = static_cast<CalendarTableObject*>(calendar->Clone());
    check(clone);
    delete clone;

    for (auto [month, startDay] : {std::pair{12, 0}, std::pair{-1, 0}, std::pair{0, 7}}) {
        calendar->SetMonth(month);
        calendar->SetStartDay(startDay);
        EXPECT_EQ(ArchiveCause([&] { archived(); }), CArchiveException::badIndex) << month << " " << startDay;
        auto props = PropertyRoundTrip<CalendarTableObject>(*calendar, false);
        ASSERT_TRUE(props);
        EXPECT_GE(props->GetMonth(), 0);
        EXPECT_LT(props->GetMonth(), 12);
        EXPECT_GE(props->GetStartDay(), 0);
        EXPECT_LT(props->GetStartDay(), 7);
    }
    calendar->SetMonth(1);
    calendar->SetStartDay(6);
}

// A calendar stored before its cell styles were keyed (schema 3): six
// styles in a row, each as its fill, transparency and two attribute sets,
// then each one's vertical alignment. What later schemas added keeps the
// defaults of a new calendar.
TEST(CalendarStoreTest, ASchemaThreeCalendarReadsItsSixStylesInARow)
{
    CalendarFixture f;
    CalendarTableObject* calendar = f.Make(CalendarSettings());
    const int aligns[6] = {0, 1, 2, 2, 1, 0};
    const QByteArray bytes = ArchiveBytes(
        [&](CArchive& ar) {
            ar.WriteClass(RUNTIME_CLASS(CalendarTableObject));
            ar.MapObject(calendar);
            int schema = 3;
            VCFF::SerializeSchema(ar, schema);
            calendar->TableObject::Serialize(ar);
            int month = 4, year = 1999, startDay = 2, dayLen = 3, type = CalendarTableObject::SquareDaysLeft;
            bool room = false, monthName = false, ordinals = true;
            CString format(u"Classic");
            VCFF::SerializeAsDWord(ar, month);
            VCFF::SerializeAsDWord(ar, year);
            VCFF::SerializeAsDWord(ar, startDay);
            VCFF::SerializeAsDWord(ar, dayLen);
            VCFF::SerializeAsBool(ar, room);
            VCFF::SerializeAsBool(ar, monthName);
            VCFF::Serialize(ar, format);
            VCFF::SerializeAsDWord(ar, type);
            VCFF::SerializeAsBool(ar, ordinals);
            // Each fill an object of its own: the archive knows objects by
            // their address.
            std::vector<std::unique_ptr<VorelGDI::CFillSolid>> fills;
            for (int key = 0; key < 6; ++key) {
                fills.push_back(std::make_unique<VorelGDI::CFillSolid>(DWORD(0x101010 * (key + 1))));
                ar.WriteObject(fills.back().get());
                ar.WriteObject(nullptr);
                ar.WriteObject(nullptr);
                ar.WriteObject(nullptr);
            }
            for (int align : aligns)
                VCFF::SerializeAsDWord(ar, align);
        },
        &f.GetDocument());
    const auto read = ArchiveReadObject<CalendarTableObject>(bytes, &f.GetDocument());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetMonth(), 4);
    EXPECT_EQ(read->GetYear(), 1999);
    EXPECT_EQ(read->GetStartDay(), 2);
    EXPECT_EQ(read->GetDayLen(), 3);
    EXPECT_FALSE(read->GetRoomForText());
    EXPECT_FALSE(read->GetShowMonthName());
    EXPECT_EQ(read->GetAutoFormatName(), CString(u"Classic"));
    EXPECT_EQ(read->GetCalendarType(), CalendarTableObject::SquareDaysLeft);
    EXPECT_TRUE(read->GetShowOrdinals());
    const CalendarTableObject fresh;
    EXPECT_EQ(read->GetShowYear(), fresh.GetShowYear());
    EXPECT_EQ(read->GetPublicHolidays(), fresh.GetPublicHolidays());
    EXPECT_EQ(read->GetPersonalEvents(), fresh.GetPersonalEvents());
    EXPECT_EQ(read->GetLimitToFiveWeeks(), fresh.GetLimitToFiveWeeks());
    EXPECT_EQ(read->GetLcid(), fresh.GetLcid());
    ASSERT_EQ(read->GetAutoFormats().size(), 6u);
    for (int key = 0; key < 6; ++key) {
        SCOPED_TRACE(key);
        const auto found = read->GetAutoFormats().find(key);
        ASSERT_NE(found, read->GetAutoFormats().end());
        const CalendarAutoFormat& style = *found->second;
        ASSERT_TRUE(style.GetFill());
        EXPECT_TRUE(*style.GetFill() == VorelGDI::CFillSolid(DWORD(0x101010 * (key + 1))));
        EXPECT_FALSE(style.GetTrans());
        EXPECT_FALSE(style.GetGlyphAtts());
        CalendarAutoFormat aligned;
        aligned.SetStoredVAlign(&aligns[key]);
        EXPECT_TRUE(style.IsVAlignValid());
        EXPECT_EQ(style.GetVAlign(), aligned.GetVAlign());
    }
    // Stored again, it takes the current schema and keeps its styles.
    const QByteArray again = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(read.get()); }, &f.GetDocument());
    const auto back = ArchiveReadObject<CalendarTableObject>(again, &f.GetDocument());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAutoFormats().size(), 6u);
    EXPECT_EQ(back->GetMonth(), 4);
}

TEST(CalendarStoreTest, AutoFormatDefaults)
{
    CalendarAutoFormat format;
    auto read = PropertyRoundTrip<CalendarAutoFormat>(format, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetVAlign(), Story::VAlign::Center);
    EXPECT_FALSE(read->IsVAlignValid());
    CalendarAutoFormat copy(format);
    EXPECT_FALSE(copy.GetFill() || copy.GetTrans() || copy.GetGlyphAtts() || copy.GetParaAtts());
    int align = 0;
    format.SetStoredVAlign(&align);
    auto archived = ArchiveObjectRoundTrip<CalendarAutoFormat>(format);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetVAlign(), Story::VAlign::Top);
    EXPECT_TRUE(archived->IsVAlignValid());
}

// A calendar outside any document builds directly, with nothing recorded.
TEST(CalendarGridTest, BuildsWithoutADocument)
{
    RegisterTablesClasses();
    CalendarTableObject calendar;
    calendar.SetYear(2024);
    calendar.SetMonth(1);
    calendar.SetSize(calendar.GetDefaultSize());
    calendar.CreateContent(nullptr);
    ASSERT_EQ(calendar.GetTable()->GetRowCount(), 7);
    EXPECT_EQ(DatesIn(calendar.GetTable()->GetCell(3, 2)), "1");
    EXPECT_EQ(DatesIn(calendar.GetTable()->GetCell(3, 6)), "29");
}

// Events go into the day's cell as fields after the date; writing them
// again replaces them, and no texts remove them.
TEST(CalendarEventsTest, SetDayEventsReplacesTheDaysEvents)
{
    CalendarFixture f;
    CalendarSettings s;
    CalendarTableObject* calendar = f.Make(s);
    CalendarBuilderSquareDaysTop builder(calendar);
    Table::CCell* cell = calendar->GetTable()->GetCell(3, 2); // 1 February 2024
    auto events = [&] {
        std::string texts;
        Story::CStory* story = cell->GetStory();
        for (int p = 0; p < story->GetParagraphCount(); ++p)
            for (const auto& state : *story->GetParagraph(p))
                if (auto* event = dynamic_cast<const GlyphFieldCalendarEvent*>(state.GetGlyph()))
                    texts += event->GetEventText().ToQString().toStdString() +
                             (event->IsUserEvent() ? "*" : "") + ";";
        return texts;
    };
    EXPECT_GT(builder.SetDayEvents(0, {CString(u"Holiday\r\nTwo lines")}, {CString(u"Mine")}, 0), 0);
    EXPECT_EQ(events(), "Holiday\nTwo lines;Mine*;");
    EXPECT_EQ(DatesIn(cell), "1");
    EXPECT_EQ(cell->GetStory()->GetParagraphCount(), 3);
    EXPECT_GT(builder.SetDayEvents(0, {}, {CString(u"Other")}, 8000), 0);
    EXPECT_EQ(events(), "Other*;");
    EXPECT_EQ(builder.SetDayEvents(0, {}, {}, 0), 0);
    EXPECT_EQ(events(), "");
    EXPECT_EQ(DatesIn(cell), "1");
    EXPECT_EQ(cell->GetStory()->GetParagraphCount(), 1) << "the paragraph ends go with the events";
    CalendarDateSelector dates;
    EXPECT_FALSE(dates.Select(cell).IsEmpty());
}

namespace {

// The event fields of the cell: "text" for a holiday, "text*" for a
// personal event, each with its size, joined by semicolons.
std::string EventsIn(const Table::CCell* cell, std::vector<int>* sizes = nullptr)
{
    std::string texts;
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    for (int p = 0; story && p < story->GetParagraphCount(); ++p)
        for (const auto& state : *story->GetParagraph(p))
            if (auto* event = dynamic_cast<const GlyphFieldCalendarEvent*>(state.GetGlyph())) {
                texts += event->GetEventText().ToQString().toStdString() + (event->IsUserEvent() ? "*" : "") + ";";
                if (sizes && state.GetAtts())
                    sizes->push_back(state.GetAtts()->Get(Story::GlyphInt::Size));
            }
    return texts;
}

CalendarEvent* Event(const QDate& date, const char16_t* text, bool yearly, const char16_t* codes = u"")
{
    auto* event = new CalendarEvent;
    event->SetDate(CalendarEvent::MakeDate(date));
    event->SetText(CString(text));
    event->SetYearly(yearly);
    event->SetCountryCodes(CString(codes));
    return event;
}

// The day each cell shows, with its events, for every cell that has some.
std::string DaysWithEvents(const CalendarTableObject& calendar)
{
    std::string found;
    const CTableProxy& table = *calendar.GetTable();
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            const std::string events = EventsIn(table.GetCell(x, y));
            if (events.empty())
                continue;
            int day = -1;
            calendar.GetDayOfCell(x, y, day);
            found += std::to_string(day + 1) + "=" + events + " ";
        }
    return found;
}

} // namespace

// Holidays and personal events land in the days QDate gives them, across
// layouts, first weekdays, leap and common Februaries and 31-day months;
// all event texts of a calendar share the smallest size; events no longer
// in the store leave their days.
TEST(CalendarTextVisitorTest, WritesEventsIntoTheirDays)
{
    CalendarEventManager store;
    // Yearly on the 29th of February, the last Monday of May (a weekday
    // rule), and on the 31st of every month it names: March, once.
    store.AddEvent(Event(QDate(2000, 2, 29), u"Leap", true));
    CalendarEvent* lastMonday = Event(QDate(2000, 5, 29), u"Last Monday", true);
    lastMonday->SetLiteral(0);
    store.AddEvent(lastMonday);
    store.AddEvent(Event(QDate(2024, 3, 31), u"Once", false));
    store.AddEvent(Event(QDate(2000, 3, 1), u"Elsewhere", true, u"1031"));
    struct Case
    {
        int year, month, startDay, type;
        const char* expected;
    } cases[] = {
        {2024, 1, 0, CalendarTableObject::SquareDaysTop, "29=Leap*; "},
        {2023, 1, 6, CalendarTableObject::SquareDaysTop, ""},
        {2024, 1, 6, CalendarTableObject::SquareDaysLeft, "29=Leap*; "},
        {2024, 2, 0, CalendarTableObject::SquareDaysTop, "31=Once*; "},
        {2025, 2, 0, CalendarTableObject::SingleColumn, ""},
        {2024, 4, 0, CalendarTableObject::SquareDaysTop, "27=Last Monday*; "},
        {2025, 4, 6, CalendarTableObject::TwoColumns, "26=Last Monday*; "},
        {2026, 4, 0, CalendarTableObject::FourColumns, "25=Last Monday*; "},
        {2024, 2, 0, CalendarTableObject::ThreeColumns, "31=Once*; "},
    };
    for (const Case& c : cases) {
        CalendarFixture f;
        CalendarSettings s;
        s.year = c.year;
        s.month = c.month;
        s.startDay = c.startDay;
        s.type = c.type;
        CalendarTableObject* calendar = f.Make(s);
        CalendarTextVisitor(true, true, 2057, &store).Run(calendar);
        EXPECT_EQ(DaysWithEvents(*calendar), c.expected) << c.year << "-" << c.month + 1 << " type " << c.type;
        if (c.type <= CalendarTableObject::SquareDaysLeft && *c.expected) {
            // The event sits in the cell whose date field shows that day.
            int day = std::atoi(c.expected) - 1, x = 0, y = 0;
            ASSERT_TRUE(calendar->GetCellOfDay(day, x, y));
            EXPECT_EQ(DatesIn(calendar->GetTable()->GetCell(x, y)), std::to_string(day + 1));
        }
    }

    // Several days: one size for all, and a region's own holidays only.
    CalendarEventManager month;
    month.AddEvent(Event(QDate(2024, 3, 4), u"Short", false));
    month.AddEvent(Event(QDate(2024, 3, 5), u"A much longer text that needs a smaller size to fit the day", false));
    month.AddEvent(Event(QDate(2024, 3, 6), u"Regional", false, u"1031"));
    CalendarFixture f;
    CalendarSettings s;
    s.month = 2;
    CalendarTableObject* calendar = f.Make(s);
    CalendarTextVisitor(false, true, 2057, &month).Run(calendar);
    EXPECT_EQ(DaysWithEvents(*calendar),
              "4=Short*; 5=A much longer text that needs a smaller size to fit the day*; ");
    std::vector<int> sizes;
    for (int day : {3, 4}) {
        int x = 0, y = 0;
        ASSERT_TRUE(calendar->GetCellOfDay(day, x, y));
        EventsIn(calendar->GetTable()->GetCell(x, y), &sizes);
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_GT(sizes[0], 0);
    CalendarTextVisitor(false, true, 1031, &month).Run(calendar);
    EXPECT_NE(DaysWithEvents(*calendar).find("6=Regional*;"), std::string::npos);
    // Holidays only now: the personal events leave.
    CalendarTextVisitor(true, false, 2057, &month).Run(calendar);
    EXPECT_EQ(DaysWithEvents(*calendar), "");
}

// A calendar of the size a click makes shows a personal event: the day
// with the event draws differently from the same calendar without it, and
// the event's text is not fitted down to nothing.
TEST(CalendarTextVisitorTest, AnEventShowsInAClickSizedCalendar)
{
    CalendarEventManager store;
    store.AddEvent(Event(QDate(2024, 2, 14), u"Road party", false));
    auto draw = [](CalendarTableObject* calendar) {
        const CSize size = calendar->GetSize();
        return RenderedOnWhite(*calendar, size.cx / 750 + 4, size.cy / 750 + 4,
                               calendar->GetLocalTransform());
    };
    CalendarFixture f;
    CalendarSettings s;
    CalendarTableObject* plain = f.Make(s);
    CalendarTableObject* withEvent = f.Make(s);
    CalendarTextVisitor(false, true, 2057, &store).Run(withEvent);
    int x = 0, y = 0;
    ASSERT_TRUE(withEvent->GetCellOfDay(13, x, y));
    std::vector<int> sizes;
    EXPECT_EQ(EventsIn(withEvent->GetTable()->GetCell(x, y), &sizes), "Road party*;");
    EXPECT_EQ(DatesIn(withEvent->GetTable()->GetCell(x, y)), "14");
    ASSERT_EQ(sizes.size(), 1u);
    // A point is 1000 units; below two points nothing readable is drawn.
    EXPECT_GE(sizes[0], 2000) << "the event's size";
    const QImage a = draw(plain), b = draw(withEvent);
    ASSERT_EQ(a.size(), b.size());
    // The day keeps its date and gains the event: pixels change, not a day
    // drawn as before (a cell shown from its layout before the event came).
    // The event's letters are a few pixels high here, so how dark they come
    // out depends on where its line falls; that they are drawn does not.
    int changed = 0;
    for (int py = 0; py < a.height(); ++py)
        for (int px = 0; px < a.width(); ++px)
            changed += a.pixel(px, py) != b.pixel(px, py) ? 1 : 0;
    EXPECT_GT(changed, 30) << "the event draws beside the date";
}

// The personal events written into a document come back dated on their
// days and marked as the document's; holidays do not; duplicates drop.
TEST(CalendarTextVisitorTest, EventsReadBackFromTheDocument)
{
    CalendarEventManager written;
    written.AddEvent(Event(QDate(2024, 2, 14), u"Two\r\nlines", false));
    CalendarFixture f;
    CalendarSettings s;
    CalendarTableObject* calendar = f.Make(s);
    CalendarTextVisitor(false, true, 2057, &written).Run(calendar);
    CalendarBuilderSquareDaysTop builder(calendar);
    builder.SetDayEvents(0, {CString(u"Holiday")}, {CString(u"Mine")}, 0);

    CalendarEventManager store;
    store.ImportFromDocument(&f.GetDocument());
    store.ImportFromDocument(&f.GetDocument());
    std::vector<CalendarEvent*> events;
    store.GetUserEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(CalendarEvent::ToQDate(events[0]->GetDate()), QDate(2024, 2, 1));
    EXPECT_EQ(events[0]->GetText(), CString(u"Mine"));
    EXPECT_EQ(CalendarEvent::ToQDate(events[1]->GetDate()), QDate(2024, 2, 14));
    EXPECT_EQ(events[1]->GetText(), CString(u"Two\r\nlines"));
    EXPECT_EQ(events[1]->GetSource(), CalendarEvent::Document);
}

// The year visitors: the most common year, and a move that keeps the
// calendars' distance, undone as one step.
TEST(CalendarYearVisitorTest, MovesEveryCalendarByTheBaseYear)
{
    CalendarFixture f;
    std::vector<CalendarTableObject*> calendars;
    for (int year : {2009, 2010, 2009, 2010, 2009}) {
        CalendarSettings s;
        s.year = year;
        calendars.push_back(f.Make(s));
    }
    CalendarsGetYearVisitor years;
    years.VisitDocument(&f.GetDocument());
    EXPECT_EQ(years.GetCount(), 5);
    EXPECT_EQ(years.GetMostCommonYear(), 2009);
    EXPECT_EQ(CalendarsGetYearVisitor().GetMostCommonYear(), 0);

    const std::string before = GridDump(*calendars[1]);
    {
        CalendarsSetYearVisitor move(2009, 2012, false, false);
        move.VisitDocument(&f.GetDocument());
        EXPECT_EQ(move.GetProgress().GetRange(), 5);
        EXPECT_EQ(move.GetProgress().GetPosition(), 5);
    }
    for (size_t i = 0; i < calendars.size(); ++i)
        EXPECT_EQ(calendars[i]->GetYear(), i % 2 ? 2013 : 2012);
    // 1 February 2013 was a Friday.
    int x = 0, y = 0;
    ASSERT_TRUE(calendars[1]->GetCellOfDay(0, x, y));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(DatesIn(calendars[1]->GetTable()->GetCell(x, y)), "1");
    ASSERT_TRUE(f.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(calendars[1]->GetYear(), 2010);
    EXPECT_EQ(GridDump(*calendars[1]), before);
}

namespace {

// A text frame on the first page whose text ends in a "Calendar Year"
// wizard field (the name in another case) and a field of another name.
struct YearFields
{
    explicit YearFields(DornelDoc& document)
    {
        frame = new Frame;
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        frame->SetSize(CSize(200000, 50000));
        frame->SetText(CString(u"Year "));
        document.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(frame, true);
        Story::CStory* story = frame->GetStory(0);
        std::vector<Kernel::CPtr<const Story::CGlyph>> glyphs;
        year = new GlyphFieldWizardString(CString(u"calendar year"), CString(u"2005"));
        other = new GlyphFieldWizardString(CString(u"Your name"), CString(u"Ada"));
        glyphs.emplace_back(year);
        glyphs.emplace_back(other);
        Story::CSelection end(story->GetLast(), story->GetLast());
        end.SetCaretToLast();
        end.SetLayout(frame->GetLayout(0));
        Kernel::CPtr<Story::CCmd>(new Story::CCmdInsertGlyphs(std::move(glyphs), false))->Do(&end);
    }
    // The fields as the story holds them now.
    std::string Values() const
    {
        std::string values;
        Story::CStory* story = frame->GetStory(0);
        for (int p = 0; p < story->GetParagraphCount(); ++p)
            for (const auto& state : *story->GetParagraph(p))
                if (auto* field = dynamic_cast<const GlyphFieldWizardString*>(state.GetGlyph()))
                    values += field->GetValue().ToQString().toStdString() + ";";
        return values;
    }
    Frame* frame = nullptr;
    GlyphFieldWizardString* year = nullptr;
    GlyphFieldWizardString* other = nullptr;
};

} // namespace

// Calendars of 2005 (two) and 2006 moved to 2010 become 2010 and 2011 in
// one step with the "Calendar Year" fields; undo gives every year back and
// the fields the old year; the re-apply question is asked once.
TEST(CalendarUpdateCmdTest, YearsMoveTogetherAndUndo)
{
    CalendarFixture f;
    MessageAnswers answers(IDNO);
    CalendarSettings s;
    s.year = 2005;
    CalendarTableObject* a = f.Make(s);
    CalendarTableObject* b = f.Make(s);
    s.year = 2006;
    CalendarTableObject* c = f.Make(s);
    YearFields fields(f.GetDocument());
    VCCmdStack& stack = *f.GetDocument().GetCmdStack();
    const int steps = stack.UndoSize();
    {
        CmdTransaction transaction(&f.GetDocument(), CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new UpdateCalendarsCmd(&f.GetDocument(), 2010, false, false, 2057, true, true)));
    }
    EXPECT_EQ(stack.UndoSize(), steps + 1) << "one step";
    EXPECT_EQ(a->GetYear(), 2010);
    EXPECT_EQ(b->GetYear(), 2010);
    EXPECT_EQ(c->GetYear(), 2011);
    EXPECT_EQ(answers.asked, std::vector<UINT>{4822}) << "asked once";
    EXPECT_EQ(fields.Values(), "2010;Ada;");
    EXPECT_EQ(stack.GetUndoDescription(0, 100).ToQString(), QStringLiteral("Update Calendars"));
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(a->GetYear(), 2005);
    EXPECT_EQ(c->GetYear(), 2006);
    EXPECT_EQ(fields.Values(), "2005;Ada;");
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(c->GetYear(), 2011);
    EXPECT_EQ(fields.Values(), "2010;Ada;");
    EXPECT_EQ(answers.asked.size(), 1u) << "undo and redo replay the rebuilds without asking";
}

// Without calendars the old year is 0: the fields take the new year, and
// undo writes "0".
TEST(CalendarUpdateCmdTest, ADocumentWithoutCalendarsOnlySetsTheFields)
{
    CalendarFixture f;
    YearFields fields(f.GetDocument());
    UpdateCalendarsYearsCmd command(&f.GetDocument(), 2030, false, false);
    command.Redo();
    EXPECT_EQ(command.GetOldYear(), 0);
    EXPECT_EQ(fields.Values(), "2030;Ada;");
    command.Undo();
    EXPECT_EQ(fields.Values(), "0;Ada;");
    // An empty value changes no field.
    ReplaceWizardFieldGlyph replace;
    replace.ReplaceAll(f.GetDocument(), CString(u"CALENDAR YEAR"), CString());
    EXPECT_EQ(fields.Values(), "0;Ada;");
    EXPECT_EQ(replace.GetMatchStart().GetStory(), fields.frame->GetStory(0)) << "the match is kept";
}

// The events command writes the store's events into every calendar, in
// the step that runs it.
TEST(CalendarUpdateCmdTest, EventsAreWrittenIntoEveryCalendar)
{
    CalendarFixture f;
    CalendarSettings s;
    CalendarTableObject* calendar = f.Make(s);
    CalendarEventManager& store = GetCalendarEventManager();
    CalendarEvent* event = Event(QDate(2024, 2, 20), u"Update party", false);
    ASSERT_TRUE(store.AddEvent(event));
    {
        CmdTransaction transaction(&f.GetDocument(), CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new UpdateCalendarsEventsCmd(&f.GetDocument(), false, true, 2057)));
    }
    EXPECT_EQ(DaysWithEvents(*calendar), "20=Update party*; ");
    store.RemoveEvent(event);
    delete event;
    ASSERT_TRUE(f.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(DaysWithEvents(*calendar), "") << "undo takes the events out again";
}

// The title's size is fitted to its row, merged across every column: in
// each layout it is wider than one column and stays inside its row, and
// over the week it is larger than the day names.
TEST(CalendarGridTest, TheTitleFitsTheWidthOfItsMergedRow)
{
    const auto sizeOf = [](const Table::CCell* cell) {
        Story::CStory* story = cell ? cell->GetStory() : nullptr;
        if (!story || story->GetParagraphCount() == 0)
            return 0;
        for (const auto& state : *story->GetParagraph(0))
            if (state.GetAtts())
                return int(state.GetAtts()->Get(Story::GlyphInt::Size));
        return 0;
    };
    for (int type = CalendarTableObject::SquareDaysTop; type <= CalendarTableObject::FourColumns; ++type) {
        SCOPED_TRACE(type);
        CalendarFixture f;
        CalendarSettings s;
        s.type = type;
        CalendarTableObject* calendar = f.Make(s);
        CTableProxy& table = *calendar->GetTable();
        const Table::CCell* title = table.GetCell(0, 0);
        ASSERT_TRUE(title);
        ASSERT_EQ(title->GetBrokenBBox().Width(), table.GetBBox().Width()) << "the title row is one merged cell";
        const int titleSize = sizeOf(title);
        EXPECT_FALSE(title->GetLayout()->IsOverflowed());
        if (type == CalendarTableObject::SquareDaysTop)
            EXPECT_GT(titleSize, sizeOf(table.GetCell(0, 1))) << "the title is larger than the day names";
        const int h = calendar->GetSize().cy / table.GetRowCount();
        const int w = calendar->GetSize().cx / table.GetColumnCount();
        EXPECT_GT(titleSize, std::min(h, w) * 7 / 10 / 2) << "at least half its starting size";
    }
}

namespace {

// Where each cell's text sits: the baseline of its first line.
int Baseline(const Table::CCell* cell)
{
    auto composed = cell && cell->GetColumn() ? cell->GetColumn()->GetComposed() : nullptr;
    return composed && !composed->lines.empty() ? composed->lines[0].GetBaseline() : -1;
}

// Every cell's dates and baseline, row by row.
std::string Placements(const CalendarTableObject& calendar)
{
    const CTableProxy& table = *calendar.GetTable();
    std::string dump;
    for (int y = 0; y < table.GetRowCount(); ++y) {
        dump += "\n";
        for (int x = 0; x < table.GetColumnCount(); ++x)
            dump += " " + DatesIn(table.GetCell(x, y)) + "@" + std::to_string(Baseline(table.GetCell(x, y)));
    }
    return dump;
}

// The baselines the dates sit on, each once.
std::set<int> DateBaselines(const CalendarTableObject& calendar)
{
    const CTableProxy& table = *calendar.GetTable();
    std::set<int> baselines;
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x)
            if (!DatesIn(table.GetCell(x, y)).empty())
                baselines.insert(Baseline(table.GetCell(x, y)));
    return baselines;
}

} // namespace

// A calendar changed to another month through its edit command shows all
// its dates on one baseline, whether a date's cell was empty or filled
// before and whether the format is reapplied; with as many weeks as before
// it looks just as a calendar made for the new month.
TEST(CalendarGridTest, AChangedMonthPlacesItsDatesAsAFreshCalendar)
{
    struct Row
    {
        const char* what;
        int year, from, to;
        bool reapply;
    };
    const Row rows[] = {
        {"five weeks to five, the first week's empty cells filled", 2027, 0, 2, true},
        {"the same without reapplying the format", 2027, 0, 2, false},
        {"a week fewer", 2027, 0, 1, true},
        {"a week more", 2021, 1, 2, true},
        {"six weeks from four", 2027, 1, 4, true},
        {"back from six weeks to five", 2027, 4, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CalendarFixture f;
        CalendarSettings s;
        s.year = row.year;
        s.month = row.from;
        CalendarTableObject* calendar = f.Make(s);
        const int rowsBefore = calendar->GetTable()->GetRowCount();
        Selection selection(&f.GetDocument(), calendar);
        Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(&f.GetDocument()));
        command->SetMonth(row.to);
        {
            CmdTransaction transaction(&f.GetDocument(), CString());
            CalendarTableCmd::ExecuteAndRebuild(command, &selection, transaction, false, row.reapply);
        }
        EXPECT_EQ(DateBaselines(*calendar).size(), 1u) << Placements(*calendar);
        s.month = row.to;
        CalendarFixture fresh;
        const CalendarTableObject* made = fresh.Make(s);
        if (made->GetTable()->GetRowCount() == rowsBefore)
            EXPECT_EQ(Placements(*calendar), Placements(*made));
    }
}


namespace {

// The sizes of every date field of the calendar, each once.
std::set<int> DateSizes(const CalendarTableObject& calendar)
{
    std::set<int> sizes;
    const CTableProxy& table = *calendar.GetTable();
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            Story::CStory* story = table.GetCell(x, y)->GetStory();
            for (int p = 0; story && p < story->GetParagraphCount(); ++p)
                for (const auto& state : *story->GetParagraph(p))
                    if (dynamic_cast<const GlyphFieldCalendarDate*>(state.GetGlyph()) && state.GetAtts())
                        sizes.insert(state.GetAtts()->Get(Story::GlyphInt::Size));
        }
    return sizes;
}

} // namespace

// A calendar in the program's calendar format moved to a month that needs
// more weeks, the user declining to reapply the format: the added weeks'
// dates take the size the calendar's dates have, not the size of a new
// table's text, and Undo and Redo keep it so.
TEST(CalendarGridTest, AWeekAddedWithoutReapplyingTheFormatKeepsTheDatesSize)
{
    struct Row
    {
        const char* what;
        int type, year, from, to, added;
    };
    const Row rows[] = {
        {"four weeks to five", CalendarTableObject::SquareDaysTop, 2021, 1, 2, 1},
        {"four weeks to six", CalendarTableObject::SquareDaysTop, 2027, 1, 4, 2},
        {"five weeks to six", CalendarTableObject::SquareDaysTop, 2027, 0, 4, 1},
        {"a week's column more, weekdays down the left", CalendarTableObject::SquareDaysLeft, 2021, 1, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CalendarFixture f;
        const Table::TableFormat* format = f.GetDocument().GetTableFormats()->GetDefaultFormat(true);
        ASSERT_TRUE(format && format->IsCalendarFormat() && format->IsProtected());
        auto* calendar = new CalendarTableObject;
        calendar->SetCalendarType(row.type);
        calendar->SetYear(row.year);
        calendar->SetMonth(row.from);
        calendar->SetTableFormat(format, true);
        calendar->SetSize(calendar->GetDefaultSize());
        calendar->CreateContent(&f.GetDocument());
        f.GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
        const std::set<int> before = DateSizes(*calendar);
        ASSERT_EQ(before.size(), 1u);
        // A week is a row, or a column with the weekdays down the left.
        const auto weeks = [&] {
            const CTableProxy& table = *calendar->GetTable();
            return row.type == CalendarTableObject::SquareDaysLeft ? table.GetColumnCount() : table.GetRowCount();
        };
        const int weeksBefore = weeks();
        Selection selection(&f.GetDocument(), calendar);
        Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(&f.GetDocument()));
        command->SetMonth(row.to);
        {
            CmdTransaction transaction(&f.GetDocument(), CString());
            CalendarTableCmd::ExecuteAndRebuild(command, &selection, transaction, false, false);
        }
        ASSERT_EQ(weeks(), weeksBefore + row.added) << "the month needs more weeks";
        EXPECT_EQ(DateSizes(*calendar), before);
        f.GetDocument().GetCmdStack()->Undo();
        EXPECT_EQ(weeks(), weeksBefore);
        EXPECT_EQ(DateSizes(*calendar), before);
        f.GetDocument().GetCmdStack()->Redo();
        EXPECT_EQ(weeks(), weeksBefore + row.added);
        EXPECT_EQ(DateSizes(*calendar), before);
    }
}
