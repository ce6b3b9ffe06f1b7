// Calendars and what they hold, each from its archive form (even selector)
// or its property form (odd): the calendar table, the picture calendar, a
// calendar cell style, the date and event fields of a day, one event, and
// the event manager's store of the user's events.
// What is accepted is copied and stored again in both forms; a calendar
// table is also asked for its days and moved to the next month as Edit
// Calendar does; an event's copy must equal it and it must read back alike.

#include "CalendarEventStores.h"
#include "FuzzSupport.h"

#include <cstdlib>
#include <memory>

#include "model/pictures/CalendarObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "tables/CalendarEvent.h"

namespace {

// Rebuilding lays every cell out again: a stored grid far beyond any month
// only costs time.
constexpr int kMaxRebuiltCells = 400;

enum Kind
{
    TableCalendar,
    PictureCalendar,
    AutoFormat,
    DateField,
    EventField,
    Event,
    EventStore,
    KindCount
};

const CRuntimeClass* ClassOf(Kind kind)
{
    switch (kind) {
    case TableCalendar:
        return RUNTIME_CLASS(CalendarTableObject);
    case PictureCalendar:
        return RUNTIME_CLASS(CalendarObject);
    case AutoFormat:
        return RUNTIME_CLASS(CalendarAutoFormat);
    case DateField:
        return RUNTIME_CLASS(GlyphFieldCalendarDate);
    case EventField:
        return RUNTIME_CLASS(GlyphFieldCalendarEvent);
    default:
        return RUNTIME_CLASS(CalendarEvent);
    }
}

void UseTable(CalendarTableObject& calendar)
{
    for (int day = 0; day < 31; ++day) {
        int column = 0, row = 0, back = 0;
        if (calendar.GetCellOfDay(day, column, row))
            calendar.GetDayOfCell(column, row, back);
    }
    std::unique_ptr<DrawObject> copy(calendar.Clone());
    Fuzz::StoreBothForms(copy.get());
    const CTableProxy* table = calendar.GetTable();
    if (!table || table->GetColumnCount() * table->GetRowCount() > kMaxRebuiltCells)
        return;
    calendar.SetMonth((calendar.GetMonth() + 1) % 12);
    calendar.Build(nullptr);
    calendar.Restructure(false);
    calendar.ApplyDesignations();
    calendar.WriteText(false);
    calendar.Recompose();
    Fuzz::StoreBothForms(&calendar);
}

void UseEvent(CalendarEvent& event)
{
    CalendarEvent copy(event);
    copy.CopyFrom(event);
    if (!copy.IsEqual(event))
        std::abort();
    CalendarEventStores::Exercise(event);
    std::unique_ptr<CalendarEvent> read;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&event);
        ar.Close();
    }
    const QByteArray written = file.Detach();
    Fuzz::ReadArchive(written, [&](CArchive& ar) {
        read.reset(static_cast<CalendarEvent*>(ar.ReadObject(RUNTIME_CLASS(CalendarEvent))));
    });
    if (!read || !read->IsEqual(event))
        std::abort();
}

void Use(Kind kind, CObject& object)
{
    switch (kind) {
    case TableCalendar:
        UseTable(static_cast<CalendarTableObject&>(object));
        return;
    case PictureCalendar: {
        std::unique_ptr<DrawObject> copy(static_cast<CalendarObject&>(object).Clone());
        Fuzz::StoreBothForms(copy.get());
        break;
    }
    case AutoFormat: {
        CalendarAutoFormat copy(static_cast<CalendarAutoFormat&>(object));
        Fuzz::StoreBothForms(&copy);
        break;
    }
    case DateField:
        (void)static_cast<GlyphFieldCalendarDate&>(object).GetDateText();
        (void)static_cast<GlyphFieldCalendarDate&>(object).GetDescription();
        Fuzz::StoreBothForms(static_cast<GlyphFieldCalendarDate&>(object).BaseClone().get());
        break;
    case EventField:
        (void)static_cast<GlyphFieldCalendarEvent&>(object).GetDescription();
        Fuzz::StoreBothForms(static_cast<GlyphFieldCalendarEvent&>(object).BaseClone().get());
        break;
    default:
        UseEvent(static_cast<CalendarEvent&>(object));
        break;
    }
    Fuzz::StoreBothForms(&object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    const Kind kind = Kind((input.selector / 2) % KindCount);
    if (kind == EventStore)
        return CalendarEventStores::Read(input.selector % 2, input.bytes);
    CObject* object = Fuzz::ReadObjectOfClass(input.bytes, ClassOf(kind), input.selector % 2 != 0);
    if (!object)
        return 0;
    Use(kind, *object);
    Fuzz::Release(object);
    return 0;
}
