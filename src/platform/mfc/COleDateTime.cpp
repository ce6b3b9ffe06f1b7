/*
 * Converts between Qt's date and time types and a day count held as a double, and formats and
 * archives that count. Both converters into it measure whole days from one shared epoch and attach
 * the milliseconds of the day as a fraction; ToQDateTime undoes this, and both formatters go
 * through it. The current time comes from a replaceable clock function, shared by the whole
 * process and reached under one mutex.
 */
#include "platform/mfc/COleDateTime.h"

#include <cmath>
#include <mutex>

#include <QLocale>
#include <QTimeZone>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

const QDate& Epoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

std::mutex& ClockMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<QDateTime()>& Clock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

COleDateTime::COleDateTime(const QDateTime& time)
{
    if (!time.isValid()) {
        m_status = invalid;
        return;
    }
    // Converted before the date is taken, since the local date can differ from the one in the
    // given zone.
    const QDateTime local = time.toLocalTime();
    const double days = static_cast<double>(Epoch().daysTo(local.date()));
    const double fraction = static_cast<double>(local.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Before the epoch the fraction counts away from zero, as OLE dates do.
    m_dt = days >= 0 ? days + fraction : days - fraction;
}

COleDateTime COleDateTime::FromFields(const QDate& date, const QTime& time)
{
    COleDateTime result;
    if (!date.isValid() || !time.isValid()) {
        result.m_status = invalid;
        return result;
    }
    const double days = static_cast<double>(Epoch().daysTo(date));
    const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / kMsPerDay;
    result.m_dt = days >= 0 ? days + fraction : days - fraction;
    return result;
}

COleDateTime COleDateTime::GetCurrentTime()
{
    return COleDateTime(GetCurrentDateTime());
}

QDateTime COleDateTime::GetCurrentDateTime()
{
    // The lock is held while the clock function runs, so that function must not call back into the
    // clock methods: the mutex is not recursive.
    std::lock_guard lock(ClockMutex());
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

void COleDateTime::SetClock(std::function<QDateTime()> clock)
{
    std::lock_guard lock(ClockMutex());
    Clock() = std::move(clock);
}

bool COleDateTime::HasFixedClock()
{
    std::lock_guard lock(ClockMutex());
    return bool(Clock());
}

QDateTime COleDateTime::ToQDateTime() const
{
    // The size limit also keeps the cast and the day arithmetic below within range.
    if (m_status != valid || !std::isfinite(m_dt) || std::fabs(m_dt) > 3.0e6)
        return QDateTime();
    const double whole = std::trunc(m_dt);
    // The fraction's sign is dropped: -1.25 is day -1 plus 0.25 of a day, 29 December 1899 at
    // 06:00.
    const qint64 ms = std::llround(std::fabs(m_dt - whole) * kMsPerDay);
    QDate date = Epoch().addDays(static_cast<qint64>(whole));
    // A fraction just under 1 can round to 86400000 ms, which is no time of day, so it stops at
    // 23:59:59.999.
    QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::min(ms, kMsPerDay - 1)));
    return QDateTime(date, time);
}

CString COleDateTime::Format(DWORD flags) const
{
    const QDateTime time = ToQDateTime();
    if (!time.isValid())
        return CString();
    const QLocale locale;
    // The date flag is tested first and wins when both are set.
    if (flags & VAR_DATEVALUEONLY)
        return CString(locale.toString(time.date(), QLocale::ShortFormat));
    if (flags & VAR_TIMEVALUEONLY)
        return FormatTime();
    return CString(locale.toString(time, QLocale::ShortFormat));
}

CString COleDateTime::FormatTime() const
{
    const QDateTime time = ToQDateTime();
    if (!time.isValid())
        return CString();
    // The long time form without its zone name, as the desktop shows times.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return CString(QLocale().toString(time.time(), format.trimmed()));
}

CArchive& operator<<(CArchive& ar, const COleDateTime& time)
{
    ar << static_cast<LONG>(time.m_status) << time.m_dt;
    return ar;
}

CArchive& operator>>(CArchive& ar, COleDateTime& time)
{
    // Read into locals, so a refused record leaves the target as it was.
    LONG status = 0;
    double date = 0;
    ar >> status >> date;
    // A status that is none of the three, or a valid date that is no
    // number, is refused.
    if (status < COleDateTime::valid || status > COleDateTime::null ||
        (status == COleDateTime::valid && !std::isfinite(date)))
        throw CArchiveException(CArchiveException::badIndex);
    time.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    time.m_dt = date;
    return ar;
}
