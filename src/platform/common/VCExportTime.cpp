/*
 * Reads the current time from the program's clock and writes a UTC offset as text.
 */
#include "platform/common/VCExportTime.h"

#include <cstdlib>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/StringFormat.h"

QDateTime VCExportTime::Now()
{
    return COleDateTime::GetCurrentDateTime();
}

CString VCExportTime::FormatZone(int offsetSeconds)
{
    // For example, -12600 seconds gives 210 minutes, written as "-03:30".
    const int minutes = std::abs(offsetSeconds) / 60;
    CString zone;
    zone.Format(u"%s%02d:%02d", CString(offsetSeconds < 0 ? u"-" : u"+"), minutes / 60, minutes % 60);
    return zone;
}
