#pragma once

#include "platform/mfc/CString.h"

// The system's name for a Windows language id ("English (United States)"),
// in English; empty when the system knows no locale of exactly that id.
CString GetLocaleLanguageName(int languageId);
// The Windows language id of the user's locale; 0 when it has none.
int GetUserDefaultLanguageId();
