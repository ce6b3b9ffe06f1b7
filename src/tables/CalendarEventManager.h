#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/mfc/COleDateTime.h"

class CalendarEvent;
class DornelDoc;
class VCRegistry;

// The program's one store of calendar events: the public holidays of the
// installation's table and the user's own events, kept in the user's
// registry. Changes are committed (and written) or reverted as a whole.
class CalendarEventManager : public VCObject
{
    DECLARE_SERIAL(CalendarEventManager)
public:
    static constexpr int kSchema = 1;
    static constexpr int kDefaultRegion = 2057;

    // Empty; the single manager reads its tables through Load.
    CalendarEventManager();
    ~CalendarEventManager() override;
    CalendarEventManager(const CalendarEventManager&) = delete;
    CalendarEventManager& operator=(const CalendarEventManager&) = delete;

    // The holidays from the installation's registry, the user events from
    // the user's.
    void Load(const VCRegistry* install, const VCRegistry* user);
    void LoadDefaultEvents(const VCRegistry& install);
    // Writes the user events that came from no document to the user store.
    bool SaveUserStore(VCRegistry& user);

    // Takes the event unless a user event with its text already falls on
    // its date; false (the event not taken) then.
    bool AddEvent(CalendarEvent* event);
    // Takes the new event in the old one's place (appends it when the old
    // is not held); the old one is the caller's to free.
    void ReplaceEvent(const CalendarEvent* old, CalendarEvent* event);
    // Every entry of the event leaves the list; the caller frees it.
    void RemoveEvent(const CalendarEvent* event);
    void GetUserEvents(std::vector<CalendarEvent*>& out) const;
    void GetUserEventsOn(const COleDateTime& date, int region, std::vector<CalendarEvent*>& out) const;
    void GetHolidaysOn(const COleDateTime& date, int region, std::vector<CalendarEvent*>& out) const;
    void GetHolidaysForRegion(int region, std::vector<CalendarEvent*>& out) const;
    const std::vector<std::unique_ptr<CalendarEvent>>& GetHolidays() const { return m_holidays; }
    // The personal events of the document's calendars, duplicates dropped.
    void ImportFromDocument(DornelDoc* document);

    // Commit keeps the state to go back to and writes the user store (when
    // the manager has one), so that saved events outlive any way the
    // program ends. Revert goes back to the last commit.
    void Commit();
    void Revert();
    bool IsModified() const { return m_bModified; }

    int GetRegionCount() const { return int(m_regions.size()); }
    int GetRegionAt(int index) const;
    bool HasRegion(int code) const;
    static CString GetRegionName(int code);
    static int GetDefaultRegion() { return kDefaultRegion; }

    // Schema 1; reads 0 and 1. Reading appends to the user events.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    // Where Commit and shutdown write the user events (null: nowhere).
    void SetUserStore(VCRegistry* user) { m_pUserStore = user; }

private:
    std::vector<std::unique_ptr<CalendarEvent>> m_holidays;
    std::vector<std::unique_ptr<CalendarEvent>> m_userEvents;
    std::vector<int> m_regions;
    QByteArray m_snapshot;
    bool m_bHasSnapshot = false;
    bool m_bSnapshot = false;
    bool m_bModified = false;
    VCRegistry* m_pUserStore = nullptr;
};

// The single manager, made and loaded on first call.
CalendarEventManager& GetCalendarEventManager();
// The last write of the user events, while the registry is still there.
void SaveCalendarEvents();
