/*
 * Holds the calendar's events in two lists: holidays read from the installation's registry and
 * user events kept in the user's registry. The list of regions is gathered from the holidays. The
 * user events are owned here and can be edited, saved with Commit or put back with Revert, which
 * work through a byte snapshot. GetCalendarEventManager creates and loads the one shared manager
 * on first use, and SaveCalendarEvents writes it back if it was ever asked for.
 */
#include "tables/CalendarEventManager.h"

#include <QString>

#include <algorithm>

#include "document/DornelDoc.h"
#include "platform/common/strings/LocaleLanguageName.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRegistry.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "settings/SettingsArchive.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarGetEventsVisitor.h"

IMPLEMENT_SERIAL(CalendarEventManager, VCObject, 1)

namespace {

const CString kDefaultEventsKey(u"Default Events");
const CString kUserStoreKey(u"Calendars");
const CString kUserStoreName(u"UserEvents");
constexpr int kDateLength = 8; // "DDMMYYYY"

// The leading number of the text, as the table was always read: blanks,
// a sign, then digits up to the first other character; 0 for none.
int LeadingNumber(const QString& text)
{
    // " -12x" gives -12 and "07" gives 7. The callers pass at most four characters, so the sum
    // cannot overflow.
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}

bool SameText(const CString& a, const CString& b)
{
    return a == b;
}

} // namespace

CalendarEventManager::CalendarEventManager() = default;
CalendarEventManager::~CalendarEventManager() = default;

void CalendarEventManager::Load(const VCRegistry* install, const VCRegistry* user)
{
    // Either registry may be null and is then skipped.
    if (install)
        LoadDefaultEvents(*install);
    if (user)
        user->GetClass(kUserStoreKey, kUserStoreName, *this);
}

void CalendarEventManager::LoadDefaultEvents(const VCRegistry& install)
{
    for (const CString& name : install.GetKeyList(kDefaultEventsKey)) {
        CString key = kDefaultEventsKey;
        key += CString(u"\\");
        key += name;
        const CString text = install.GetString(key, CString(u"Display Name"));
        const CString codes = install.GetString(key, CString(u"Country Code"));
        const QString dates = install.GetString(key, CString(u"Date")).ToQString();
        // An entry without this value gets 0 and so follows the weekday rule, whereas a newly made
        // CalendarEvent starts with 1.
        const int literal = install.GetInt(key, CString(u"Literal"), 0);
        const bool repeat = install.GetInt(key, CString(u"Repeat"), 0) != 0;
        // One entry may hold several dates run together: "2512202525122026" makes two events with
        // the same text. The division drops an incomplete date at the end, so 20 characters still
        // give two.
        for (int i = 0; i < int(dates.size()) / kDateLength; ++i) {
            const QString date = dates.mid(i * kDateLength, kDateLength);
            auto event = std::make_unique<CalendarEvent>();
            // An impossible date still makes an event, but one with an invalid date, which
            // OccursOn matches to no day.
            event->SetDate(CalendarEvent::MakeDate(LeadingNumber(date.mid(4, 4)), LeadingNumber(date.mid(2, 2)),
                                                   LeadingNumber(date.mid(0, 2))));
            event->SetText(text);
            event->SetYearly(repeat);
            event->SetLiteral(literal);
            event->SetCountryCodes(codes);
            m_regions.insert(m_regions.end(), event->GetRegions().begin(), event->GetRegions().end());
            m_holidays.push_back(std::move(event));
        }
    }
    // Sorted because HasRegion searches by halves, and without duplicates so that GetRegionAt
    // lists a region once.
    std::sort(m_regions.begin(), m_regions.end());
    m_regions.erase(std::unique(m_regions.begin(), m_regions.end()), m_regions.end());
}

bool CalendarEventManager::SaveUserStore(VCRegistry& user)
{
    // Outside a snapshot GetProperties leaves out events that came from a document, so these stay
    // out of the user's registry.
    m_bSnapshot = false;
    return user.SetClass(kUserStoreKey, kUserStoreName, *this);
}

