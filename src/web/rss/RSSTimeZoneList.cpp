/*
 * Turns ICU's canonical location zones into rows of bias, daylight bias and yearly change rules.
 * Load walks the zone ids, asks ICU for the simple rules near the present, packs the two changes
 * with PackRule and passes each zone to Add, then sorts once at the end. Biases have the opposite
 * sign to UTC offsets and are in minutes. FindChoice later maps a stored zone index or bias back
 * to a row of the sorted list.
 */
#include "web/rss/RSSTimeZoneList.h"

#include <QDateTime>
#include <QTimeZone>

#include <unicode/basictz.h>
#include <unicode/calendar.h>
#include <unicode/dtrule.h>
#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tzrule.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMsPerMinute = 60000;

// A yearly change as a month rule: the weekday (0 Sunday) of the n-th week
// (5 the last) at the wall-clock hour the change happens.
IRSSObject::TransitionRule PackRule(const icu::AnnualTimeZoneRule& annual, int rawOffset, int savingsBefore)
{
    const icu::DateTimeRule* at = annual.getRule();
    IRSSObject::TransitionRule rule;
    if (!at)
        return rule;
    // ICU counts months from 0 and weekdays from 1 for Sunday, so March comes as 2 and leaves as
    // 3, and Sunday becomes 0. A rule without a weekday gives 0, which max keeps from becoming -1.
    rule.month = at->getRuleMonth() + 1;
    rule.dayOfWeek = std::max(0, at->getRuleDayOfWeek() - 1);
    const int day = at->getRuleDayOfMonth();
    switch (at->getDateRuleType()) {
    case icu::DateTimeRule::DOW:
        // ICU counts negative weeks from the end of the month: -1, the last, becomes 5.
        rule.week = at->getRuleWeekInMonth() < 0 ? 5 : std::min(5, at->getRuleWeekInMonth());
        break;
    // Day 31 gives week 5. Day 14 means a date from 8 to 14, so (14 - 7) / 7 + 1 = 2.
    case icu::DateTimeRule::DOW_LEQ_DOM:
        // The last such weekday on or before the day.
        rule.week = day >= 28 ? 5 : std::max(1, (day - 7) / 7 + 1);
        break;
    default:
        // Day 8 gives (8 - 1) / 7 + 1 = 2, the second week.
        rule.week = std::min(5, (day - 1) / 7 + 1);
        break;
    }
    int minutes = at->getRuleMillisInDay() / kMsPerMinute;
    // The wall clock still shows the offset in force before the change. A change at 01:00 UTC in a
    // UTC+1 zone with an hour of savings is 60 + 120 = 180 minutes, hour 3. Wall times need no
    // shift.
    if (at->getTimeRuleType() == icu::DateTimeRule::UTC_TIME)
        minutes += (rawOffset + savingsBefore) / kMsPerMinute;
    else if (at->getTimeRuleType() == icu::DateTimeRule::STANDARD_TIME)
        minutes += savingsBefore / kMsPerMinute;
    // Adding 24 before the second remainder keeps a negative hour in range: -60 minutes gives -1,
    // then 23.
    rule.hour = ((minutes / 60) % 24 + 24) % 24;
    return rule;
}

// The sign is written apart from the digits, so -210 gives (UTC-03:30) and -30 keeps its minus
// although its hours are 0.
QString OffsetText(int minutes)
{
    const int size = std::abs(minutes);
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(size / 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}

// Both classes hold UTF-16, so the units are copied as they are; the length is passed because the
// buffer need not end in a zero.
QString ToQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

RSSTimeZoneList RSSTimeZoneList::Load()
{
    RSSTimeZoneList list;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    if (U_FAILURE(status) || !ids)
        return list;
    const UDate now = icu::Calendar::getNow();
    int index = -1;
    while (const icu::UnicodeString* id = ids->snext(status)) {
        // Counted before any zone is skipped, so the index is the id's place in ICU's enumeration,
        // not a row of this list.
        ++index;
        if (U_FAILURE(status))
            break;
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(*id));
        auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get());
        if (!basic)
            continue;
        icu::InitialTimeZoneRule* initial = nullptr;
        icu::AnnualTimeZoneRule* toStandard = nullptr;
        icu::AnnualTimeZoneRule* toDaylight = nullptr;
        UErrorCode ruleStatus = U_ZERO_ERROR;
        basic->getSimpleRulesNear(now, initial, toStandard, toDaylight, ruleStatus);
        // The caller owns the rules ICU returns; they are wrapped before the tests below so that
        // skipping a zone frees them.
        std::unique_ptr<const icu::InitialTimeZoneRule> ownInitial(initial);
        std::unique_ptr<const icu::AnnualTimeZoneRule> ownStandard(toStandard);
        std::unique_ptr<const icu::AnnualTimeZoneRule> ownDaylight(toDaylight);
        if (U_FAILURE(ruleStatus) || !initial)
            continue;
        const int raw = initial->getRawOffset();
        IRSSObject::TransitionRule standardDate;
        IRSSObject::TransitionRule daylightDate;
        int daylightShift = 0;
        // Savings are in force when standard time returns, but not when daylight time starts,
        // hence the different last arguments. An hour of savings gives a shift of -60.
        if (toStandard && toDaylight) {
            const int savings = toDaylight->getDSTSavings();
            daylightShift = -savings / kMsPerMinute;
            standardDate = PackRule(*toStandard, raw, savings);
            daylightDate = PackRule(*toDaylight, raw, 0);
        }
        icu::UnicodeString name;
        zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getUS(), name);
        const QString text = OffsetText(raw / kMsPerMinute) + QLatin1Char(' ') + ToQString(name) +
                             QStringLiteral(" (") + ToQString(*id) + QLatin1Char(')');
        // UTC+1 gives a bias of -60, and with the shift above a daylight bias of -120.
        list.Add(CString(text), index, -raw / kMsPerMinute, 0, daylightShift, standardDate, daylightDate);
    }
    list.SortByBias();
    return list;
}

void RSSTimeZoneList::Add(const CString& displayName, int index, int bias, int standardShift, int daylightShift,
                          const IRSSObject::TransitionRule& standardDate,
                          const IRSSObject::TransitionRule& daylightDate)
{
    RSSTimeZone zone;
    zone.displayName = displayName;
    zone.index = index;
    zone.standardBias = bias + standardShift;
    zone.daylightBias = daylightDate.month != 0 ? bias + daylightShift : 0;
    zone.standardDate = standardDate;
    zone.daylightDate = daylightDate;
    m_zones.push_back(zone);
}

void RSSTimeZoneList::SortByBias()
{
    // Stable, so zones of equal bias keep the order they were added in, which decides the one
    // FindChoice falls back to.
    std::stable_sort(m_zones.begin(), m_zones.end(), [](const RSSTimeZone& a, const RSSTimeZone& b) {
        return a.standardBias < b.standardBias;
    });
}

int RSSTimeZoneList::FindChoice(int zoneIndex, int standardBias) const
{
    const int bias = standardBias == IRSSObject::kNoZone ? GetComputerBias() : standardBias;
    int chosen = -1;
    for (int row = 0; row < int(m_zones.size()); ++row) {
        if (m_zones[size_t(row)].index == zoneIndex)
            return row;
        // Only the first row of the bias is remembered, and the search goes on because the exact
        // index may still follow.
        if (chosen < 0 && m_zones[size_t(row)].standardBias == bias)
            chosen = row;
    }
    return chosen;
}

int RSSTimeZoneList::GetComputerBias()
{
    // Qt gives seconds east of UTC without daylight time, so 3600 becomes -60, comparable with
    // standardBias.
    return -QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
}
