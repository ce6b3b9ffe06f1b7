#pragma once

#include <mutex>

// The two counters that hold background work back during long operations
// (auto-save and the export cache), each nesting and never below 0. They
// have a lock of their own: workers read them while the UI thread counts.
class BackgroundWorkSuspension
{
public:
    struct Counts
    {
        int autoSave = 0;
        int exportCache = 0;
    };

    // Returns the counts after the change.
    Counts Suspend(bool autoSave, bool exportCache);
    // Decrements both counters, not below 0.
    Counts Resume();
    Counts Get() const;

private:
    mutable std::mutex m_section;
    Counts m_counts;
};
