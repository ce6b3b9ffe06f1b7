// The calendar events' stored forms, read by two targets: form 0 the
// user's store as the registry keeps it (the archive form), 1 the store's
// property package (the snapshot), 2 an installation registry file whose
// "Default Events" are read as holidays. What is read must write and read
// back to the same events, and every event must answer its day matches and
// next occurrence.
#pragma once

#include "FuzzSupport.h"

#include <cstdlib>
#include <vector>

#include <QByteArray>

#include "platform/common/VCRegistry.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "settings/SettingsArchive.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"

namespace CalendarEventStores {

inline void Exercise(const CalendarEvent& event)
{
    COleDateTime next;
    event.GetNextOccurrence(next);
    for (int month = 1; month <= 12; ++month)
        event.OccursOn(CalendarEvent::MakeDate(2028, month, 29));
    (void)event.GetDisplayText();
}

// Events a document brought in live only while the program runs: the
// store never writes them back.
inline std::vector<CalendarEvent*> StoredEvents(CalendarEventManager& manager)
{
    std::vector<CalendarEvent*> events, stored;
    manager.GetUserEvents(events);
    for (CalendarEvent* event : events)
        if (event->GetSource() != CalendarEvent::Document)
            stored.push_back(event);
    return stored;
}

inline bool SameEvents(CalendarEventManager& a, CalendarEventManager& b)
{
    const std::vector<CalendarEvent*> first = StoredEvents(a), second = StoredEvents(b);
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (!first[i]->IsEqual(*second[i]))
            return false;
    return true;
}

inline int Read(int form, const QByteArray& bytes)
{
    CalendarEventManager read;
    switch (form) {
    case 0: {
        CMemFile file(bytes);
        if (!Fuzz::Accepted([&] {
                CArchive ar(&file, CArchive::load);
                read.Serialize(ar);
                ar.Close();
            }))
            return 0;
        CMemFile out;
        {
            CArchive ar(&out, CArchive::store);
            read.Serialize(ar);
            ar.Close();
        }
        CalendarEventManager again;
        CMemFile back(out.Detach());
        CArchive ar(&back, CArchive::load);
        again.Serialize(ar);
        if (!SameEvents(read, again))
            std::abort();
        break;
    }
    case 1: {
        bool loaded = false;
        if (!Fuzz::Accepted([&] { loaded = SettingsArchive::LoadFromBytes(bytes, read); }))
            return 0;
        if (!loaded) {
            Fuzz::NoteRefusal("not a calendar events package");
            return 0;
        }
        CalendarEventManager again;
        if (!SettingsArchive::LoadFromBytes(SettingsArchive::SaveToBytes(read), again) || !SameEvents(read, again))
            std::abort();
        break;
    }
    default: {
        VCRegistry install(2);
        if (!install.ReadText(bytes)) {
            Fuzz::NoteRefusal("not a registry file");
            return 0;
        }
        read.LoadDefaultEvents(install);
        for (int i = 1; i < read.GetRegionCount(); ++i)
            if (read.GetRegionAt(i - 1) >= read.GetRegionAt(i))
                std::abort();
        for (const auto& holiday : read.GetHolidays())
            Exercise(*holiday);
        break;
    }
    }
    std::vector<CalendarEvent*> events;
    read.GetUserEvents(events);
    for (const CalendarEvent* event : events)
        Exercise(*event);
    return 0;
}

} // namespace CalendarEventStores
