/*
 * Joins or separates a connector end and a target object, with Undo running the opposite operation
 * of Redo. A joined end is recorded twice, as a Link on the connector and a mirror Link on the
 * target. Detaching stores the target, the point and the list positions in the command, and the
 * next attach uses them to rebuild the same state.
 */
#include "commands/web/LinkCmd.h"

#include <memory>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "platform/geom/V2DLtGeneral.h"

LinkCmd::LinkCmd(LONG kind, LONG endIndex, DrawObject* target, const CPoint& point)
    : m_nKind(kind), m_nEndIndex(endIndex), m_pTarget(target), m_ptPoint(point)
{
}

LinkCmd::LinkCmd(LONG kind, LONG endIndex) : m_nKind(kind), m_nEndIndex(endIndex)
{
}

LinkCmd::~LinkCmd() = default;

void LinkCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void LinkCmd::Redo()
{
    if (m_nKind == Attach)
        AttachEnd();
    else if (m_nKind == Detach)
        DetachEnd();
}

void LinkCmd::Undo()
{
    if (m_nKind == Attach)
        DetachEnd();
    else if (m_nKind == Detach)
        AttachEnd();
}

DrawObject* LinkCmd::GetConnector() const
{
    const Selection* selection = GetSelection();
    return selection && selection->GetCount() > 0 ? selection->GetAt(0) : nullptr;
}

void LinkCmd::AttachEnd()
{
    DrawObject* connector = GetConnector();
    if (!connector || !m_pTarget)
        return;
    // Port positions are compared in the target's own coordinates, so the page point goes through
    // the inverse transform. The links below keep the page point.
    CPoint local = m_ptPoint;
    const V2DLtGeneral world = m_pTarget->GetWorldTransform();
    if (world.IsInvertible())
        world.GetInverse().ApplyTo(local);
    int port = -1;
    for (int i = 0; i < m_pTarget->GetPortCount() && port < 0; ++i) {
        if (m_pTarget->GetPort(i)->GetPosition() == local)
            port = i;
    }
    // No existing port lies exactly at the point, so the target gets a user port there.
    if (port < 0)
        port = m_pTarget->InsertUserPort(m_nUserPortAt, new Port(m_pTarget, local));
    connector->InsertLink(m_nConnectorLinkAt, new Link(connector, m_nEndIndex, m_pTarget, port, m_ptPoint));
    m_pTarget->InsertLink(m_nTargetLinkAt, new Link(m_pTarget, port, connector, m_nEndIndex, m_ptPoint));
    // The positions serve one attach only; a later one appends unless a detach has set them again.
    m_nConnectorLinkAt = m_nTargetLinkAt = m_nUserPortAt = -1;
}

void LinkCmd::DetachEnd()
{
    DrawObject* connector = GetConnector();
    if (!connector)
        return;
    int found = -1;
    for (int i = connector->GetLinkCount() - 1; i >= 0 && found < 0; --i) {
        if (connector->GetLink(i)->GetPort() == m_nEndIndex)
            found = i;
    }
    if (found < 0)
        return;
    const std::unique_ptr<Link> removed(connector->TakeLink(found));
    m_nConnectorLinkAt = found;
    m_nTargetLinkAt = m_nUserPortAt = -1;
    DrawObject* target = removed->GetOtherObject();
    if (target) {
        for (int i = target->GetLinkCount() - 1; i >= 0; --i) {
            const Link* mirror = target->GetLink(i);
            if (mirror->GetOtherObject() != connector || mirror->GetOtherPort() != m_nEndIndex)
                continue;
            // Read before the mirror link is deleted on the next line.
            const int port = mirror->GetPort();
            delete target->TakeLink(i);
            m_nTargetLinkAt = i;
            bool used = false;
            for (int j = 0; j < target->GetLinkCount() && !used; ++j)
                used = target->GetLink(j)->GetPort() == port;
            // A user port goes once no link uses it; default ports stay. With 4 default ports,
            // port 6 is user port 2.
            if (!used && port >= target->GetDefaultPortCount()) {
                m_nUserPortAt = port - target->GetDefaultPortCount();
                target->DeleteUserPort(m_nUserPortAt);
            }
        }
    }
    m_pTarget = target;
    m_ptPoint = removed->GetPoint();
}
