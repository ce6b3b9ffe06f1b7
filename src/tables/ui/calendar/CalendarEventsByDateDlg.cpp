/*
 * Shows the user events and the holiday of the day chosen in a month grid, and adds, edits or
 * deletes those events in the shared event manager. A change of month, year or day leads to
 * Refresh, which rebuilds the list from the manager. List items carry bare pointers to the
 * manager's events, so the edit and delete handlers must keep manager, event and item in step.
 * UpdateButtons follows each change and also tells the owning dialog.
 */
#include "tables/ui/calendar/CalendarEventsByDateDlg.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include <memory>
#include <vector>

#include "model/tables/CalendarDates.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CCalendarWnd.h"
#include "tables/ui/calendar/CalendarEventDlg.h"
#include "tables/ui/calendar/CalendarEventsDlg.h"

namespace {
// Holds the CalendarEvent pointer as a void*; the item doesn't own the event.
constexpr int kEventRole = Qt::UserRole;
} // namespace

CalendarEventsByDateDlg::CalendarEventsByDateDlg(CalendarEventsDlg* dialog) : CalendarEventsSubDlg(dialog)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pMonth = new QComboBox(this);
    m_pMonth->setObjectName(QString::number(IDC_MONTH));
    m_pYear = new QSpinBox(this);
    m_pYear->setObjectName(QString::number(IDC_YEAR));
    m_pCalendar = new CCalendarWnd(this);
    m_pEvents = new QListWidget(this);
    m_pEvents->setObjectName(QString::number(IDC_EVENTS));
    // Rows are ordered by text, so an event's row can't be told from the order it was added, and a
    // changed text can move it.
    m_pEvents->setSortingEnabled(true);
    m_pHoliday = new QLineEdit(this);
    m_pHoliday->setObjectName(QString::number(IDC_HOLIDAY));
    m_pHoliday->setReadOnly(true);
    layout->addWidget(m_pMonth, 0, 0);
    layout->addWidget(m_pYear, 0, 1);
    layout->addWidget(m_pCalendar, 1, 0, 1, 2);
    layout->addWidget(m_pEvents, 0, 2, 2, 1);
    layout->addWidget(m_pHoliday, 2, 0, 1, 3);
    layout->addWidget(MakeButtons(), 3, 0, 1, 3);
    layout->setRowStretch(1, 1);

    for (int month = 0; month < CalendarDates::GetMonthCount(); ++month)
        m_pMonth->addItem(CalendarDates::GetMonthName(month).ToQString());
    const QDate today = COleDateTime::GetCurrentDateTime().toLocalTime().date();
    m_pMonth->setCurrentIndex(today.month() - 1);
    // The range comes before the value, as a spin box's default limit of 99 would cut the year.
    m_pYear->setRange(1, 9999);
    m_pYear->setSingleStep(1);
    m_pYear->setValue(today.year());
    // QDate counts months and days from 1, the grid from 0: 15 March becomes month 2, day 14.
    m_pCalendar->SetDate(today.year(), today.month() - 1, today.day() - 1);

    // activated is sent only for the user's choices. The year box also signals changes made in
    // code, so it is connected after its first value is set.
    connect(m_pMonth, &QComboBox::activated, this, [this] { ShowMonth(); });
    connect(m_pYear, &QSpinBox::valueChanged, this, [this] { ShowMonth(); });
    connect(m_pCalendar, &CCalendarWnd::DayPressed, this, [this] { Refresh(); });
    connect(m_pEvents, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pEvents, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    connect(GetNewButton(), &QToolButton::clicked, this, [this] { OnNew(); });
    connect(GetEditButton(), &QToolButton::clicked, this, [this] { OnEdit(); });
    connect(GetDeleteButton(), &QToolButton::clicked, this, [this] { OnDelete(); });
    // This calls GetRegion and UpdateState on the owning dialog, which must be ready for both
    // while this page is being built.
    Refresh();
}

void CalendarEventsByDateDlg::ShowMonth()
{
    // SetDate cuts the day to the new month: the 31st of January becomes the 28th in February
    // 2001, and stays the 28th on going back to January.
    m_pCalendar->SetDate(m_pYear->value(), m_pMonth->currentIndex(), m_pCalendar->GetDay());
    Refresh();
}

CalendarEvent* CalendarEventsByDateDlg::SelectedEvent() const
{
    QListWidgetItem* item = m_pEvents->currentItem();
    // Null when no row is current, as on a day without events.
    return item ? static_cast<CalendarEvent*>(item->data(kEventRole).value<void*>()) : nullptr;
}

