/*
 * Supplies the CalendarBuilder overrides for calendar type 0, where the column count is constant
 * at seven and the row count is worked out per calendar.
 */
#pragma once

#include "tables/CalendarBuilder.h"

// Weekdays across the top, one row per week.
class CalendarBuilderSquareDaysTop : public CalendarBuilder
{
public:
    using CalendarBuilder::CalendarBuilder;

    int GetCalendarType() const override { return 0; }
    void Restructure(bool resetColumnWidths) override;
    void WriteText() override;
    void FitText() override;
    void ApplyDesignations() override;
    int GetRowCount() const override;
    int GetColumnCount() const override { return 7; }
};