bool CalendarEventManager::AddEvent(CalendarEvent* event)
{
    // Takes ownership only when it returns true; after false the caller still owns the event.
    if (!event)
        return false;
    for (const auto& held : m_userEvents)
        if (SameText(held->GetText(), event->GetText()) && held->OccursOn(event->GetDate()))
            return false;
    m_userEvents.emplace_back(event);
    m_bModified = true;
    return true;
}

void CalendarEventManager::ReplaceEvent(const CalendarEvent* old, CalendarEvent* event)
{
    if (!event)
        return;
    // Takes ownership of the new event and puts it in the old one's position; if the old one is
    // not held, the new one goes to the end. No check for duplicates is made.
    auto place = std::find_if(m_userEvents.begin(), m_userEvents.end(),
                              [old](const auto& held) { return held.get() == old; });
    if (place == m_userEvents.end())
        m_userEvents.emplace_back(event);
    else {
        // The old one leaves the list; its owner frees it.
        (void)place->release();
        place->reset(event);
    }
    m_bModified = true;
}

void CalendarEventManager::RemoveEvent(const CalendarEvent* event)
{
    // Lets go of the event without deleting it, so the caller must own it afterwards. Releasing
    // first matters: erasing a pointer that still holds the event would destroy it.
    for (auto& held : m_userEvents)
        if (held.get() == event)
            (void)held.release();
    std::erase_if(m_userEvents, [](const auto& held) { return !held; });
    m_bModified = true;
}

void CalendarEventManager::GetUserEvents(std::vector<CalendarEvent*>& out) const
{
    // Adds to what the list already contains. The pointers stay owned by the manager and end with
    // the events, for instance on Revert.
    for (const auto& event : m_userEvents)
        out.push_back(event.get());
}

void CalendarEventManager::GetUserEventsOn(const COleDateTime& date, int region,
                                           std::vector<CalendarEvent*>& out) const
{
    for (const auto& event : m_userEvents)
        if (event->EventOnDateInRegion(date, region))
            out.push_back(event.get());
}

void CalendarEventManager::GetHolidaysOn(const COleDateTime& date, int region,
                                         std::vector<CalendarEvent*>& out) const
{
    for (const auto& event : m_holidays)
        if (event->EventOnDateInRegion(date, region))
            out.push_back(event.get());
}

void CalendarEventManager::GetHolidaysForRegion(int region, std::vector<CalendarEvent*>& out) const
{
    for (const auto& event : m_holidays)
        if (event->EventInRegion(region))
            out.push_back(event.get());
}

void CalendarEventManager::ImportFromDocument(DornelDoc* document)
{
    if (!document)
        return;
    CalendarGetEventsVisitor visitor;
    visitor.VisitDocument(document);
    // An accepted event passes to the manager and is released here; a refused duplicate stays with
    // the visitor.
    for (auto& event : visitor.GetEvents())
        if (AddEvent(event.get()))
            (void)event.release();
}

void CalendarEventManager::Commit()
{
    // While the flag is set GetProperties includes events that came from a document, so Revert can
    // bring those back too. It must be cleared again before the user store is written.
    m_bSnapshot = true;
    m_snapshot = SettingsArchive::SaveToBytes(*this);
    m_bHasSnapshot = !m_snapshot.isEmpty();
    m_bSnapshot = false;
    m_bModified = false;
    if (m_pUserStore)
        SaveUserStore(*m_pUserStore);
}

void CalendarEventManager::Revert()
{
    // Destroys the held events, so pointers handed out earlier must not be used after this.
    m_userEvents.clear();
    if (m_bHasSnapshot)
        SettingsArchive::LoadFromBytes(m_snapshot, *this);
    m_bModified = false;
}

int CalendarEventManager::GetRegionAt(int index) const
{
    // An index out of range gives 0 rather than an error.
    return index >= 0 && index < GetRegionCount() ? m_regions[size_t(index)] : 0;
}

bool CalendarEventManager::HasRegion(int code) const
{
    return std::binary_search(m_regions.begin(), m_regions.end(), code);
}

