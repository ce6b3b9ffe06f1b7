#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <string>
#include <vector>

#include "platform/common/VCRegistry.h"
#include "platform/mfc/COleDateTime.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"

#include "HolidayTable.h"

void RegisterTablesClasses();

namespace {

COleDateTime Day(int year, int month, int day)
{
    return CalendarEvent::MakeDate(year, month, day);
}

CalendarEvent* MakeEvent(const QDate& date, const char16_t* text, bool yearly = false, int literal = 1)
{
    auto* event = new CalendarEvent;
    event->SetDate(CalendarEvent::MakeDate(date));
    event->SetText(CString(text));
    event->SetYearly(yearly);
    event->SetLiteral(literal);
    return event;
}

std::string Texts(const std::vector<CalendarEvent*>& events)
{
    std::string texts;
    for (const CalendarEvent* event : events)
        texts += event->GetText().ToQString().toStdString() + ";";
    return texts;
}

// The clock fixed for the test's life.
struct FixedClock
{
    explicit FixedClock(const QDateTime& now)
    {
        COleDateTime::SetClock([now] { return now; });
    }
    ~FixedClock() { COleDateTime::SetClock({}); }
};

} // namespace

// The table's rows become holidays: several dates in one value, a short
// tail ignored, regions parsed and gathered once, an impossible date kept
// but matching nothing.
TEST(CalendarHolidayTableTest, ReadsTheInstallationsTable)
{
    VCRegistry install(2);
    ASSERT_TRUE(install.ReadText("tessary-registry 1\n" +
                                 Holiday(QStringLiteral("Christmas"), QStringLiteral("Christmas"),
                                         QStringLiteral("2057,1033"), QStringLiteral("2512200026122000"), 1, 0) +
                                 Holiday(QStringLiteral("Short"), QStringLiteral("Short"), QString(),
                                         QStringLiteral("010120001234"), 1, 1) +
                                 Holiday(QStringLiteral("Bad"), QStringLiteral("Bad"), QStringLiteral("1033"),
                                         QStringLiteral("31042001"), 1, 0) +
                                 Holiday(QStringLiteral("Empty"), QString(), QString(), QString(), 0, 0)))
        << install.GetError().toStdString();
    CalendarEventManager store;
    store.LoadDefaultEvents(install);
    ASSERT_EQ(store.GetHolidays().size(), 4u);
    EXPECT_EQ(store.GetRegionCount(), 2);
    EXPECT_EQ(store.GetRegionAt(0), 1033);
    EXPECT_EQ(store.GetRegionAt(1), 2057);
    EXPECT_EQ(store.GetRegionAt(2), 0);
    EXPECT_TRUE(store.HasRegion(2057));
    EXPECT_FALSE(store.HasRegion(1031));

    std::vector<CalendarEvent*> found;
    store.GetHolidaysOn(Day(2000, 12, 26), 2057, found);
    EXPECT_EQ(Texts(found), "Christmas;");
    found.clear();
    store.GetHolidaysOn(Day(2000, 12, 26), 1031, found);
    EXPECT_EQ(Texts(found), "") << "codes limit the regions";
    found.clear();
    store.GetHolidaysOn(Day(2031, 1, 1), 1031, found);
    EXPECT_EQ(Texts(found), "Short;") << "no codes: every region; yearly";
    found.clear();
    store.GetHolidaysForRegion(1033, found);
    EXPECT_EQ(Texts(found), "Christmas;Christmas;Short;Bad;");

    const CalendarEvent& bad = *store.GetHolidays()[3];
    EXPECT_EQ(bad.GetDate().GetStatus(), COleDateTime::invalid);
    EXPECT_FALSE(bad.OccursOn(Day(2001, 5, 1)));
    COleDateTime next;
    EXPECT_FALSE(bad.GetNextOccurrence(next));
}

