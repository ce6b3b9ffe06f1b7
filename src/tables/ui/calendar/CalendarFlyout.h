#pragma once

#include <QDate>

#include "platform/ui/VUIFlyout.h"

class CCalendarWnd;
class QLabel;
class QPushButton;

// A small popup that picks a date: the month grid under a title with
// buttons that step the month. A click on a day picks it and closes.
class CalendarFlyout : public VUIFlyout
{
    Q_OBJECT

public:
    enum : unsigned
    {
        IDC_PREVIOUS = 26143,
        IDC_NEXT = 25811,
    };

    explicit CalendarFlyout(QWidget* parent = nullptr);

    // The date shown on entry and picked on exit.
    void SetDate(const QDate& date) { m_date = date; }
    const QDate& GetDate() const { return m_date; }

    CCalendarWnd* GetCalendar() const { return m_pCalendar; }
    QString GetTitle() const;
    // One month back or on, the selected day kept within the month.
    void StepMonth(int months);

protected:
    bool OnInitFlyout() override;

private:
    void ShowTitle();

    QPushButton* m_pPrevious;
    QLabel* m_pTitle;
    QPushButton* m_pNext;
    CCalendarWnd* m_pCalendar;
    QDate m_date;
};
