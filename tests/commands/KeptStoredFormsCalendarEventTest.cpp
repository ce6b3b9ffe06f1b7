// The kept stored forms of a calendar's event: its date, text, recurrence,
// literal, source and the countries it is kept in.

#include <gtest/gtest.h>

#include "support/KeptForms.h"
#include "tables/CalendarEvent.h"

TEST(KeptStoredForms, CalendarEvent)
{
    // A new event is dated today, so only a dated one is kept.
    CalendarEvent event;
    event.SetDate(CalendarEvent::MakeDate(2027, 3, 17));
    event.SetText(CString(u"Harbour day"));
    event.SetYearly(true);
    event.SetLiteral(0);
    event.SetSource(CalendarEvent::Document);
    event.SetCountryCodes(CString(u"IE,GB"));
    ExpectKeptForms("calendar-event", event);
}
