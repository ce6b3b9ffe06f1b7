#pragma once

#include "commands/SelectionCmd.h"
#include "platform/mfc/CPoint.h"

class DrawObject;

// Attaches one end of the selected connector (the first selected object)
// to a point on another object, or detaches it. Sends no hints: the
// connector tool redraws.
class LinkCmd : public SelectionCmd
{
public:
    enum Kind
    {
        Attach = 0,
        Detach = 1,
    };

    // Attaching: the point is in page coordinates.
    LinkCmd(LONG kind, LONG endIndex, DrawObject* target, const CPoint& point);
    // Detaching: target and point are learnt when the end comes off.
    LinkCmd(LONG kind, LONG endIndex);
    ~LinkCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    DrawObject* GetTarget() const { return m_pTarget; }
    const CPoint& GetPoint() const { return m_ptPoint; }

private:
    DrawObject* GetConnector() const;
    void AttachEnd();
    void DetachEnd();

    LONG m_nKind;
    LONG m_nEndIndex;
    DrawObject* m_pTarget = nullptr;
    CPoint m_ptPoint;
    // Where a detached end's records were, so that joining it again puts
    // them back in their places; -1 appends.
    int m_nConnectorLinkAt = -1;
    int m_nTargetLinkAt = -1;
    int m_nUserPortAt = -1;
};
