/*
 * Lists either the user's events or the region's holidays in a two-column tree, and lets only the
 * user's events be changed. Each row carries a raw pointer to its event and a date used for
 * sorting. PopulateList rebuilds the rows from the shared store whenever the mode changes, or the
 * region changes in holiday mode. New, edit and delete change the store and the affected row
 * together, then call UpdateButtons, which also refreshes the dialog's Save button. The row
 * pointers stay valid only while both sides are kept in step.
 */
#include "tables/ui/calendar/CalendarEventsListDlg.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/services/DialogText.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CalendarEventDlg.h"
#include "tables/ui/calendar/CalendarEventsDlg.h"

namespace {

// Both roles sit on column 0. The event pointer is not owned by the row, so deleting a row does
// not delete its event.
constexpr int kEventRole = Qt::UserRole;
constexpr int kDateRole = Qt::UserRole + 1;

// The next day the event falls on, or its own date when it has none.
QDate NextDay(const CalendarEvent& event)
{
    COleDateTime next;
    return CalendarEvent::ToQDate(event.GetNextOccurrence(next) ? next : event.GetDate());
}

} // namespace

CalendarEventsListDlg::CalendarEventsListDlg(CalendarEventsDlg* dialog) : CalendarEventsSubDlg(dialog)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPersonal = new QRadioButton(DialogText(IDC_PERSONAL), this);
    m_pPersonal->setObjectName(QString::number(IDC_PERSONAL));
    m_pHolidays = new QRadioButton(DialogText(IDC_HOLIDAYS), this);
    m_pHolidays->setObjectName(QString::number(IDC_HOLIDAYS));
    // Must agree with the initial value of m_nMode, since setChecked does not emit clicked and
    // SetMode is not run here.
    m_pPersonal->setChecked(true);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({DialogText(IDS_DATE), DialogText(IDS_EVENT)});
    m_pList->header()->setSectionsClickable(true);
    m_pList->header()->setStretchLastSection(true);
    m_pList->setColumnWidth(0, 110);
    layout->addWidget(m_pPersonal);
    layout->addWidget(m_pHolidays);
    layout->addWidget(m_pList, 1);
    // The three button getters return null until MakeButtons has run, so this comes before the
    // connections and before UpdateButtons.
    layout->addWidget(MakeButtons());

    connect(m_pPersonal, &QRadioButton::clicked, this, [this] { SetMode(PersonalEvents); });
    connect(m_pHolidays, &QRadioButton::clicked, this, [this] { SetMode(PublicHolidays); });
    connect(m_pList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_nMode == PersonalEvents)
            OnEdit();
    });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
    connect(GetNewButton(), &QToolButton::clicked, this, [this] { OnNew(); });
    connect(GetEditButton(), &QToolButton::clicked, this, [this] { OnEdit(); });
    connect(GetDeleteButton(), &QToolButton::clicked, this, [this] { OnDelete(); });
    PopulateList();
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
    UpdateButtons();
}

void CalendarEventsListDlg::SetMode(int mode)
{
    // Anything other than PublicHolidays counts as personal. The mode is set first because
    // UpdateState asks UsesRegion, which reads it, and PopulateList chooses its source by it.
    m_nMode = mode == PublicHolidays ? PublicHolidays : PersonalEvents;
    (m_nMode == PublicHolidays ? m_pHolidays : m_pPersonal)->setChecked(true);
    GetDialog()->UpdateState();
    PopulateList();
    UpdateButtons();
}

void CalendarEventsListDlg::OnRegionChanged()
{
    // Personal events do not depend on the region, so their rows and selection are left alone.
    if (m_nMode == PublicHolidays)
        PopulateList();
}

CalendarEvent* CalendarEventsListDlg::EventOf(const QTreeWidgetItem* item) const
{
    return item ? static_cast<CalendarEvent*>(item->data(0, kEventRole).value<void*>()) : nullptr;
}

void CalendarEventsListDlg::WriteRow(QTreeWidgetItem* item, CalendarEvent* event, const QDate& date) const
{
    item->setText(0, QLocale().toString(date, QLocale::ShortFormat));
    item->setData(0, kEventRole, QVariant::fromValue(static_cast<void*>(event)));
    // The date is stored beside its text because a localized short date does not sort in calendar
    // order.
    item->setData(0, kDateRole, date);
    item->setText(1, event->GetDisplayText().ToQString());
}

void CalendarEventsListDlg::PopulateList()
{
    m_pList->clear();
    const CalendarEventManager& store = GetCalendarEventManager();
    std::vector<CalendarEvent*> events;
    if (m_nMode == PersonalEvents) {
        store.GetUserEvents(events);
        // Each at the top: the last event first.
        for (CalendarEvent* event : events) {
            auto* item = new QTreeWidgetItem;
            WriteRow(item, event, CalendarEvent::ToQDate(event->GetDate()));
            m_pList->insertTopLevelItem(0, item);
        }
        return;
    }
    store.GetHolidaysForRegion(GetDialog()->GetRegion(), events);
    // The limit keeps the time of day, while each holiday is compared at midnight. Run on 10 March
    // 2025 at 15:00, it is 10 March 2026 at 15:00: a holiday on that day is listed, one on 11
    // March is not.
    const QDateTime last = COleDateTime::GetCurrentDateTime().toLocalTime().addDays(kListedDays);
    for (CalendarEvent* event : events) {
        COleDateTime next;
        if (!event->GetNextOccurrence(next))
            continue;
        const QDate date = CalendarEvent::ToQDate(next);
        if (QDateTime(date, QTime(0, 0)) > last)
            continue;
        auto* item = new QTreeWidgetItem;
        WriteRow(item, event, date);
        m_pList->insertTopLevelItem(0, item);
    }
    // The rows were inserted in reverse, and the stable sort keeps that reversed order among
    // holidays on the same day.
    SortRows(true, false);
}

