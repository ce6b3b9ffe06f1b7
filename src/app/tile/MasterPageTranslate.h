#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class Page;
class Spread;

// Where the master of one page is drawn: the rectangle that limits it and
// where the master spread's origin goes.
class MasterPageTranslate
{
public:
    virtual ~MasterPageTranslate() = default;

    // rect is in the spread's coordinates. With a clip the page must lie
    // wholly inside it (and leave at least 2 by 2 units), and rect becomes
    // the clip. False when nothing is to be drawn.
    bool GetPagePlacement(CRect& rect, CPoint& offset, DornelDoc* document, Spread* spread, Page* page,
                          const CRect* clip) const;
};
