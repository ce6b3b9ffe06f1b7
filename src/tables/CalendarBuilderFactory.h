#pragma once

#include <memory>

class CalendarTableObject;
class ICalendarBuilder;

// The builder of each calendar type, installed into the calendar at start-up.
std::unique_ptr<ICalendarBuilder> MakeCalendarBuilder(CalendarTableObject& calendar, int type);
