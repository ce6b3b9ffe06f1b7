/*
 * Sets up a 32-bit bitmap context and marks it as being for the current screen.
 */
#include "platform/gdi/CScreenRC.h"

namespace VorelGDI {

CScreenRC::CScreenRC(int width, int height, int colourOrder, int dpi)
    : CBitmapRC(colourOrder, width, height, 32, false, dpi)
{
    SetIsForCurrentScreen(true);
}

} // namespace VorelGDI