CString CalendarEventManager::GetRegionName(int code)
{
    CString name = GetLocaleLanguageName(code);
    if (!name.IsEmpty())
        return name;
    // Known only under its default sublanguage: that language, marked.
    const int fallback = (code & 0x3ff) | 0x400;
    QString language = GetLocaleLanguageName(fallback).ToQString();
    if (language.isEmpty())
        return CString();
    const int bracket = int(language.indexOf(QStringLiteral(" (")));
    // Cuts off the country, so a name like "English (United States)" ends as "English (Unknown)".
    // A name that begins with the bracket is kept whole, as nothing would be left of it.
    if (bracket > 0)
        language = language.left(bracket);
    return CString(language + QStringLiteral(" (Unknown)"));
}

// Schema 1: a count, then each event that came from no document.
void CalendarEventManager::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        // The count precedes the events, so it is taken in a pass of its own. Both loops must use
        // the same test, or a reader would expect a different number of events than follows.
        DWORD count = 0;
        for (const auto& event : m_userEvents)
            if (event->GetSource() != CalendarEvent::Document)
                ++count;
        ar << count;
        for (const auto& event : m_userEvents)
            if (event->GetSource() != CalendarEvent::Document)
                event->Serialize(ar);
        return;
    }
    DWORD count = 0;
    ar >> count;
    // Each event is read before the next is made: a count past the end
    // stops at the end of the bytes.
    for (DWORD i = 0; i < count; ++i) {
        auto event = std::make_unique<CalendarEvent>();
        event->Serialize(ar);
        m_userEvents.push_back(std::move(event));
    }
}

bool CalendarEventManager::GetProperties(IClassProperty* node)
{
    std::vector<CalendarEvent*> written;
    for (const auto& event : m_userEvents)
        if (m_bSnapshot || event->GetSource() != CalendarEvent::Document)
            written.push_back(event.get());
    // With nothing to write the node is left out, which SetProperties reads back as an empty list.
    if (written.empty() && !node->WritesAllValues())
        return true;
    IClassProperty* events = node->AddChild(CString(u"CalendarEvents"));
    for (CalendarEvent* event : written)
        events->AddChild(CString(u"_item"))->PutObject(event->GetOutputRuntimeClassName(), event);
    return true;
}

bool CalendarEventManager::SetProperties(IClassProperty* node)
{
    // Cleared before the lookup, so that a missing node leaves no events behind.
    m_userEvents.clear();
    IClassProperty* events = node->FindChild(CString(u"CalendarEvents"));
    if (!events)
        return true;
    QVector<IClassProperty*> items;
    events->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        IPropHandler* object = nullptr;
        // An item that yields no object is skipped and the rest are still read.
        if (!item->TakeObject(object, RUNTIME_CLASS(CalendarEvent)) || !object)
            continue;
        auto* event = dynamic_cast<CalendarEvent*>(object);
        if (!event) {
            // An object of another type was already taken from the item, so it is handed back for
            // disposal instead of being leaked.
            item->DiscardObject(object);
            continue;
        }
        // From here the list owns the event.
        m_userEvents.emplace_back(event);
    }
    return true;
}

namespace {
CalendarEventManager* g_pManager = nullptr;
} // namespace

CalendarEventManager& GetCalendarEventManager()
{
    static CalendarEventManager manager;
    if (!g_pManager) {
        // Set before loading, so a call made from within Load gets this manager and does not start
        // a second load.
        g_pManager = &manager;
        VCAppRegistry* registries = VCAppRegistry::Instance();
        VCRegistry* user = registries->GetRegistry(0);
        manager.Load(registries->GetRegistry(2), user);
        // Commit writes to this registry; without one it only takes the snapshot.
        manager.SetUserStore(user);
    }
    return manager;
}

void SaveCalendarEvents()
{
    // Nothing to write when no one asked for the events this run.
    if (!g_pManager)
        return;
    if (VCRegistry* user = VCAppRegistry::User())
        g_pManager->SaveUserStore(*user);
}
