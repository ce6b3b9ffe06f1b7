/*
 * Returns the same fixed name, built as a new CString on every call.
 */
#include "platform/gdi/SMetafileClipboardName.h"

namespace VorelGDI {

CString GetSMetafileClipboardName()
{
    return CString(u"Vorel SMetafile");
}

} // namespace VorelGDI
