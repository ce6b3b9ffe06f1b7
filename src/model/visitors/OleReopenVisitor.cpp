#include "model/visitors/OleReopenVisitor.h"

int OleReopenVisitor::VisitOleObject(OleObject*)
{
    // Nothing to reopen: no embedded object here keeps a storage.
    return 0;
}

// Embedded objects inside 3-D and warp objects are reached too.
int OleReopenVisitor::VisitThreeDObject(ThreeDObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

int OleReopenVisitor::VisitWarpObject(WarpObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}
