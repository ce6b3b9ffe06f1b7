/*
 * Keeps one list of type-erased callbacks, guarded by a mutex, and delivers an event by copying
 * the matching entries and calling them after the lock is released. The argument type key stored
 * with each entry is what makes the cast inside its callback valid, so registration and delivery
 * both compare it.
 */
#include "platform/common/VCEventRouter.h"

#include <algorithm>

void VCEventRouter::DeclareEvent(int event, const void* type)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A later declaration replaces the earlier one. Listeners already registered are not checked
    // again, but delivery skips those whose type differs from the one notified.
    m_declared.insert_or_assign(event, type);
}

void VCEventRouter::AddErased(int event, const void* owner, const void* type,
                              std::function<void(const void*)> callback)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto declared = m_declared.find(event);
    if (declared != m_declared.end() && declared->second != type)
        throw std::invalid_argument("event callback takes the wrong argument type");
    // Ids only count up, so a number names one registration even when the same owner registers for
    // the same event again.
    m_entries.push_back(Entry{m_nextId++, event, owner, type, std::move(callback)});
}

bool VCEventRouter::RemoveListener(int event, const void* owner)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const Entry& e) { return e.event == event && e.owner == owner; });
    return m_entries.size() != before;
}

void VCEventRouter::RemoveListeners(const void* owner)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_entries, [&](const Entry& e) { return e.owner == owner; });
}

bool VCEventRouter::IsListening(const void* owner, int event) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.event == event && e.owner == owner; });
}

int VCEventRouter::GetListenerCount(int event) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.event == event; }));
}

bool VCEventRouter::IsRegistered(std::uint64_t id) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
}

void VCEventRouter::NotifyErased(int event, const void* type, const void* arg)
{
    // A snapshot, so that callbacks may add and remove listeners.
    std::vector<Entry> listeners;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry& e : m_entries)
            if (e.event == event && e.type == type)
                listeners.push_back(e);
    }
    // Looking up the id rather than the owner matters here: an owner that removed itself and
    // registered again during delivery has a new id, so its old copy is skipped.
    for (const Entry& e : listeners)
        if (IsRegistered(e.id))
            e.callback(arg);
}
