#pragma once

#include "model/visitors/Visitor.h"

class GroupObject;

// Whether every member of a group passes the export tests the flags select:
// SuitsFixedGraphic, CapabilityC, or both. Members of nested groups are the
// members tested; a member that is no group is tested as a whole.
class HTMLExportGroupCheckVisitor : public Visitor
{
public:
    HTMLExportGroupCheckVisitor(bool fixedGraphic, bool capabilityC);

    // Walks the group's members; true when all passed (an empty group
    // passes).
    bool Check(GroupObject* group);
    bool GetResult() const { return m_bResult; }

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;

private:
    bool m_bFixedGraphic;
    bool m_bCapabilityC;
    bool m_bResult = true;
};
