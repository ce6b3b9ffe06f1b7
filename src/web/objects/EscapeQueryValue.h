#pragma once

#include <QString>

#include "platform/mfc/CString.h"

// One query value of an address: every character outside the unreserved
// ones escaped, an escape already there ("%26") kept as it is, so a value
// that was escaped once reads the same again.
QString EscapeQueryValue(const CString& value);
