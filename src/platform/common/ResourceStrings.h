#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The text of the string table with that number; empty for an unknown one.
CString LoadResString(UINT id);

// The same text with its version-string placeholders ("%=ProductName%",
// "%=FileVersion%") replaced; other placeholders stay as they are.
CString LoadResStringWithPlaceholders(UINT id);
CString ReplaceVersionPlaceholders(const CString& text);
