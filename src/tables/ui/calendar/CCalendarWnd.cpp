/*
 * Draws one month as a grid of numbers and lets the mouse or arrow keys move the selected day.
 * Painting and hit testing share one geometry: Anchor gives the grid points, DayRect turns a day
 * into a box round one, and HitTest goes back from a point to a day. Mouse and keys change the day
 * through Select, which only repaints; the event handlers emit the signals. Months and days are
 * 0-based throughout.
 */
#include "tables/ui/calendar/CCalendarWnd.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

#include "model/tables/CalendarDates.h"

namespace {
// Steps between anchors, not cells: six steps give seven anchors each way. Across they are the
// weekdays; down they are the initials and up to six weeks. A 31-day month starting in column 6
// needs (31 + 6 - 1) / 7 + 1 = 6 rows.
constexpr int kGrid = 6;
constexpr int kWeekdays = 7;
} // namespace

CCalendarWnd::CCalendarWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDC_CALENDAR));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(false);
}

void CCalendarWnd::SetDate(int year, int month, int day)
{
    m_nYear = std::clamp(year, 1, 9999);
    m_nMonth = std::clamp(month, 0, CalendarDates::kMonthCount - 1);
    // Year and month must be clamped first, as they set the day's limit. Day 30 (the 31st) moved
    // to February 2001 becomes 27. No signal is sent.
    m_nDay = std::clamp(day, 0, CalendarDates::GetDaysInMonth(m_nYear, m_nMonth) - 1);
    update();
}

void CCalendarWnd::GetDate(int& year, int& month, int& day) const
{
    year = m_nYear;
    month = m_nMonth;
    day = m_nDay;
}

int CCalendarWnd::FirstColumn() const
{
    return CalendarDates::GetFirstWeekday(m_nYear, m_nMonth, 0);
}

int CCalendarWnd::Margin() const
{
    // Text is centred on the anchors, so the outer ones need this room for the half that falls
    // outside Inner.
    return std::max(1, fontMetrics().height());
}

QRect CCalendarWnd::Inner() const
{
    const int m = Margin();
    return rect().adjusted(m, m, -m, -m);
}

QPoint CCalendarWnd::Anchor(int column, int row) const
{
    const QRect inner = Inner();
    return QPoint(inner.left() + inner.width() * column / kGrid, inner.top() + inner.height() * row / kGrid);
}

QRect CCalendarWnd::TextRect(const QString& text, int column, int row) const
{
    const QSize size = fontMetrics().size(0, text) + QSize(2, 2);
    QRect box(QPoint(0, 0), size);
    box.moveCenter(Anchor(column, row));
    return box;
}

QRect CCalendarWnd::DayRect(int day) const
{
    // Counts cells from the first column of week one. With the 1st in column 3, day 14 gives k =
    // 17: column 3, row 17 / 7 + 1 = 3. The added 1 skips the row of initials.
    const int k = day + FirstColumn();
    return TextRect(QString::number(day + 1), k % kWeekdays, k / kWeekdays + 1);
}

int CCalendarWnd::HitTest(const QPoint& point) const
{
    const QRect inner = Inner();
    // Also keeps the divisions below from dividing by zero in a tiny widget.
    if (inner.width() <= 0 || inner.height() <= 0)
        return -1;
    // The nearest anchor: a day is picked by its whole number, not by the
    // cell that starts at it.
    const int column = int(std::lround(double(point.x() - inner.left()) * kGrid / inner.width()));
    const int row = int(std::lround(double(point.y() - inner.top()) * kGrid / inner.height()));
    const int f = FirstColumn();
    const int n = CalendarDates::GetDaysInMonth(m_nYear, m_nMonth);
    // The row of the month's last day, by the same sum as DayRect.
    const int lastRow = (n + f - 1) / kWeekdays + 1;
    if (row < 1 || column < 0 || column >= kWeekdays || row > lastRow)
        return -1;
    // Blank cells before the 1st, then those after the last day, count as no day.
    if (row == 1 && column < f)
        return -1;
    if (row == lastRow && column > (n + f - 1) % kWeekdays)
        return -1;
    // Undoes DayRect: row 3, column 3 with the 1st in column 3 gives 21 + 3 - 3 - 7 = 14.
    const int day = row * kWeekdays + column - f - kWeekdays;
    return day >= 0 && day < n ? day : -1;
}

void CCalendarWnd::Select(int day)
{
    if (day == m_nDay)
        return;
    // Both boxes are grown just as paintEvent grows them, so the old highlight goes completely and
    // the new one is drawn whole.
    update(DayRect(m_nDay).adjusted(-1, -1, 0, 0));
    m_nDay = day;
    update(DayRect(m_nDay).adjusted(-1, -1, 0, 0));
}

void CCalendarWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    const int m = Margin();
    const QRect band(0, 0, width(), (height() - 2 * m) / kGrid);
    if (event->rect().intersects(band)) {
        painter.fillRect(band, colours.color(QPalette::Button));
        painter.setPen(colours.color(QPalette::ButtonText));
        for (int weekday = 0; weekday < kWeekdays; ++weekday) {
            const QString initial = CalendarDates::GetDayName(weekday).ToQString().left(1);
            painter.drawText(TextRect(initial, weekday, 0), Qt::AlignCenter, initial);
        }
    }
    const int n = CalendarDates::GetDaysInMonth(m_nYear, m_nMonth);
    for (int day = 0; day < n; ++day) {
        const QRect grown = DayRect(day).adjusted(-1, -1, 0, 0);
        // Days outside the dirty rectangle are skipped, so a Select redraws little more than two
        // numbers.
        if (!event->rect().intersects(grown))
            continue;
        const QRect inside = grown.adjusted(1, 1, 0, 0);
        const bool selected = day == m_nDay;
        painter.fillRect(grown, colours.color(selected ? QPalette::Highlight : QPalette::Base));
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(inside, Qt::AlignCenter, QString::number(day + 1));
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = grown;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void CCalendarWnd::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const int day = HitTest(event->position().toPoint());
    if (day >= 0)
        Select(day);
    // Sent even when the press hit no day; the date is then unchanged.
    emit DayPressed();
}

void CCalendarWnd::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    emit Clicked();
}

void CCalendarWnd::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -kWeekdays;
        break;
    case Qt::Key_Down:
        step = kWeekdays;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const int day = m_nDay + step;
    // Arrows stop at the month's ends: Up from day 2 would give -5, so the day stays, though
    // DayPressed is still sent.
    if (day >= 0 && day < CalendarDates::GetDaysInMonth(m_nYear, m_nMonth))
        Select(day);
    emit DayPressed();
}

void CCalendarWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Two pixels on each side take in the focus frame, which is drawn only while the widget has
    // focus.
    update(DayRect(m_nDay).adjusted(-2, -2, 2, 2));
}

void CCalendarWnd::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(DayRect(m_nDay).adjusted(-2, -2, 2, 2));
}
