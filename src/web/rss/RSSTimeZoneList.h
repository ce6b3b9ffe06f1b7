#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "web/objects/IRSSObject.h"

// One zone a hosted reader can show its dates in. The biases are minutes
// to add to local time for UTC; both are already the zone's bias plus its
// standard or daylight shift.
struct RSSTimeZone
{
    CString displayName;
    int index = 0;
    int standardBias = 0;
    int daylightBias = 0;
    IRSSObject::TransitionRule standardDate;
    IRSSObject::TransitionRule daylightDate;
};

// The zones offered by the reader settings, smallest bias first.
class RSSTimeZoneList
{
public:
    // The computer's zones.
    static RSSTimeZoneList Load();

    // A zone as the zone data gives it: a base bias and the two shifts.
    // Without a daylight rule (month 0) the daylight bias is 0.
    void Add(const CString& displayName, int index, int bias, int standardShift, int daylightShift,
             const IRSSObject::TransitionRule& standardDate, const IRSSObject::TransitionRule& daylightDate);
    void SortByBias();

    const std::vector<RSSTimeZone>& GetZones() const { return m_zones; }
    // The row to show chosen: the zone of the index, else the first of the
    // bias (the computer's when the bias is "no zone"); -1 when none.
    int FindChoice(int zoneIndex, int standardBias) const;
    // The computer's standard bias now.
    static int GetComputerBias();

private:
    std::vector<RSSTimeZone> m_zones;
};
