/*
 * Sorts times of use into groups by age: MakeBuckets sets the thresholds from newest to oldest,
 * and BucketOf compares them as file-time ticks.
 */
#include "wizard/OpenSiteHistory.h"

#include <QLocale>

namespace {

// From 1601 to 1970 in 100-nanosecond ticks.
constexpr std::int64_t kUnixEpochFileTime = 116444736000000000LL;
constexpr std::int64_t kTicksPerMillisecond = 10000;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

} // namespace

std::int64_t OpenSiteHistory::ToFileTime(const QDateTime& time)
{
    return time.toMSecsSinceEpoch() * kTicksPerMillisecond + kUnixEpochFileTime;
}

std::int64_t OpenSiteHistory::GetThresholdFileTime() const
{
    return ToFileTime(m_threshold);
}

std::vector<OpenSiteHistory> OpenSiteHistory::MakeBuckets(const QDateTime& now, const QStringList& fixedNames)
{
    const QTime clock = now.time();
    const QDateTime midnight = now.addSecs(-(clock.hour() * 3600 + clock.minute() * 60 + clock.second()));
    // Days back of each group; the weekday groups (2 to 6) carry no fixed name.
    constexpr int kDaysBack[kBucketCount] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 28, 182, 365};
    std::vector<OpenSiteHistory> buckets;
    buckets.reserve(kBucketCount);
    // Counts the fixed names used so far: groups 0 and 1 take names 0 and 1, groups 7 to 11 take
    // names 2 to 6. A list that is too short yields empty names.
    int fixed = 0;
    for (int i = 0; i < kBucketCount; ++i) {
        const QDateTime threshold = midnight.addSecs(-kDaysBack[i] * kSecondsPerDay);
        QString name;
        if (i >= 2 && i <= 6)
            name = QLocale().dayName(threshold.date().dayOfWeek(), QLocale::LongFormat);
        else
            name = fixedNames.value(fixed++);
        buckets.emplace_back(name, threshold);
    }
    return buckets;
}

int OpenSiteHistory::BucketOf(const std::vector<OpenSiteHistory>& buckets, std::int64_t fileTime)
{
    // The order of the groups matters, as the first match wins: a file used yesterday at 15:00
    // fails today's threshold and stops at group 1.
    for (std::size_t i = 0; i < buckets.size(); ++i)
        if (buckets[i].GetThresholdFileTime() < fileTime)
            return static_cast<int>(i);
    return -1;
}
