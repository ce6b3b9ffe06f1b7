#pragma once

#include <QDateTime>

#include "platform/mfc/CString.h"

// The time an export is stamped with, read from the program's clock
// (COleDateTime::SetClock fixes it in tests), with the offset from UTC in
// force at that moment.
class VCExportTime
{
public:
    static QDateTime Now();
    // An offset east of UTC as "+hh:mm", west of it as "-hh:mm" (W3C
    // date-time zones); zero is "+00:00".
    static CString FormatZone(int offsetSeconds);
};