// The shipped table puts the region's holidays on the right days.
TEST(CalendarHolidayTableTest, ShippedTableHasTheDefaultRegionsHolidays)
{
    VCRegistry install(2);
    ASSERT_TRUE(install.Open(qEnvironmentVariable("TESSARY_TEST_DATA") + QStringLiteral("/../../resources/registry.txt")));
    CalendarEventManager store;
    store.LoadDefaultEvents(install);
    ASSERT_TRUE(store.HasRegion(CalendarEventManager::GetDefaultRegion()));
    struct Case
    {
        QDate date;
        const char* texts;
    } cases[] = {
        {QDate(2030, 12, 25), "Christmas Day;"},   {QDate(2030, 12, 26), "Boxing Day;"},
        {QDate(2025, 5, 5), "Early May Bank Holiday;"}, {QDate(2025, 5, 26), "Spring Bank Holiday;"},
        {QDate(2025, 5, 19), ""},                  {QDate(2026, 8, 31), "Summer Bank Holiday;"},
        {QDate(2026, 4, 3), "Good Friday;"},       {QDate(2026, 4, 6), "Easter Monday;"},
        {QDate(2027, 1, 1), "New Year's Day;"},
    };
    for (const Case& c : cases) {
        std::vector<CalendarEvent*> found;
        store.GetHolidaysOn(CalendarEvent::MakeDate(c.date), 2057, found);
        EXPECT_EQ(Texts(found), c.texts) << c.date.toString(Qt::ISODate).toStdString();
    }
}

// The day match, by day of month and by weekday rule, repeating or not.
TEST(CalendarEventTest, OccursOn)
{
    struct Case
    {
        QDate event;
        bool yearly;
        int literal;
        QDate day;
        bool occurs;
    } cases[] = {
        {QDate(2000, 12, 25), true, 1, QDate(2031, 12, 25), true},
        {QDate(2000, 12, 25), true, 1, QDate(2031, 12, 24), false},
        {QDate(2000, 12, 25), false, 1, QDate(2000, 12, 25), true},
        {QDate(2000, 12, 25), false, 1, QDate(2001, 12, 25), false},
        {QDate(2000, 5, 8), true, 0, QDate(2001, 5, 14), true},  // the second Monday
        {QDate(2000, 5, 8), true, 0, QDate(2003, 5, 12), true},
        {QDate(2000, 5, 8), true, 0, QDate(2003, 5, 5), false},
        {QDate(2000, 5, 29), true, 0, QDate(2003, 5, 26), true}, // the last Monday
        {QDate(2000, 5, 29), true, 0, QDate(2003, 5, 19), false},
        {QDate(2000, 5, 8), false, 0, QDate(2001, 5, 14), false},
        {QDate(2000, 5, 8), false, 0, QDate(2000, 5, 8), true},
        {QDate(2000, 2, 29), true, 1, QDate(2004, 2, 29), true},
        {QDate(2000, 2, 29), true, 1, QDate(2001, 2, 28), false},
    };
    for (const Case& c : cases) {
        CalendarEvent event;
        event.SetDate(CalendarEvent::MakeDate(c.event));
        event.SetYearly(c.yearly);
        event.SetLiteral(c.literal);
        EXPECT_EQ(event.OccursOn(CalendarEvent::MakeDate(c.day)), c.occurs)
            << c.event.toString(Qt::ISODate).toStdString() << " on " << c.day.toString(Qt::ISODate).toStdString();
    }
}

// Weekday rules agree with QDate for thirty years: the n-th and the last
// weekday of the month, and no other day of it.
TEST(CalendarEventTest, WeekdayRulesAgreeWithQDate)
{
    // The Tuesdays of March 2000: the 7th, 14th, 21st and 28th, the last
    // one in the last seven days (the last-weekday rule).
    for (int week = 0; week < 4; ++week) {
        const QDate sample = QDate(2000, 3, 7).addDays(7 * week);
        CalendarEvent event;
        event.SetDate(CalendarEvent::MakeDate(sample));
        event.SetYearly(true);
        event.SetLiteral(0);
        for (int year = 2001; year <= 2030; ++year) {
            QDate day(year, 3, 1);
            while (day.dayOfWeek() != Qt::Tuesday)
                day = day.addDays(1);
            if (week < 3)
                day = day.addDays(7 * week);
            else {
                day = QDate(year, 3, 31);
                while (day.dayOfWeek() != Qt::Tuesday)
                    day = day.addDays(-1);
            }
            const std::vector<int> expected{day.day()};
            std::vector<int> found;
            for (int day = 1; day <= 31; ++day)
                if (event.OccursOn(Day(year, 3, day)))
                    found.push_back(day);
            EXPECT_EQ(found, expected) << "week " << week << " year " << year;
        }
    }
}

