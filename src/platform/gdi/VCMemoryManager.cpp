/*
 * Keeps the total memory of its registered clients near a budget by asking the least recently
 * touched ones to release theirs. Touch moves a client to the front of the list, and ManageMemory
 * works from the back. The list holds plain pointers, so a client must call Remove before it dies.
 */
#include "platform/gdi/VCMemoryManager.h"

#include <algorithm>
#include <vector>

namespace VorelGDI {

VCMemoryManager& VCMemoryManager::GetInstance()
{
    // Never destroyed: resources held by other statics leave it at exit.
    static VCMemoryManager* instance = new VCMemoryManager;
    return *instance;
}

qint64 VCMemoryManager::GetBudget() const
{
    std::lock_guard lock(m_mutex);
    return m_nBudget;
}

void VCMemoryManager::SetBudget(qint64 bytes)
{
    std::lock_guard lock(m_mutex);
    // A negative budget becomes 0, which lets ManageMemory ask every client but the newest.
    m_nBudget = std::max<qint64>(bytes, 0);
}

void VCMemoryManager::Touch(IMemoryClient* client)
{
    if (!client)
        return;
    std::lock_guard lock(m_mutex);
    // Removing first keeps a client in the list once, so its memory is not counted twice.
    m_clients.remove(client);
    m_clients.push_front(client);
}

void VCMemoryManager::Remove(IMemoryClient* client)
{
    std::lock_guard lock(m_mutex);
    m_clients.remove(client);
}

bool VCMemoryManager::IsKnown(const IMemoryClient* client) const
{
    std::lock_guard lock(m_mutex);
    return std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end();
}

qint64 VCMemoryManager::GetUsage() const
{
    std::lock_guard lock(m_mutex);
    qint64 total = 0;
    for (const IMemoryClient* client : m_clients)
        total += client->GetMemoryUsage();
    return total;
}

// With a budget of 100 and clients of 60, 50 and 40 from newest to oldest, the total of 150 falls
// to 110, then to 60, and the newest is kept.
void VCMemoryManager::ManageMemory()
{
    std::lock_guard lock(m_mutex);
    qint64 total = 0;
    for (const IMemoryClient* client : m_clients)
        total += client->GetMemoryUsage();
    if (total <= m_nBudget || m_clients.size() < 2)
        return;
    // Oldest first, sparing the newest.
    for (auto it = std::prev(m_clients.end()); total > m_nBudget && it != m_clients.begin(); --it) {
        IMemoryClient* client = *it;
        const qint64 before = client->GetMemoryUsage();
        // Usage is measured again because a client may give back only a part.
        if (before > 0 && client->ReleaseMemory())
            total -= before - client->GetMemoryUsage();
    }
}

} // namespace VorelGDI
