#pragma once

#include "platform/mfc/CString.h"

// True for an address whose scheme runs script or embeds a document:
// javascript:, vbscript: and data:, in any case and with the blanks and
// control characters browsers skip. The published site refuses such
// addresses, and the link dialogs refuse them as they are typed.
bool IsScriptUrl(const CString& url);
