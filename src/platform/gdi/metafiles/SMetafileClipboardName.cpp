/*
 * Builds the clipboard format name from one literal on each call.
 */
#include "platform/gdi/metafiles/SMetafileClipboardName.h"

namespace VorelGDI {

CString GetSMetafileClipboardName()
{
    return CString(u"Vorel SMetafile");
}

} // namespace VorelGDI