// The next occurrence from a fixed now, 15 June 2026 at noon.
TEST(CalendarEventTest, NextOccurrence)
{
    FixedClock clock(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    struct Case
    {
        QDate event;
        bool yearly;
        int literal;
        QDate next; // null: none
    } cases[] = {
        {QDate(2000, 12, 25), true, 1, QDate(2026, 12, 25)},
        {QDate(2000, 6, 15), true, 1, QDate(2027, 6, 15)}, // today's midnight is past
        {QDate(2000, 12, 25), false, 1, QDate()},
        {QDate(2030, 12, 25), false, 1, QDate(2030, 12, 25)},
        {QDate(2000, 2, 29), true, 1, QDate(2028, 2, 29)},
        {QDate(2000, 5, 8), true, 0, QDate(2027, 5, 10)},  // second Monday of May
        {QDate(2000, 5, 29), true, 0, QDate(2027, 5, 31)}, // last Monday of May
        {QDate(2000, 6, 12), true, 0, QDate(2027, 6, 14)}, // second Monday of June 2026 was the 8th
        {QDate(2000, 6, 26), false, 0, QDate(2026, 6, 29)}, // last Monday, not yearly: still the next one
    };
    for (const Case& c : cases) {
        CalendarEvent event;
        event.SetDate(CalendarEvent::MakeDate(c.event));
        event.SetYearly(c.yearly);
        event.SetLiteral(c.literal);
        COleDateTime next;
        const bool found = event.GetNextOccurrence(next);
        EXPECT_EQ(found, c.next.isValid()) << c.event.toString(Qt::ISODate).toStdString();
        if (found && c.next.isValid()) {
            EXPECT_EQ(CalendarEvent::ToQDate(next), c.next) << c.event.toString(Qt::ISODate).toStdString();
        }
    }
}

namespace {
// A user's yearly event of two lines for two regions, on a leap day.
void FillUserEvent(CalendarEvent& event)
{
    event.SetDate(Day(2024, 2, 29));
    event.SetText(CString(u"Two\r\nlines"));
    event.SetYearly(true);
    event.SetLiteral(0);
    event.SetCountryCodes(CString(u"2057,,1033"));
    event.SetSource(CalendarEvent::Document);
}
} // namespace

// Copies, equality, display text, codes and the named-property form.
TEST(CalendarEventTest, CopiesAndForms)
{
    RegisterTablesClasses();
    CalendarEvent event;
    FillUserEvent(event);
    EXPECT_EQ(event.GetDisplayText(), CString(u"Two lines"));
    EXPECT_EQ(event.GetRegions(), (std::vector<int>{2057, 1033}));
    EXPECT_TRUE(event.AppliesToRegion(1033));
    EXPECT_FALSE(event.AppliesToRegion(1031));

    CalendarEvent copy(event);
    EXPECT_TRUE(copy.IsEqual(event));
    EXPECT_TRUE(copy.GetRegions().empty()) << "a copy applies everywhere until its codes are set";
    copy.SetText(CString(u"Other"));
    EXPECT_FALSE(copy.IsEqual(event));
    copy.CopyFrom(event);
    EXPECT_TRUE(copy.IsEqual(event));
    // Dates that are not valid compare by their status alone (an event read
    // with one must equal itself written and read again).
    COleDateTime invalid(3.5), otherInvalid(9.0);
    invalid.SetStatus(COleDateTime::invalid);
    otherInvalid.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(CalendarEvent::DatesEqual(invalid, otherInvalid));
    EXPECT_FALSE(CalendarEvent::DatesEqual(invalid, Day(2024, 2, 29)));
}

// Every stored field comes back through the property form, the regions
// parsed again and the display text made from the text; a user's event keeps
// its source, a table's reads back as one.
TEST(CalendarEventTest, ThePropertyFormKeepsEveryField)
{
    RegisterTablesClasses();
    CalendarEvent event;
    FillUserEvent(event);
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        auto read = PropertyRoundTrip<CalendarEvent>(event, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsEqual(event));
        EXPECT_EQ(read->GetText(), event.GetText());
        EXPECT_EQ(read->GetDisplayText(), CString(u"Two lines"));
        EXPECT_EQ(read->GetRegions(), (std::vector<int>{2057, 1033}));
        EXPECT_EQ(read->GetSource(), CalendarEvent::Document);
        EXPECT_TRUE(read->IsYearly());
        EXPECT_EQ(read->GetLiteral(), 0);
        EXPECT_TRUE(CalendarEvent::DatesEqual(read->GetDate(), event.GetDate()));
    }
    CalendarEvent plain;
    plain.SetText(CString(u"Holiday"));
    auto read = PropertyRoundTrip<CalendarEvent>(plain, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetSource(), CalendarEvent::Registry);
    EXPECT_EQ(read->GetLiteral(), 1);
    EXPECT_FALSE(read->IsYearly());
    EXPECT_TRUE(read->GetRegions().empty());
}

