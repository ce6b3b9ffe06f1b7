/*
 * Answers 0 for every drawable, so the walk carries on and the list stays empty.
 */
#include "model/visitors/VWRVisitor.h"

int VWRVisitor::VisitDrawObject(DrawObject*)
{
    return 0;
}
