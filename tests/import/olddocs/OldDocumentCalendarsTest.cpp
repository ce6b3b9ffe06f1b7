/*
 * Builds old calendar records in memory, passes them to COldDocuments::AddCalendar and checks the
 * CalendarObject that results. The fixture begins a document and sets one page before a test runs,
 * since a calendar is placed on a page. CalendarRecord fills a complete record, and the tests then
 * overwrite single offsets, so a difference in the result comes from the field under test. Results
 * are fetched back through FindObject with the id given to AddCalendar, and the last test also
 * sends the document through a reopen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "model/Spread.h"
#include "model/pictures/CalendarObject.h"
#include "model/settings/CalendarData.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"

namespace {

// A calendar record one inch square with the fill's colour reference: -1
// for none.
OldRecord CalendarRecord(const CString& style, std::int32_t fill = -1)
{
    // Sizes stand at 8 and 12, the shade at 16 and the fill reference at 20. The year is at 38,
    // the month at 46, the first day of the week at 50 and the day length at 54. Other tests
    // overwrite these offsets, so a value moved here must move there too.
    OldRecord record;
    record.SetInt32(8, 1440).SetInt32(12, 1440);
    record.SetInt32(16, 0).SetInt32(20, fill);
    record.SetInt32(38, 2027).SetInt32(46, 4).SetInt32(50, 1).SetInt32(54, 3).SetInt32(58, 1);
    record.SetInt32(62, 1);
    record.SetText(586, 32, CString(u"Georgia")).SetText(618, 32, CString()).SetText(650, 32, CString(u"Verdana"));
    // The colours all differ, so two swapped offsets would show. The record's order is day, month,
    // dates, lines, background, which is not the order in which the first test reads them.
    record.SetInt32(682, 0x0000FF).SetInt32(686, 0x00FF00).SetInt32(690, 0xFF0000).SetInt32(694, 0x112233);
    record.SetInt32(698, 0x445566).SetInt32(702, 0);
    record.SetText(710, 260, style);
    return record;
}

// Google Test builds a new fixture for each test, so ids may start from 1 again without meeting an
// earlier test's calendars.
class OldCalendars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(1));
    }

    ScopedRegistryFiles registry;
    DornelDoc document;
    // Members are built in the order they are declared, so the document must stay above the
    // importer that is constructed from it.
    COldDocuments importer{document};
};

} // namespace

TEST_F(OldCalendars, AStyleTheProgramLacksIsBuiltFromTheRecord)
{
    ASSERT_EQ(importer.AddCalendar(1, 1, CalendarRecord(CString(u"Harbour nights"))), 1);
    auto* calendar = dynamic_cast<CalendarObject*>(importer.FindObject(1));
    ASSERT_NE(calendar, nullptr);
    const CalendarData& style = calendar->GetStyle();
    EXPECT_EQ(style.GetStyleName(), CString(u"Harbour nights"));
    EXPECT_EQ(style.GetBackgroundStyle(), 1);
    EXPECT_EQ(style.GetMonthColour().GetRGB(), 0x00FF00u);
    EXPECT_EQ(style.GetDayColour().GetRGB(), 0x0000FFu);
    EXPECT_EQ(style.GetDatesColour().GetRGB(), 0xFF0000u);
    EXPECT_EQ(style.GetLineColour().GetRGB(), 0x112233u);
    EXPECT_EQ(style.GetBkColour().GetRGB(), 0x445566u);
    EXPECT_EQ(style.GetMonthFont(), CString(u"Georgia"));
    EXPECT_EQ(style.GetDatesFont(), CString(u"Verdana"));
    EXPECT_FALSE(style.GetWantLines());
    EXPECT_EQ(calendar->GetMonth(), 4);
    EXPECT_EQ(calendar->GetYear(), 2027);
    EXPECT_EQ(calendar->GetStartDay(), 1);
    EXPECT_EQ(calendar->GetDayLength(), 3);
    EXPECT_TRUE(calendar->GetRoomForText());
    // 1440 old units are one inch and become 72000, which is 50 new units to the old one.
    EXPECT_EQ(calendar->GetSize(), CSize(72000, 72000));
    ASSERT_NE(calendar->GetLineStyle(), nullptr);
    EXPECT_EQ(calendar->GetLineStyle()->GetWidth(), 100);
    // The document has one page, so page 9 has no place for a calendar and the call returns 0
    // instead of 1.
    EXPECT_EQ(importer.AddCalendar(9, 2, CalendarRecord(CString(u"Harbour nights"))), 0);
}

TEST_F(OldCalendars, AKnownStyleIsTakenAndAPictureStyleHasAWhiteBackground)
{
    // A style of the program's older set: a picture style.
    OldRecord record = CalendarRecord(CString(u"plain PAPER"));
    ASSERT_EQ(importer.AddCalendar(1, 1, record), 1);
    auto* calendar = dynamic_cast<CalendarObject*>(importer.FindObject(1));
    ASSERT_NE(calendar, nullptr);
    const CalendarData& style = calendar->GetStyle();
    // The record spells the name "plain PAPER". The match ignores case, and the calendar takes the
    // known style's own spelling.
    EXPECT_EQ(style.GetStyleName(), CString(u"Plain paper"));
    EXPECT_EQ(style.GetBackgroundStyle(), 2);
    // The record asks for Georgia and a background of 0x445566. Neither survives, because a known
    // style brings its own font and a picture style is given white.
    EXPECT_EQ(style.GetMonthFont(), CString(u"Arial"));
    EXPECT_EQ(style.GetBkColour().GetRGB(), 0xFFFFFFu);
}

TEST_F(OldCalendars, ASolidFillColoursTheTextsAndLines)
{
    OldRecord record = CalendarRecord(CString(u"Harbour nights"), 0x00336699);
    // The byte at 28 switches the transparency colour on and the value at 30 supplies it.
    record.SetByte(28, 1).SetInt32(30, 0x00ABCDEF);
    ASSERT_EQ(importer.AddCalendar(1, 1, record), 1);
    auto* calendar = dynamic_cast<CalendarObject*>(importer.FindObject(1));
    ASSERT_NE(calendar, nullptr);
    const CalendarData& style = calendar->GetStyle();
    for (const VorelGDI::CColour* colour :
         {&style.GetMonthColour(), &style.GetDayColour(), &style.GetDatesColour(), &style.GetLineColour()})
        EXPECT_EQ(colour->GetRGB(), 0x336699u);
    // The solid fill replaces four of the record's five colours; the background keeps its own.
    EXPECT_EQ(style.GetBkColour().GetRGB(), 0x445566u);
    const VorelGDI::CTransparencyAttributes* transparency = calendar->GetTransparencyAttributes();
    ASSERT_NE(transparency, nullptr);
    // The mask leaves the top byte out of the comparison, so just the 24 colour bits are checked.
    EXPECT_EQ(transparency->GetTransparencyColour() & 0xFFFFFF, 0xABCDEFu);
}

TEST_F(OldCalendars, WithoutAFillTheShadeTintsTheTextsAndLines)
{
    struct Case
    {
        std::int32_t shade;
        short tint;
    };
    // The fill's shade is 100 less the record's, held within the tints.
    const Case cases[] = {{100, 0}, {60, 40}, {0, 100}, {-5000, 100}};
    // The id goes up with the cases, so FindObject returns the calendar of the current one. A
    // record shade of 60 gives tint 40, while -5000 would give 5100 and is held at 100.
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = CalendarRecord(CString(u"Harbour nights"));
        record.SetInt32(16, c.shade);
        ASSERT_EQ(importer.AddCalendar(1, id, record), 1);
        auto* calendar = dynamic_cast<CalendarObject*>(importer.FindObject(id));
        ASSERT_NE(calendar, nullptr);
        const CalendarData& style = calendar->GetStyle();
        for (const VorelGDI::CColour* colour :
             {&style.GetMonthColour(), &style.GetDayColour(), &style.GetDatesColour(), &style.GetLineColour()})
            EXPECT_EQ(colour->GetTint(), c.tint) << c.shade;
        // The tint is kept beside the colour: the month still reads 0x00FF00 at every shade, and
        // the background gets no tint.
        EXPECT_EQ(style.GetMonthColour().GetRGB(), 0x00FF00u);
        EXPECT_EQ(style.GetBkColour().GetTint(), 0);
        ++id;
    }
}

TEST_F(OldCalendars, DatesOutsideTheirTablesKeepTheCalendarsOwn)
{
    // An untouched calendar supplies the expected values, so the test does not depend on what the
    // defaults are.
    const CalendarObject fresh;
    struct Case
    {
        std::int32_t month, startDay;
    };
    // Month 12 and start day 7 lie just past tables that count from 0, and -1 lies just before
    // them. The last pair is far out in both directions, where arithmetic on the value before the
    // range check could overflow.
    const Case cases[] = {{12, 7}, {-1, -1}, {std::numeric_limits<std::int32_t>::min(), 1 << 30}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = CalendarRecord(CString(u"Harbour nights"));
        record.SetInt32(46, c.month).SetInt32(50, c.startDay);
        ASSERT_EQ(importer.AddCalendar(1, id, record), 1);
        auto* calendar = dynamic_cast<CalendarObject*>(importer.FindObject(id));
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->GetMonth(), fresh.GetMonth()) << c.month;
        EXPECT_EQ(calendar->GetStartDay(), fresh.GetStartDay()) << c.startDay;
        ++id;
    }
}

TEST_F(OldCalendars, ACalendarComesBackFromASavedSite)
{
    TempDir dir;
    ASSERT_EQ(importer.AddCalendar(1, 1, CalendarRecord(CString(u"Harbour nights"), 0x00336699)), 1);
    // The import is ended before the document is handed on to be saved and reopened.
    importer.EndDocument();
    const std::string dump = OldRecords::ReopenedFirstSpread(document, dir.Path());
    // Only the class name is looked for here; the calendar's values are covered by the tests
    // above.
    EXPECT_NE(dump.find("CalendarObject"), std::string::npos);
}