void CalendarEventsListDlg::SortRows(bool byDate, bool descending)
{
    // Taken rows belong to nobody but this vector until they are added back below, so the function
    // must not return in between.
    std::vector<QTreeWidgetItem*> rows;
    while (m_pList->topLevelItemCount() > 0)
        rows.push_back(m_pList->takeTopLevelItem(0));
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        if (byDate) {
            const QDate da = a->data(0, kDateRole).toDate(), db = b->data(0, kDateRole).toDate();
            // Descending swaps the operands instead of negating the result. A negated test would
            // be true for equal dates, which breaks the strict ordering that the sort requires.
            return descending ? db < da : da < db;
        }
        // The comparison goes by character code, not by the locale's rules: "Zoo" comes before
        // "apple".
        const QString ta = a->text(1), tb = b->text(1);
        return descending ? QString::compare(tb, ta, Qt::CaseSensitive) < 0
                          : QString::compare(ta, tb, Qt::CaseSensitive) < 0;
    });
    for (QTreeWidgetItem* row : rows)
        m_pList->addTopLevelItem(row);
}

void CalendarEventsListDlg::SortByColumn(int column)
{
    if (column == 0) {
        // Personal rows are sorted by their next day too.
        for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = m_pList->topLevelItem(i);
            // Only the sort key changes; the text in the column stays as WriteRow left it. Events
            // without a next occurrence sort by their own date.
            if (const CalendarEvent* event = EventOf(row))
                row->setData(0, kDateRole, NextDay(*event));
        }
        SortRows(true, m_bDateDescending);
        // The flag holds the direction of the next click. Two clicks on dates sort up, then down;
        // a click on the other column resets the flag, so coming back to dates starts upwards
        // again.
        m_bDateDescending = !m_bDateDescending;
        m_bTextDescending = false;
    } else {
        SortRows(false, m_bTextDescending);
        m_bTextDescending = !m_bTextDescending;
        m_bDateDescending = false;
    }
}

// Holidays are read-only, so all three buttons are off in that mode. New needs no selection,
// unlike the other two.
void CalendarEventsListDlg::UpdateButtons()
{
    const bool personal = m_nMode == PersonalEvents;
    const bool selected = m_pList->currentItem() != nullptr;
    GetNewButton()->setEnabled(personal);
    GetEditButton()->setEnabled(personal && selected);
    GetDeleteButton()->setEnabled(personal && selected);
    GetDialog()->UpdateState();
}

void CalendarEventsListDlg::OnNew()
{
    if (m_nMode != PersonalEvents)
        return;
    CalendarEventDlg edit(true, this);
    if (edit.DoModal() != IDOK)
        return;
    auto copy = std::make_unique<CalendarEvent>(edit.GetEvent());
    // The smart pointer owns the copy until the store has accepted it and the row is built. If
    // AddEvent refuses, the copy is deleted on return and no row appears.
    if (GetCalendarEventManager().AddEvent(copy.get())) {
        auto* item = new QTreeWidgetItem;
        WriteRow(item, copy.get(), CalendarEvent::ToQDate(copy->GetDate()));
        m_pList->addTopLevelItem(item);
        m_pList->setCurrentItem(item);
        (void)copy.release();
    }
    UpdateButtons();
}

void CalendarEventsListDlg::OnEdit()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    CalendarEvent* old = EventOf(item);
    if (m_nMode != PersonalEvents || !old)
        return;
    CalendarEventDlg edit(true, this);
    edit.GetEvent().CopyFrom(*old);
    // The dialog edits its own copy, so a cancelled or unchanged edit leaves the store untouched.
    if (edit.DoModal() != IDOK || edit.GetEvent().IsEqual(*old)) {
        UpdateButtons();
        return;
    }
    auto* copy = new CalendarEvent(edit.GetEvent());
    // The country codes come from the old event, whatever the edited copy holds.
    copy->SetCountryCodes(old->GetCountryCodes());
    // The store must switch to the copy before the old event is deleted. The row still points to
    // the deleted event until WriteRow replaces the pointer, so nothing may read it in between.
    GetCalendarEventManager().ReplaceEvent(old, copy);
    delete old;
    WriteRow(item, copy, CalendarEvent::ToQDate(copy->GetDate()));
    m_pList->setCurrentItem(item);
    UpdateButtons();
}

void CalendarEventsListDlg::OnDelete()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    CalendarEvent* event = EventOf(item);
    if (m_nMode != PersonalEvents || !event)
        return;
    // The position is noted while the row still exists, because it decides below which row becomes
    // current.
    const int row = m_pList->indexOfTopLevelItem(item);
    GetCalendarEventManager().RemoveEvent(event);
    delete event;
    delete m_pList->takeTopLevelItem(row);
    // The row that moves up into the gap becomes current, or the new last one. Deleting row 4 of
    // five gives min(4, 3) = 3; deleting row 1 gives row 1 again.
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(std::min(row, m_pList->topLevelItemCount() - 1)));
    UpdateButtons();
}

void CalendarEventsListDlg::keyPressEvent(QKeyEvent* event)
{
    // Returning without the base call leaves the key accepted, so it does not travel on to the
    // dialog around the page.
    if (m_nMode == PersonalEvents && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OnEdit();
        return;
    }
    if (m_nMode == PersonalEvents && event->key() == Qt::Key_Delete) {
        OnDelete();
        return;
    }
    CalendarEventsSubDlg::keyPressEvent(event);
}
