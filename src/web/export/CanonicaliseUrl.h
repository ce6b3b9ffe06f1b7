#pragma once

#include "platform/mfc/CString.h"

// The address with its blanks escaped as "%20" up to its query or
// fragment, which are left as they are; nothing else changes.
CString CanonicaliseUrl(const CString& url);
