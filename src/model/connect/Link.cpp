/*
 * Compares links field by field and moves them through an archive. Storing writes the ports, the
 * objects, the point and a zero word in the order that loading expects.
 */
#include "model/connect/Link.h"

#include "model/DrawObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

bool Link::operator==(const Link& other) const
{
    // Objects are compared by address, so links to two equal but separate drawables differ.
    return m_pObject == other.m_pObject && m_nPort == other.m_nPort &&
           m_pOtherObject == other.m_pOtherObject && m_nOtherPort == other.m_nOtherPort &&
           m_ptPoint == other.m_ptPoint;
}

void Link::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 1, 3);
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nPort) << static_cast<LONG>(m_nOtherPort);
        ar.WriteObject(m_pObject);
        ar.WriteObject(m_pOtherObject);
        ar << m_ptPoint << static_cast<LONG>(0);
        return;
    }
    // Older records hold no port numbers: both ports then keep the values they had, 0 in a newly
    // made link.
    if (schema == 3) {
        LONG port = 0;
        LONG otherPort = 0;
        ar >> port >> otherPort;
        m_nPort = port;
        m_nOtherPort = otherPort;
    }
    // The linked objects belong to the tree; a new object here would belong
    // to no one.
    m_pObject = static_cast<DrawObject*>(ar.ReadBackReference(RUNTIME_CLASS(DrawObject)));
    m_pOtherObject = static_cast<DrawObject*>(ar.ReadBackReference(RUNTIME_CLASS(DrawObject)));
    LONG reserved = 0;
    ar >> m_ptPoint >> reserved;
}
