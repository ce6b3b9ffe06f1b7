#pragma once

#include "platform/desktop/DesktopApps.h"
#include "platform/mfc/CStringArray.h"

// The browsers installed for the user: every application the desktop opens
// web addresses (x-scheme-handler/http) with, its default first, with its
// name and its command line (field codes and double quotes removed). An
// entry the user's folder hides or overrides counts once, as the user's.
void ListInstalledBrowsers(CStringArray& names, CStringArray& commands);

// One application as a browser of that list: its name (its id without
// ".desktop" when it has none) and its command line; false when it gives
// no command.
bool BrowserOfApp(const DesktopApps::App& app, CString& name, CString& command);
