/*
 * Declares a page that ties a month box, a year box and a month grid to a list of events and a
 * holiday line, with slots for new, edit and delete.
 */
#pragma once

#include "tables/ui/calendar/CalendarEventsSubDlg.h"

class CCalendarWnd;
class CalendarEvent;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// Events by date: a month grid, the personal events of the chosen day and
// that day's holiday.
class CalendarEventsByDateDlg : public CalendarEventsSubDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20025,
        IDC_MONTH = 25633,
        IDC_YEAR = 27642,
        IDC_EVENTS = 24885,
        IDC_HOLIDAY = 25136,
    };

    explicit CalendarEventsByDateDlg(CalendarEventsDlg* dialog);

    // Holidays depend on the region, so a new choice refreshes the page. UsesRegion keeps its base
    // answer of true here, which leaves the dialog's region box enabled.
    void OnRegionChanged() override { Refresh(); }
    void Refresh();
    void OnNew();
    void OnEdit();
    void OnDelete();

    CCalendarWnd* GetCalendar() const { return m_pCalendar; }
    QComboBox* GetMonthBox() const { return m_pMonth; }
    QSpinBox* GetYearBox() const { return m_pYear; }
    QListWidget* GetEventList() const { return m_pEvents; }
    QLineEdit* GetHolidayText() const { return m_pHoliday; }

private:
    void UpdateButtons();
    void ShowMonth();
    CalendarEvent* SelectedEvent() const;

    QComboBox* m_pMonth;
    QSpinBox* m_pYear;
    CCalendarWnd* m_pCalendar;
    QListWidget* m_pEvents;
    QLineEdit* m_pHoliday;
};
