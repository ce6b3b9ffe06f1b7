#pragma once

#include "platform/mfc/CString.h"

namespace VorelGDI {

// The clipboard format name of the graphics library's own metafile.
CString GetSMetafileClipboardName();

} // namespace VorelGDI
