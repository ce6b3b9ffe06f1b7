/*
 * Fills in the interface font; fields not set here keep LOGFONT's defaults.
 */
#include "platform/gdi/fonts/LOGFONT.h"

LOGFONT GetDefaultGuiFont()
{
    LOGFONT font;
    font.lfHeight = -8000;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfFaceName = CString(u"DejaVu Sans");
    return font;
}
