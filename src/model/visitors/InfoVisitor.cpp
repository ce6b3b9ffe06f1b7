/*
 * Passes each drawable of a walk to Collect, which counts it and adds it to the selection.
 */
#include "model/visitors/InfoVisitor.h"

#include "model/DrawObject.h"

InfoVisitor::InfoVisitor(IDornelDoc* document, bool addUnchecked, bool skipInline)
    : Objects(document), AddUnchecked(addUnchecked), SkipInline(skipInline)
{
}

void InfoVisitor::Collect(DrawObject* object)
{
    // Counts calls, whatever the selection then does with the object.
    ++ObjectCount;
    Objects.AddCollectedObject(object, AddUnchecked);
}

int InfoVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Inline objects belong to their text: neither they nor their contents.
    if (SkipInline && object->GetAnchorPlaceHolder())
        return 1;
    Collect(object);
    return 0;
}

int InfoVisitor::VisitPasteboardSpread(Spread* spread)
{
    // VisitSpread counts too, so one pasteboard visit raises both PasteboardCount and SpreadCount.
    ++PasteboardCount;
    return VisitSpread(spread);
}

int InfoVisitor::VisitSpread(Spread* spread)
{
    ++SpreadCount;
    return Visitor::VisitSpread(spread);
}
