#pragma once

#include "tables/CalendarBuilder.h"

// One row per day: the date, the day name and room for notes.
class CalendarBuilderSingleColumn : public CalendarBuilder
{
public:
    using CalendarBuilder::CalendarBuilder;

    int GetCalendarType() const override { return 2; }
    void Build(IDornelDoc* document) override;
    void Restructure(bool resetColumnWidths) override;
    void WriteText() override;
    void FitText() override;
    void ApplyDesignations() override;
    int GetRowCount() const override;
    int GetColumnCount() const override { return 3; }
};
