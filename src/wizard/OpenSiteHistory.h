#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One group of the open-saved-site page's history: the files used after its
// threshold (and not after an earlier group's), in the order added.
class OpenSiteHistory
{
public:
    static constexpr int kBucketCount = 12;

    OpenSiteHistory(const QString& name, const QDateTime& threshold) : m_strName(name), m_threshold(threshold)
    {
    }

    const QString& GetName() const { return m_strName; }
    const QDateTime& GetThreshold() const { return m_threshold; }
    // The threshold in the recent-file list's form (100-nanosecond ticks
    // since 1601, UTC).
    std::int64_t GetThresholdFileTime() const;
    const QStringList& GetFiles() const { return m_files; }
    void AddFile(const QString& path) { m_files.append(path); }

    // The twelve groups from now: today, yesterday, the five days before by
    // their weekday's name, one and two weeks, one and six months, a year
    // ago. fixedNames are the seven names that are not weekdays, in order.
    static std::vector<OpenSiteHistory> MakeBuckets(const QDateTime& now, const QStringList& fixedNames);
    // The first group whose threshold lies strictly before the time of use;
    // -1 when it lies after none.
    static int BucketOf(const std::vector<OpenSiteHistory>& buckets, std::int64_t fileTime);
    static std::int64_t ToFileTime(const QDateTime& time);

private:
    QString m_strName;
    QDateTime m_threshold;
    QStringList m_files;
};
