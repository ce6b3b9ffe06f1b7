#include "platform/gdi/CSurfaceBrush.h"
