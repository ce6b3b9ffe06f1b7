/*
 * Supplies the CalendarBuilder overrides for calendar type 1, with neither the row count nor the
 * column count fixed in the class declaration.
 */
#pragma once

#include "tables/CalendarBuilder.h"

// Weekdays down the left, one column per week.
class CalendarBuilderSquareDaysLeft : public CalendarBuilder
{
public:
    using CalendarBuilder::CalendarBuilder;

    int GetCalendarType() const override { return 1; }
    void Restructure(bool resetColumnWidths) override;
    void WriteText() override;
    void FitText() override;
    void ApplyDesignations() override;
    int GetRowCount() const override;
    int GetColumnCount() const override;
};
