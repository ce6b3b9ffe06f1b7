/*
 * Walks a group's members and stops at the first that fails a selected test.
 */
#include "model/visitors/HTMLExportGroupCheckVisitor.h"

#include "model/shapes/GroupObject.h"

HTMLExportGroupCheckVisitor::HTMLExportGroupCheckVisitor(bool fixedGraphic, bool capabilityC)
    : m_bFixedGraphic(fixedGraphic), m_bCapabilityC(capabilityC)
{
}

bool HTMLExportGroupCheckVisitor::Check(GroupObject* group)
{
    // Reset so that an earlier failure does not carry over; a null group also gives true.
    m_bResult = true;
    if (group)
        WalkGroup(group);
    return m_bResult;
}

// Continuing without a test lets the walk reach a nested group's members.
int HTMLExportGroupCheckVisitor::VisitGroupObject(GroupObject*)
{
    return Continue;
}

int HTMLExportGroupCheckVisitor::VisitDrawObject(DrawObject* object)
{
    if ((m_bFixedGraphic && !object->SuitsFixedGraphic()) || (m_bCapabilityC && !object->CapabilityC())) {
        m_bResult = false;
        return Stop;
    }
    return SkipChildren;
}
