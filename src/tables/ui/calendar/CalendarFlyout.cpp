/*
 * Shows a month grid with a title and two step buttons, and ends with the clicked day as its date.
 * The grid holds the month being viewed, while m_date changes only on a click, so stepping through
 * months picks nothing.
 */
#include "tables/ui/calendar/CalendarFlyout.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "model/tables/CalendarDates.h"
#include "tables/ui/calendar/CCalendarWnd.h"

CalendarFlyout::CalendarFlyout(QWidget* parent) : VUIFlyout(parent)
{
    resize(180, 180);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    m_pPrevious = new QPushButton(QStringLiteral("<"), this);
    m_pPrevious->setObjectName(QString::number(IDC_PREVIOUS));
    m_pPrevious->setFixedSize(24, 24);
    m_pTitle = new QLabel(this);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pNext = new QPushButton(QStringLiteral(">"), this);
    m_pNext->setObjectName(QString::number(IDC_NEXT));
    m_pNext->setFixedSize(24, 24);
    m_pCalendar = new CCalendarWnd(this);
    layout->addWidget(m_pPrevious, 0, 0);
    layout->addWidget(m_pTitle, 0, 1);
    layout->addWidget(m_pNext, 0, 2);
    layout->addWidget(m_pCalendar, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { StepMonth(-1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { StepMonth(1); });
    connect(m_pCalendar, &CCalendarWnd::Clicked, this, [this] {
        // The grid counts months and days from 0, QDate from 1: month 0 and day 14 become 15
        // January. The date is set before the flyout ends so that GetDate already has it.
        m_date = QDate(m_pCalendar->GetYear(), m_pCalendar->GetMonth() + 1, m_pCalendar->GetDay() + 1);
        EndFlyout(true);
    });
}

bool CalendarFlyout::OnInitFlyout()
{
    // With no valid date set, the grid opens on today.
    const QDate date = m_date.isValid() ? m_date : QDate::currentDate();
    m_pCalendar->SetDate(date.year(), date.month() - 1, date.day() - 1);
    ShowTitle();
    return true;
}

QString CalendarFlyout::GetTitle() const
{
    return m_pTitle->text();
}

void CalendarFlyout::StepMonth(int months)
{
    int year = m_pCalendar->GetYear();
    // December 2024 is month 11; one step on gives 12, which becomes month 0 of 2025. A step back
    // from January gives -1 and so month 11 of the year before. The wrap always lands on one of
    // these two months, which fits steps of one only.
    int month = m_pCalendar->GetMonth() + months;
    if (month < 0) {
        month = CalendarDates::kMonthCount - 1;
        --year;
    } else if (month >= CalendarDates::kMonthCount) {
        month = 0;
        ++year;
    }
    m_pCalendar->SetDate(year, month, m_pCalendar->GetDay());
    ShowTitle();
}

void CalendarFlyout::ShowTitle()
{
    // The month's full name and the year.
    m_pTitle->setText(CalendarDates::GetMonthName(m_pCalendar->GetMonth()).ToQString() + QLatin1Char(' ') +
                      QString::number(m_pCalendar->GetYear()));
}
