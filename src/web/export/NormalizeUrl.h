#pragma once

#include "platform/mfc/CString.h"

// An address as the user typed it, made one a page can use: a file address
// becomes its local path, an existing folder names its "index.html", a
// path of the network, a drive path or an address with its scheme stays,
// and anything else is taken for a web address ("http://" in front).
CString NormalizeUrl(const CString& typed);
