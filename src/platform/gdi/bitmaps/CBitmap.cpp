#include "platform/gdi/bitmaps/CBitmap.h"
