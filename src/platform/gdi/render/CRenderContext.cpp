/*
 * Checks and stores settings that drawing code shares. An abort is latched once the test answers
 * true, so later polls return without running it again. The setters test a value before they store
 * it, which keeps the old setting after a throw.
 */
#include "platform/gdi/render/CRenderContext.h"

#include <cmath>

#include "platform/mfc/CException.h"

namespace VorelGDI {

void CRenderContext::SetRCFlag(DWORD flag, bool on)
{
    if (on)
        m_flags |= flag;
    else
        m_flags &= ~flag;
}

bool CRenderContext::AbortDraw()
{
    if (m_bAbort.load(std::memory_order_acquire))
        return true;
    if (m_abortTest && m_abortTest()) {
        m_bAbort.store(true, std::memory_order_release);
        return true;
    }
    return false;
}

void CRenderContext::SetDrawQuality(int quality)
{
    if (quality < 0)
        throw CInvalidArgException(u"negative draw quality");
    m_nDrawQuality = quality;
}

void CRenderContext::SetIntensityGamma(double gamma)
{
    if (!std::isfinite(gamma) || gamma <= -1.0)
        throw CInvalidArgException(u"intensity gamma must be finite and above -1");
    m_dIntensityGamma = gamma;
}

} // namespace VorelGDI
