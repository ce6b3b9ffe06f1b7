#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CRect.h"

class IDornelDoc;

// After the page size changed: scales and moves every layer-level object
// (and the page hints) from the old size to the new one. Objects labelled
// "No Resize" and objects inside groups stay as they are; an object that
// cannot be stretched keeps its proportions, centred where it would have
// stretched.
class PageSizeChangeVisitor : public Visitor
{
public:
    PageSizeChangeVisitor(IDornelDoc* document, const CSize& newSize, const CSize& oldSize);

    int VisitDrawObject(DrawObject* object) override;
    int VisitSpread(Spread* spread) override;

    int OldWidth;
    int OldHeight;
    int NewWidth;
    int NewHeight;
    IDornelDoc* Document;
    double ScaleX;
    double ScaleY;
};