void CalendarEventsByDateDlg::Refresh()
{
    // MakeDate takes month and day from 1, hence the added ones.
    const COleDateTime day =
        CalendarEvent::MakeDate(m_pCalendar->GetYear(), m_pCalendar->GetMonth() + 1, m_pCalendar->GetDay() + 1);
    const int region = GetDialog()->GetRegion();
    const CalendarEventManager& store = GetCalendarEventManager();
    // Deletes the items only; the events they point to stay with the manager.
    m_pEvents->clear();
    std::vector<CalendarEvent*> events;
    store.GetUserEventsOn(day, region, events);
    for (CalendarEvent* event : events) {
        auto* item = new QListWidgetItem(event->GetDisplayText().ToQString(), m_pEvents);
        item->setData(kEventRole, QVariant::fromValue(static_cast<void*>(event)));
    }
    if (m_pEvents->count() > 0)
        m_pEvents->setCurrentRow(0);
    // A day with two holidays shows the last.
    m_pHoliday->clear();
    std::vector<CalendarEvent*> holidays;
    store.GetHolidaysOn(day, region, holidays);
    for (const CalendarEvent* holiday : holidays)
        m_pHoliday->setText(holiday->GetDisplayText().ToQString());
    // Needed for an empty day too, where no row is selected and Edit and Delete must be off.
    UpdateButtons();
}

void CalendarEventsByDateDlg::UpdateButtons()
{
    const bool selected = m_pEvents->currentItem() != nullptr;
    GetEditButton()->setEnabled(selected);
    GetDeleteButton()->setEnabled(selected);
    GetDialog()->UpdateState();
}

void CalendarEventsByDateDlg::OnNew()
{
    // The date is fixed to the day shown in the grid, so the dialog offers no date field.
    CalendarEventDlg edit(false, this);
    edit.GetEvent().SetDate(
        CalendarEvent::MakeDate(m_pCalendar->GetYear(), m_pCalendar->GetMonth() + 1, m_pCalendar->GetDay() + 1));
    if (edit.DoModal() != IDOK)
        return;
    // The dialog's event dies with the dialog, so the manager is offered a heap copy. The copy is
    // released only when AddEvent accepts it; otherwise the unique_ptr frees it.
    auto copy = std::make_unique<CalendarEvent>(edit.GetEvent());
    // Taken now because the pointer is empty after a release.
    const QString text = copy->GetDisplayText().ToQString();
    // A refused copy (the same text already on that day) goes.
    if (GetCalendarEventManager().AddEvent(copy.get()))
        (void)copy.release();
    Refresh();
    // Refresh selected the first row, so the new event is looked up by its text. After a refusal
    // this can find the event that was already there.
    const QList<QListWidgetItem*> found = m_pEvents->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty())
        m_pEvents->setCurrentItem(found.first());
    UpdateButtons();
}

void CalendarEventsByDateDlg::OnEdit()
{
    CalendarEvent* old = SelectedEvent();
    if (!old)
        return;
    CalendarEventDlg edit(false, this);
    // Editing works on a copy, so a cancel leaves the stored event as it was. An OK without
    // changes also ends here, with no replacement.
    edit.GetEvent().CopyFrom(*old);
    if (edit.DoModal() != IDOK || edit.GetEvent().IsEqual(*old))
        return;
    auto* copy = new CalendarEvent(edit.GetEvent());
    // The dialog has no field for the country codes, so they are carried over from the old event.
    copy->SetCountryCodes(old->GetCountryCodes());
    // The manager must switch to the copy before the old event is deleted, or it would keep a
    // pointer to freed memory. The codes above are read while the old event still exists.
    GetCalendarEventManager().ReplaceEvent(old, copy);
    delete old;
    QListWidgetItem* item = m_pEvents->currentItem();
    item->setText(copy->GetDisplayText().ToQString());
    // The item still points to the deleted event until this line, so nothing may read its data
    // before then.
    item->setData(kEventRole, QVariant::fromValue(static_cast<void*>(copy)));
    // The new text may have moved the row in the sorted list; this keeps the edited event
    // selected.
    m_pEvents->setCurrentItem(item);
    UpdateButtons();
}

void CalendarEventsByDateDlg::OnDelete()
{
    CalendarEvent* event = SelectedEvent();
    if (!event)
        return;
    // The row is noted first, since it is needed both to take the item out and to choose the next
    // one.
    const int row = m_pEvents->currentRow();
    // The event leaves the manager before it is freed, and its item goes last.
    GetCalendarEventManager().RemoveEvent(event);
    delete event;
    // takeItem hands the item to the caller, so it must be deleted here.
    delete m_pEvents->takeItem(row);
    // Selects the row that moved up, or the new last one: deleting row 2 of three leaves two rows,
    // and min(2, 1) picks row 1.
    if (m_pEvents->count() > 0)
        m_pEvents->setCurrentRow(std::min(row, m_pEvents->count() - 1));
    UpdateButtons();
}
