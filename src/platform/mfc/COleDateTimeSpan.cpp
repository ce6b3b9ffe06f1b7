/*
 * Builds a span from its parts as a count of days, rounds it to seconds and archives it with its
 * status.
 */
#include "platform/mfc/COleDateTimeSpan.h"

#include <algorithm>
#include <cmath>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

// One day and 6 hours give 1 + 21600 / 86400 = 1.25; parts may be negative or exceed their usual
// range, since they are simply summed.
COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(double(days) + (double(hours) * 3600.0 + double(minutes) * 60.0 + double(seconds)) / 86400.0)
{
}

long long COleDateTimeSpan::GetTotalSecondsRounded() const
{
    if (!std::isfinite(m_span))
        return 0;
    // A span past what seconds can count in 64 bits holds at the end of
    // that range rather than wrapping.
    constexpr double kLimit = 4.0e18;
    // The limit lies inside the 64-bit range of about 9.2e18, so llround has a result it can
    // return.
    return std::llround(std::clamp(m_span * 86400.0, -kLimit, kLimit));
}

CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& span)
{
    ar << static_cast<LONG>(span.m_status) << span.m_span;
    return ar;
}

CArchive& operator>>(CArchive& ar, COleDateTimeSpan& span)
{
    LONG status = 0;
    double days = 0;
    ar >> status >> days;
    if (status < COleDateTimeSpan::valid || status > COleDateTimeSpan::null ||
        (status == COleDateTimeSpan::valid && !std::isfinite(days)))
        throw CArchiveException(CArchiveException::badIndex);
    span.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
    span.m_span = days;
    return ar;
}
