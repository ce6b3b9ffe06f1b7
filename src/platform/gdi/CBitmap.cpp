#include "platform/gdi/CBitmap.h"
