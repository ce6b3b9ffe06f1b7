#pragma once

#include <functional>

#include <QDateTime>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;

// A date and time as an OLE date: days since 30 December 1899 (the fraction
// is the time of day, local time), with a status.
class COleDateTime
{
public:
    enum DateTimeStatus : LONG
    {
        valid = 0,
        invalid = 1,
        null = 2
    };
    // Format flags.
    enum : DWORD
    {
        VAR_DATEVALUEONLY = 0x0002,
        VAR_TIMEVALUEONLY = 0x0001
    };

    COleDateTime() = default;
    explicit COleDateTime(double date) : m_dt(date) {}
    explicit COleDateTime(const QDateTime& time);

    // The current local time, or the fixed time a test set.
    static COleDateTime GetCurrentTime();
    // The same moment with its offset from UTC.
    static QDateTime GetCurrentDateTime();
    // The date and time of day as they stand, in no zone (an OLE date
    // holding UTC fields, as feed items keep their dates).
    static COleDateTime FromFields(const QDate& date, const QTime& time);
    // Fixes the time GetCurrentTime answers (an empty function restores the
    // system clock).
    static void SetClock(std::function<QDateTime()> clock);
    // Whether a test fixed the time.
    static bool HasFixedClock();

    double GetDate() const { return m_dt; }
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    QDateTime ToQDateTime() const;

    // With VAR_DATEVALUEONLY the date alone, with VAR_TIMEVALUEONLY the time
    // alone, otherwise both, in the short form of the user's locale.
    CString Format(DWORD flags = 0) const;
    // The time of day in the user's default time format.
    CString FormatTime() const;

    bool operator==(const COleDateTime& other) const { return m_status == other.m_status && m_dt == other.m_dt; }
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

// The status (32-bit), then the date (double).
CArchive& operator<<(CArchive& ar, const COleDateTime& time);
// A status that is none of the three is refused (badIndex).
CArchive& operator>>(CArchive& ar, COleDateTime& time);
