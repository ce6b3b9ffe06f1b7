/*
 * Maps a filter's position in its own range linearly onto the desired range and publishes the
 * result. The range, step and position setters end in Report, so the published value follows their
 * changes.
 */
#include "platform/raster/CEffectFilterProgress.h"

#include <algorithm>

void CEffectFilterProgress::SetProgressRange(int low, int high)
{
    m_nLow = low;
    // Keeps the span at 1 or more, because Report divides by it.
    m_nHigh = std::max(high, low + 1);
    m_nPosition = low;
    Report();
}

void CEffectFilterProgress::SetProgressDesiredRange(int low, int high)
{
    m_nDesiredLow = low;
    m_nDesiredHigh = std::max(high, low);
    Report();
}

void CEffectFilterProgress::StepProgress(int steps)
{
    SetProgress(m_nPosition + steps);
}

void CEffectFilterProgress::SetProgress(int position)
{
    m_nPosition = std::clamp(position, m_nLow, m_nHigh);
    Report();
}

void CEffectFilterProgress::Report()
{
    const long long done = m_nPosition - m_nLow;
    const long long span = m_nHigh - m_nLow;
    const long long desired = m_nDesiredHigh - m_nDesiredLow;
    // Position 25 in 0 to 50, with a desired range of 20 to 60, gives 20 + 25 * 40 / 50 = 40.
    m_nProgress.store(int(m_nDesiredLow + done * desired / span), std::memory_order_relaxed);
}
