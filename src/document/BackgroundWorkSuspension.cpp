/*
 * Changes and reads both counters under one mutex and returns them by value, so a caller gets a
 * matching pair.
 */
#include "document/BackgroundWorkSuspension.h"

#include <algorithm>

BackgroundWorkSuspension::Counts BackgroundWorkSuspension::Suspend(bool autoSave, bool exportCache)
{
    const std::lock_guard<std::mutex> hold(m_section);
    if (autoSave)
        ++m_counts.autoSave;
    if (exportCache)
        ++m_counts.exportCache;
    return m_counts;
}

BackgroundWorkSuspension::Counts BackgroundWorkSuspension::Resume()
{
    const std::lock_guard<std::mutex> hold(m_section);
    // The clamp matters after Suspend(true, false) from zero: the counts 1 and 0 become 0 and 0,
    // not 0 and -1.
    m_counts.autoSave = std::max(m_counts.autoSave - 1, 0);
    m_counts.exportCache = std::max(m_counts.exportCache - 1, 0);
    return m_counts;
}

BackgroundWorkSuspension::Counts BackgroundWorkSuspension::Get() const
{
    const std::lock_guard<std::mutex> hold(m_section);
    return m_counts;
}
