#pragma once

#include <vector>

#include "commands/objects/InsertObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"

class ISnapView;
class LinkCmd;

// The insertion of a connector: each end is first joined to the connector
// port under it on the parent's spread, as the view's snapping finds it.
class InsertConnectorCmd : public InsertObject
{
public:
    InsertConnectorCmd(ISnapView& view, DrawObject* connector, Layer* parent, bool rehome);
    ~InsertConnectorCmd() override;

    void Do() override;
    void Undo() override;
    void Redo() override;

    // The joins Do made, end 0 first; each has its target and point.
    const std::vector<Kernel::CPtr<LinkCmd>>& GetJoins() const { return m_Joins; }

private:
    // Joins the end to the port of another object of the parent's spread
    // under the point (in spread coordinates), when there is one.
    void JoinEnd(int end, const CPoint& point);

    ISnapView& m_View;
    std::vector<Kernel::CPtr<LinkCmd>> m_Joins;
};
