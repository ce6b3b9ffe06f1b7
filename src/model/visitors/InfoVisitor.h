#pragma once

#include "model/Selection.h"
#include "model/visitors/Visitor.h"

// Gathers drawables into a selection and counts what it passes: spreads
// entered, objects added, pasteboard visits.
class InfoVisitor : public Visitor
{
public:
    // addUnchecked appends without asking whether an object is already
    // there; skipInline leaves out objects anchored inline in text.
    InfoVisitor(IDornelDoc* document, bool addUnchecked, bool skipInline);

    int VisitDrawObject(DrawObject* object) override;
    int VisitPasteboardSpread(Spread* spread) override;
    int VisitSpread(Spread* spread) override;

    int SpreadCount = 0;
    int ObjectCount = 0;
    int PasteboardCount = 0;
    Selection Objects;
    bool AddUnchecked = false;
    bool SkipInline = false;

protected:
    // Counts the object and adds it to Objects.
    void Collect(DrawObject* object);
};
