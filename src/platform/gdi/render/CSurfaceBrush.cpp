#include "platform/gdi/render/CSurfaceBrush.h"
