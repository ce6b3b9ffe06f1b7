/*
 * Ties a pen to a scope: each constructor pushes one pen and the destructor pops the top one, so
 * sessions must end in reverse order.
 */
#include "platform/gdi/render/CPenSession.h"

#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelGDI {

CPenSession::CPenSession(CRenderContextStack& rc, const CFill& fill, const CFill& transparency,
                         const CLineStyle& style)
    : m_rc(rc)
{
    m_rc.PushPen(fill, transparency, style);
}

CPenSession::CPenSession(CRenderContextStack& rc, const CSurfacePen& pen) : m_rc(rc)
{
    m_rc.PushPen(pen);
}

CPenSession::~CPenSession()
{
    m_rc.PopPen();
}

} // namespace VorelGDI