// The user events go through the registry store and the snapshot: events
// of documents are never stored; Revert goes back to the last Commit;
// Commit writes the store at once (the events survive any ending).
TEST(CalendarEventManagerTest, StoreCommitAndRevert)
{
    RegisterTablesClasses();
    TempDir folder;
    VCRegistry user(0);
    ASSERT_TRUE(user.Open(folder.File(QStringLiteral("registry.txt"))));
    {
        CalendarEventManager store;
        store.SetUserStore(&user);
        EXPECT_TRUE(store.AddEvent(MakeEvent(QDate(2026, 3, 1), u"Mine", true)));
        CalendarEvent* duplicate = MakeEvent(QDate(2027, 3, 1), u"Mine");
        EXPECT_FALSE(store.AddEvent(duplicate)) << "the same text on a day it already falls on";
        delete duplicate;
        EXPECT_TRUE(store.AddEvent(MakeEvent(QDate(2026, 3, 2), u"Mine")));
        CalendarEvent* fromDocument = MakeEvent(QDate(2026, 4, 1), u"Read from a page");
        fromDocument->SetSource(CalendarEvent::Document);
        EXPECT_TRUE(store.AddEvent(fromDocument));
        EXPECT_TRUE(store.IsModified());
        store.Commit();
        EXPECT_FALSE(store.IsModified());

        // Changes after the commit go back with Revert, the document's event kept.
        std::vector<CalendarEvent*> events;
        store.GetUserEvents(events);
        ASSERT_EQ(events.size(), 3u);
        CalendarEvent* replacement = MakeEvent(QDate(2026, 3, 2), u"Changed");
        store.ReplaceEvent(events[1], replacement);
        delete events[1];
        store.RemoveEvent(events[0]);
        delete events[0];
        EXPECT_TRUE(store.AddEvent(MakeEvent(QDate(2026, 5, 1), u"Later")));
        events.clear();
        store.GetUserEvents(events);
        EXPECT_EQ(Texts(events), "Changed;Read from a page;Later;");
        store.Revert();
        EXPECT_FALSE(store.IsModified());
        events.clear();
        store.GetUserEvents(events);
        EXPECT_EQ(Texts(events), "Mine;Mine;Read from a page;");
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[2]->GetSource(), CalendarEvent::Document);
        EXPECT_TRUE(events[0]->IsYearly());
    }
    // A new run reads what the commit wrote, without the document's event.
    VCRegistry again(0);
    ASSERT_TRUE(again.Open(folder.File(QStringLiteral("registry.txt"))));
    CalendarEventManager store;
    store.Load(nullptr, &again);
    std::vector<CalendarEvent*> events;
    store.GetUserEventsOn(Day(2040, 3, 1), 1031, events);
    EXPECT_EQ(Texts(events), "Mine;");
    events.clear();
    store.GetUserEvents(events);
    EXPECT_EQ(Texts(events), "Mine;Mine;");
}

// A cut store is refused; the events read before the cut stay.
TEST(CalendarEventManagerTest, CutStoreIsRefused)
{
    RegisterTablesClasses();
    TempDir folder;
    VCRegistry user(0);
    ASSERT_TRUE(user.Open(folder.File(QStringLiteral("registry.txt"))));
    CalendarEventManager first;
    first.AddEvent(MakeEvent(QDate(2026, 3, 1), u"One"));
    first.AddEvent(MakeEvent(QDate(2026, 3, 2), u"Two"));
    ASSERT_TRUE(first.SaveUserStore(user));
    QByteArray bytes;
    ASSERT_TRUE(user.Get(CString(u"Calendars"), CString(u"UserEvents"), bytes));
    bytes.truncate(bytes.size() - 3);
    ASSERT_TRUE(user.Set(CString(u"Calendars"), CString(u"UserEvents"), bytes));
    CalendarEventManager store;
    EXPECT_FALSE(user.GetClass(CString(u"Calendars"), CString(u"UserEvents"), store));
    std::vector<CalendarEvent*> events;
    store.GetUserEvents(events);
    EXPECT_EQ(Texts(events), "One;");
}

// Region names through the system's locale names; a code known only under
// its default sublanguage is marked.
TEST(CalendarEventManagerTest, RegionNames)
{
    EXPECT_EQ(CalendarEventManager::GetRegionName(2057), CString(u"English (United Kingdom)"));
    EXPECT_EQ(CalendarEventManager::GetRegionName(0xFC09), CString(u"English (Unknown)"));
    EXPECT_EQ(CalendarEventManager::GetRegionName(0), CString());
}
