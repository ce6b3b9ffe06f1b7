#pragma once

#include "platform/mfc/Types.h"

class CArchive;

// A span of time as a count of days (the fraction is the part of a day),
// with the status of a date: valid, invalid or null.
class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus : LONG
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    double GetTotalDays() const { return m_span; }
    // The whole seconds of the span, rounded to the nearest.
    long long GetTotalSecondsRounded() const;

    bool operator==(const COleDateTimeSpan& other) const
    {
        return m_status == other.m_status && m_span == other.m_span;
    }
    bool operator!=(const COleDateTimeSpan& other) const { return !(*this == other); }

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};

// The status (32-bit), then the days (double).
CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& span);
// A status that is none of the three, or a valid span that is no number,
// is refused (badIndex).
CArchive& operator>>(CArchive& ar, COleDateTimeSpan& span);
