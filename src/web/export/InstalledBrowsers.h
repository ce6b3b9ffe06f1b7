#pragma once

#include "platform/mfc/CStringArray.h"

// The browsers installed for the user: every application the desktop opens
// web addresses (x-scheme-handler/http) with, its default first, with its
// name and its command line (field codes and double quotes removed). An
// entry the user's folder hides or overrides counts once, as the user's.
void ListInstalledBrowsers(CStringArray& names, CStringArray& commands);
