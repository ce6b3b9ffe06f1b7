#pragma once

#include "platform/mfc/CString.h"

// The host of the web-resources service that published forms send to and
// protected pages ask ("Misc" "VwrUri" of the installation); empty when
// the installation names none.
CString WebResourcesHost();
