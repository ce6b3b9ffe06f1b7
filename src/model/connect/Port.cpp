#include "model/connect/Port.h"

#include "model/DrawObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

Port* Port::Clone(DrawObject* owner) const
{
    return new Port(owner, m_ptPosition);
}

void Port::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 1);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pOwner);
        ar << m_ptPosition;
    } else {
        // The owner links back to the drawable being read; it is not owned here.
        m_pOwner = static_cast<DrawObject*>(ar.ReadBackReference(RUNTIME_CLASS(DrawObject)));
        ar >> m_ptPosition;
    }
}
