#pragma once

#include <mutex>

// A re-entrant lock: the thread that holds it may lock it again, and must
// unlock it as often. Copying an owner copies no lock state: a copy is a
// new, unlocked lock.
class VCCriticalSection
{
public:
    VCCriticalSection() = default;
    VCCriticalSection(const VCCriticalSection&) {}
    VCCriticalSection& operator=(const VCCriticalSection&) { return *this; }

    void Lock() { m_mutex.lock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a VCCriticalSection for the lifetime of the object.
class VCCriticalSectionLocker
{
public:
    explicit VCCriticalSectionLocker(VCCriticalSection& section) : m_section(section) { m_section.Lock(); }
    ~VCCriticalSectionLocker() { m_section.Unlock(); }
    VCCriticalSectionLocker(const VCCriticalSectionLocker&) = delete;
    VCCriticalSectionLocker& operator=(const VCCriticalSectionLocker&) = delete;

private:
    VCCriticalSection& m_section;
};
