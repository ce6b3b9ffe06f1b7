#pragma once

#include "platform/mfc/CString.h"

// An anchor link's text, "%d#%s": the leading number (0 when the text
// starts with none) and what follows the first "#" (the whole text without
// one). Object links, text links and the link dialog read it alike.
void ParseAnchorText(const CString& text, int& pageIndex, CString& name);
