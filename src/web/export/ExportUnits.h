#pragma once

#include "platform/mfc/CRect.h"

// Document units (72,000 per inch) to page pixels (96 per inch), to the
// nearest pixel with halves going up.
int UnitsToPixels(long long value);

// Left and top are converted, and the width and height separately, so
// objects of the same size keep the same pixel size wherever they lie.
CRect RectToPixels(const CRect& rect);
