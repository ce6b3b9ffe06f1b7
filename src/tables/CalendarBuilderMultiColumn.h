#pragma once

#include <vector>

#include "tables/CalendarBuilder.h"

// The day list over 2, 3 or 4 groups of number, heading and note columns,
// with spacer columns between the groups.
class CalendarBuilderMultiColumn : public CalendarBuilder
{
public:
    CalendarBuilderMultiColumn(CalendarTableObject* calendar, int groups);

    int GetGroupCount() const { return m_nGroups; }
    // Day rows of a group: 16, 11 or 8.
    int GetDayRows() const { return (32 + m_nGroups - 1) / m_nGroups; }
    // The right edges of the columns in percent of the width.
    std::vector<double> GetBoundaryPercents() const;

    int GetCalendarType() const override { return m_nGroups + 1; }
    void Build(IDornelDoc* document) override;
    void Restructure(bool resetColumnWidths) override;
    void WriteText() override;
    void FitText() override;
    void ApplyDesignations() override;
    int GetRowCount() const override;
    int GetColumnCount() const override { return 4 * m_nGroups - 1; }

private:
    int m_nGroups;
};
