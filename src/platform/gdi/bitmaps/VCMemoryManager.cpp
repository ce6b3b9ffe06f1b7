#include "platform/gdi/bitmaps/VCMemoryManager.h"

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
    m_nBudget = std::max<qint64>(bytes, 0);
}

void VCMemoryManager::Touch(IMemoryClient* client)
{
    if (!client)
        return;
    std::lock_guard lock(m_mutex);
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

void VCMemoryManager::ManageMemory()
{
    // Chosen under the lock, released after it: a release that frees a
    // resource calls Remove, which takes the same lock.
    std::vector<IMemoryClient*> oldestFirst;
    qint64 total = 0;
    qint64 budget = 0;
    {
        std::lock_guard lock(m_mutex);
        for (const IMemoryClient* client : m_clients)
            total += client->GetMemoryUsage();
        budget = m_nBudget;
        if (total <= budget || m_clients.size() < 2)
            return;
        // Sparing the newest.
        oldestFirst.assign(m_clients.rbegin(), std::prev(m_clients.rend()));
    }
    for (IMemoryClient* client : oldestFirst) {
        if (total <= budget)
            break;
        // An earlier release may have freed it.
        if (!IsKnown(client))
            continue;
        const qint64 before = client->GetMemoryUsage();
        if (before > 0 && client->ReleaseMemory())
            total -= before - client->GetMemoryUsage();
    }
}

} // namespace VorelGDI
