#pragma once

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/kernel/CPtr.h"

namespace Story {

// The table that makes equal attribute sets one shared object, so that runs
// of text compare their attributes by pointer. Safe on several threads.
//
// The table holds a reference to every set it gave out; a set that only
// the table still references is dropped by Purge, which runs by itself
// when the table has doubled since the last purge. The count is checked
// under the lock, and a new reference to a set can only come from the
// table (under the lock) or from a holder's reference, so a set is never
// dropped while someone can still reach it.
template <typename T> class CAttsInternTable
{
public:
    // The shared set equal to candidate: an existing one, or candidate
    // itself, which the table then keeps.
    Kernel::CPtr<const T> Intern(T* candidate)
    {
        Kernel::CPtr<const T> held(candidate);
        const size_t hash = candidate->GetHash();
        std::lock_guard lock(m_mutex);
        auto [first, last] = m_sets.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (*it->second == *candidate)
                return it->second;
        if (m_sets.size() >= m_nPurgeAt)
            PurgeLocked();
        m_sets.emplace(hash, held);
        return held;
    }

    size_t Purge()
    {
        std::lock_guard lock(m_mutex);
        return PurgeLocked();
    }

    size_t GetSize() const
    {
        std::lock_guard lock(m_mutex);
        return m_sets.size();
    }

private:
    size_t PurgeLocked()
    {
        size_t dropped = 0;
        for (auto it = m_sets.begin(); it != m_sets.end();) {
            if (it->second->GetRefCount() == 1) {
                it = m_sets.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
        m_nPurgeAt = std::max<size_t>(1024, m_sets.size() * 2);
        return dropped;
    }

    mutable std::mutex m_mutex;
    std::unordered_multimap<size_t, Kernel::CPtr<const T>> m_sets;
    size_t m_nPurgeAt = 1024;
};

} // namespace Story
