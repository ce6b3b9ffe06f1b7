/*
 * Checks how the events page fills its region list from the holiday table and which region it
 * selects: the calendar's locale, else the document's language, else the default region.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "HolidayTable.h"
#include "platform/common/VCRegistry.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CalendarOptionsEventsPage.h"

namespace {

// Holidays for the USA, the UK and Germany, in that order of the table.
void LoadThreeRegions(CalendarEventManager& events)
{
    VCRegistry install(2);
    // Two holidays give three regions, as the second carries two codes. ASSERT needs a function
    // returning void, and a failure leaves this helper only; the test goes on with an empty store.
    ASSERT_TRUE(install.ReadText("tessary-registry 1\n" +
                                 Holiday(QStringLiteral("A"), QStringLiteral("Thanksgiving"), QStringLiteral("1033"),
                                         QStringLiteral("26112026"), 1, 0) +
                                 Holiday(QStringLiteral("B"), QStringLiteral("Boxing Day"),
                                         QStringLiteral("2057,1031"), QStringLiteral("26122026"), 1, 0)))
        << install.GetError().toStdString();
    events.LoadDefaultEvents(install);
}

std::vector<int> Codes(const QComboBox& list)
{
    std::vector<int> codes;
    for (int i = 0; i < list.count(); ++i)
        codes.push_back(list.itemData(i).toInt());
    return codes;
}

} // namespace

TEST(CalendarRegionListTest, TheListHoldsTheTablesRegionsAndChoosesByFallback)
{
    CalendarEventManager events;
    LoadThreeRegions(events);
    struct Row
    {
        int locale;
        int documentLanguage;
        int chosen;
    };
    const Row rows[] = {
        {1031, 1033, 1031}, // the calendar's own locale
        {3082, 1033, 1033}, // not in the table: the document's language
        {3082, 1036, 2057}, // neither: the default region
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        QComboBox list;
        // An entry from an earlier filling: unless PopulateListBox clears the list, the count is 4
        // instead of 3.
        list.addItem(QStringLiteral("left over"), 1);
        CalendarOptionsEventsPage::PopulateListBox(list, events, row.locale, row.documentLanguage);
        std::vector<int> expected;
        for (int i = 0; i < events.GetRegionCount(); ++i)
            expected.push_back(events.GetRegionAt(i));
        EXPECT_EQ(Codes(list), expected);
        // Guards the comparison above, which two empty lists would also pass.
        EXPECT_EQ(list.count(), 3);
        EXPECT_EQ(list.currentData().toInt(), row.chosen);
        EXPECT_EQ(list.currentText(), CalendarEventManager::GetRegionName(row.chosen).ToQString());
    }
}

// Without a holiday table there is no region to offer or choose.
TEST(CalendarRegionListTest, WithoutAHolidayTableTheListIsEmpty)
{
    CalendarEventManager events;
    QComboBox list;
    // Even the default region, 2057, asked for twice, must not be added when the store has no
    // regions.
    CalendarOptionsEventsPage::PopulateListBox(list, events, 2057, 2057);
    EXPECT_EQ(list.count(), 0);
    // QComboBox gives -1 when no item is current.
    EXPECT_EQ(list.currentIndex(), -1);
}
